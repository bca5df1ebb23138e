#pragma once

// One running instance per user. The first start locks a file in the user's
// runtime folder and listens on a local socket beside it; a later start finds
// the lock taken, asks the running instance to bring its window to the front
// and ends. Taking the lock is atomic, so two starts at the same moment never
// both run; the system drops the lock when its process ends, so a crashed
// instance leaves none behind. The socket is a plain Unix socket watched by
// the event loop, so the start loads no network library for it.

#include <QObject>
#include <QString>

#include <map>

class QSocketNotifier;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,           // this process is the one instance
        AlreadyRunning,  // another instance runs; it was asked to come forward
        Unavailable,     // no lock could be made (folder not writable)
    };

    // `name` identifies the program ("Morvik_x64"); `folder` holds the lock
    // and the socket, the user's runtime folder when empty.
    explicit SingleInstance(QString name, QString folder = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Tries to become the one instance. For AlreadyRunning, waits at most
    // `timeoutMs` for the running instance to answer; notifiedRunning() tells
    // whether it did.
    Outcome start(int timeoutMs = 5000);

    bool notifiedRunning() const { return notified_; }
    QString lockFilePath() const;
    QString serverPath() const;

signals:
    // A later start asked this instance to restore and raise its window.
    void activationRequested();

private:
    bool listen();
    void acceptConnections();
    void readRequest(int connection);
    void closeConnection(int connection);
    bool notifyRunning(int timeoutMs);

    struct Connection {
        QSocketNotifier* notifier = nullptr;  // child of this object
        QByteArray received;
    };

    QString name_;
    QString folder_;
    int lock_ = -1;                              // the locked file
    int server_ = -1;                            // the listening socket
    QSocketNotifier* serverNotifier_ = nullptr;  // child of this object
    std::map<int, Connection> connections_;      // by socket
    bool notified_ = false;
};

} // namespace platform
