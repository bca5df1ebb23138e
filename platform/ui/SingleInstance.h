#pragma once

// One running instance per user. The first start takes a lock file in the
// user's runtime folder and listens on a local socket beside it; a later
// start finds the lock taken, asks the running instance to bring its window
// to the front and ends. Taking the lock is atomic, so two starts at the same
// moment never both run; a lock left by a crashed instance is taken over.

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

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
    void acceptConnections();
    bool notifyRunning(int timeoutMs);

    QString name_;
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer* server_ = nullptr;  // child of this object
    bool notified_ = false;
};

} // namespace platform
