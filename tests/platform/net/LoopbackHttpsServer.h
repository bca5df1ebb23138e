#pragma once

// An HTTPS server on 127.0.0.1 for tests, running on its own thread so that
// blocking clients on the test's thread can talk to it. Its certificate is
// made by openssl for 127.0.0.1 when the test runs.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <memory>

namespace morvik::test {

// A self-signed certificate and its key as PEM files in `folder`; empty
// paths when openssl is not there or failed.
struct TestCertificate {
    QString certFile;
    QString keyFile;
    bool ok() const { return !certFile.isEmpty(); }
    static TestCertificate generate(const QString& folder, const QString& name = QStringLiteral("server"));
};

struct CannedReply {
    int status = 200;
    QByteArray body;
    QByteArray location;          // sent as Location when not empty
    qint64 declaredLength = -1;   // Content-Length sent; -1: the body's size
    bool sendLength = true;       // false: no Content-Length, the end is the close
    bool stall = false;           // send the head only and then nothing
};

class LoopbackHttpsServer {
public:
    explicit LoopbackHttpsServer(const TestCertificate& certificate);
    ~LoopbackHttpsServer();
    LoopbackHttpsServer(const LoopbackHttpsServer&) = delete;
    LoopbackHttpsServer& operator=(const LoopbackHttpsServer&) = delete;

    bool listening() const { return port_ != 0; }
    quint16 port() const { return port_; }
    QString baseUrl() const;  // "https://127.0.0.1:<port>"
    QString hostAndPort() const;  // "127.0.0.1:<port>"

    // What a GET of `path` is answered with; paths not set get a 404.
    void setReply(const QByteArray& path, const CannedReply& reply);
    CannedReply replyFor(const QByteArray& path) const;
    // The head of every request received, in order.
    QList<QByteArray> requests() const;
    void recordRequest(const QByteArray& head);

private:
    std::unique_ptr<QThread> thread_;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    QHash<QByteArray, CannedReply> replies_;
    QList<QByteArray> requests_;
};

// A port on 127.0.0.1 where nothing listens (just now, at least).
quint16 unusedLoopbackPort();

} // namespace morvik::test
