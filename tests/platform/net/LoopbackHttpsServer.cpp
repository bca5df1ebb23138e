/*
 * A single-thread HTTPS server for tests. The constructor loads the PEM certificate and key,
 * starts a QThread, creates a Worker there through a starter object, and blocks on a semaphore
 * until the listening port is known. The Worker accepts each TLS connection, buffers it up to the
 * blank line, records the head and answers with the reply set for the path. The test thread sets
 * replies and reads heads through methods guarded by the shared mutex. The destructor stops the
 * thread, whose finished signal deletes the worker and starter.
 */
#include "tests/platform/net/LoopbackHttpsServer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>

namespace morvik::test {

TestCertificate TestCertificate::generate(const QString& folder, const QString& name)
{
    TestCertificate c;
    const QString cert = QDir(folder).filePath(name + QStringLiteral(".crt"));
    const QString key = QDir(folder).filePath(name + QStringLiteral(".key"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                   "-out", cert});
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit
        || openssl.exitCode() != 0 || !QFile::exists(cert))
        return c;
    c.certFile = cert;
    c.keyFile = key;
    return c;
}

namespace {

// Unlisted codes such as 500 get the generic phrase "Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// Lives on the server thread: accepts, reads one request head per
// connection, answers it and closes.
class Worker : public QObject {
public:
    // Drains every pending connection each time the signal fires; sockets that fail their
    // handshake are only deleted.
    Worker(LoopbackHttpsServer* owner, const QSslConfiguration& config) : owner_(owner)
    {
        server_.setSslConfiguration(config);
        server_.setHandshakeTimeout(10000);
        QObject::connect(&server_, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                serve(s);
        });
        // A handshake the client broke off (an untrusted certificate) is
        // the client's business; the socket goes.
        QObject::connect(&server_, &QSslServer::errorOccurred, this,
                         [](QSslSocket* s, QAbstractSocket::SocketError) { s->deleteLater(); });
    }

    // Port 0 lets the system choose; 0 on failure is what listening() reads as not listening.
    quint16 listen()
    {
        return server_.listen(QHostAddress::LocalHost, 0) ? server_.serverPort() : 0;
    }

private:
    // The buffer lives on the heap, tied to the socket's destruction, because the readyRead lambda
    // outlives this call.
    void serve(QTcpSocket* socket)
    {
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto onReady = [this, socket, buffer] {
            *buffer += socket->readAll();
            // Waits until a whole head has arrived; bytes after the blank line are discarded.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0 || buffer->isEmpty())
                return;
            const QByteArray head = buffer->left(end);
            buffer->clear();
            owner_->recordRequest(head);
            const QList<QByteArray> words = head.left(head.indexOf("\r\n")).split(' ');
            // The path is the request line's second word, e.g. "GET /head HTTP/1.1" gives "/head";
            // a line with fewer words falls back to "/".
            const QByteArray path = words.size() > 1 ? words[1] : QByteArray("/");
            answer(socket, owner_->replyFor(path));
        };
        QObject::connect(socket, &QTcpSocket::readyRead, socket, onReady);
        // Serves bytes that arrived before readyRead was connected.
        if (socket->bytesAvailable() > 0)
            onReady();
    }

    static void answer(QTcpSocket* socket, const CannedReply& r)
    {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + ' ' + reasonPhrase(r.status)
            + "\r\nContent-Type: application/zip\r\nConnection: close\r\n";
        if (!r.location.isEmpty())
            out += "Location: " + r.location + "\r\n";
        // Content-Length is declaredLength when it is 0 or more, else the body's size, so /short
        // claims 1000 while sending 500.
        if (r.sendLength)
            out += "Content-Length: "
                + QByteArray::number(r.declaredLength >= 0 ? r.declaredLength : r.body.size()) + "\r\n";
        out += "\r\n";
        if (r.stall) {
            socket->write(out);
            socket->flush();
            return;  // the client gives up; its close deletes the socket
        }
        out += r.body;
        socket->write(out);
        socket->disconnectFromHost();
    }

    LoopbackHttpsServer* owner_;
    QSslServer server_;
};

} // namespace

// If either file fails to open, no thread starts and port_ stays 0, so listening() is false and
// the destructor does nothing.
LoopbackHttpsServer::LoopbackHttpsServer(const TestCertificate& certificate)
{
    QFile certFile(certificate.certFile);
    QFile keyFile(certificate.keyFile);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(certFile.readAll(), QSsl::Pem));
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
    // VerifyNone: the server asks no certificate of the client.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);

    thread_ = std::make_unique<QThread>();
    thread_->start();
    QSemaphore ready;
    Worker* worker = nullptr;
    auto* starter = new QObject;
    starter->moveToThread(thread_.get());
    // Capturing locals by reference holds because acquire() below blocks until the lambda has run;
    // the semaphore also makes port_ visible to this thread.
    QMetaObject::invokeMethod(starter, [&] {
        worker = new Worker(this, config);
        port_ = worker->listen();
        QObject::connect(thread_.get(), &QThread::finished, worker, &QObject::deleteLater);
        ready.release();
    });
    ready.acquire();
    QObject::connect(thread_.get(), &QThread::finished, starter, &QObject::deleteLater);
}

// wait() returns after finished has fired, which deletes the worker and its QSslServer on their
// own thread.
LoopbackHttpsServer::~LoopbackHttpsServer()
{
    if (thread_) {
        thread_->quit();
        thread_->wait();
    }
}

QString LoopbackHttpsServer::baseUrl() const
{
    return QStringLiteral("https://") + hostAndPort();
}

QString LoopbackHttpsServer::hostAndPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

// Locked because the worker thread reads replies while the test thread writes them.
void LoopbackHttpsServer::setReply(const QByteArray& path, const CannedReply& reply)
{
    QMutexLocker lock(&mutex_);
    replies_.insert(path, reply);
}

CannedReply LoopbackHttpsServer::replyFor(const QByteArray& path) const
{
    QMutexLocker lock(&mutex_);
    const auto it = replies_.find(path);
    if (it != replies_.end())
        return *it;
    CannedReply notFound;
    notFound.status = 404;
    notFound.body = "<html><body>Not Found</body></html>";
    return notFound;
}

QList<QByteArray> LoopbackHttpsServer::requests() const
{
    QMutexLocker lock(&mutex_);
    return requests_;
}

void LoopbackHttpsServer::recordRequest(const QByteArray& head)
{
    QMutexLocker lock(&mutex_);
    requests_.append(head);
}

// Binds port 0, reads the number and closes; another process may still take the port afterwards.
quint16 unusedLoopbackPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace morvik::test
