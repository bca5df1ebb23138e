/*
 * Lets the first process take an exclusive flock on a lock file and serve a Unix socket, while a
 * later process connects to that socket, sends one request line and waits for one answer line.
 * start decides which role applies. In the first instance, socket notifiers drive
 * acceptConnections and readRequest from the event loop, and connections_ gathers each client's
 * bytes until a line or the size limit arrives. A matching request is answered and closed before
 * activationRequested is emitted. The destructor closes client sockets, then the server socket and
 * its file, then the lock.
 */
#include "platform/ui/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kRaiseAnswer = QByteArrayLiteral("ok\n");
// Bounds both the read buffer and how much one connection may send before it is closed without an
// answer.
constexpr qsizetype kLineLimit = 64;

QString defaultFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

// The socket address of `path`; false when the path does not fit.
bool socketAddress(const QString& path, sockaddr_un* address)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // The path must leave room for a terminating zero, which the memset supplies; an empty or too
    // long path fails.
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// Waits for `events` on `fd` until `deadline`; false on time-out or error.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        // The remaining time is recomputed on each pass, so a retry after EINTR keeps the original
        // deadline.
        const int r = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        // An error or hang-up flag alone, without a requested event, gives false.
        if (r > 0)
            return (p.revents & events) != 0;
        if (r == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

SingleInstance::SingleInstance(QString name, QString folder, QObject* parent)
    : QObject(parent), name_(std::move(name)), folder_(folder.isEmpty() ? defaultFolder() : std::move(folder))
{
}

SingleInstance::~SingleInstance()
{
    // Each notifier goes before its socket is closed.
    for (auto& [fd, connection] : connections_) {
        delete connection.notifier;
        ::close(fd);
    }
    delete serverNotifier_;
    if (server_ >= 0) {
        ::close(server_);
        // Still holding the lock: the socket file is this instance's own.
        ::unlink(QFile::encodeName(serverPath()).constData());
    }
    if (lock_ >= 0)
        ::close(lock_);  // drops the lock
}

QString SingleInstance::lockFilePath() const
{
    return QDir(folder_).filePath(name_ + QStringLiteral(".lock"));
}

QString SingleInstance::serverPath() const
{
    return QDir(folder_).filePath(name_ + QStringLiteral(".sock"));
}

SingleInstance::Outcome SingleInstance::start(int timeoutMs)
{
    if (!QDir().mkpath(folder_))
        return Outcome::Unavailable;
    lock_ = ::open(QFile::encodeName(lockFilePath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0)
        return Outcome::Unavailable;
    int locked;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting; only a signal
    // interruption is retried.
    do {
        locked = ::flock(lock_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno is read before close can change it. EWOULDBLOCK means another process holds the
        // lock; any other error leaves no lock to rely on.
        const bool taken = errno == EWOULDBLOCK;
        ::close(lock_);
        lock_ = -1;
        if (!taken)
            return Outcome::Unavailable;
        notified_ = notifyRunning(timeoutMs);
        return Outcome::AlreadyRunning;
    }
    // Without a socket this instance still runs alone; later starts find
    // the lock taken and end without bringing it forward.
    listen();
    return Outcome::First;
}

bool SingleInstance::listen()
{
    sockaddr_un address;
    if (!socketAddress(serverPath(), &address))
        return false;
    // Holding the lock, any socket file left is a crashed instance's.
    ::unlink(address.sun_path);
    server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (server_ < 0)
        return false;
    // chmod after bind limits the socket file to its owner. Any failure resets server_ to -1, so
    // the destructor neither closes nor unlinks it.
    if (::bind(server_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(server_, 8) != 0) {
        ::close(server_);
        server_ = -1;
        return false;
    }
    serverNotifier_ = new QSocketNotifier(server_, QSocketNotifier::Read, this);
    connect(serverNotifier_, &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        // Sockets are nonblocking, so this loop drains every waiting client, and readRequest's
        // single read never stalls the event loop.
        const int fd = ::accept4(server_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;  // none left (EAGAIN), or one that went away meanwhile
        Connection& connection = connections_[fd];
        connection.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        // readRequest looks the descriptor up again, so a notification after closeConnection finds
        // nothing and returns.
        connect(connection.notifier, &QSocketNotifier::activated, this, [this, fd] { readRequest(fd); });
    }
}

void SingleInstance::readRequest(int fd)
{
    const auto it = connections_.find(fd);
    if (it == connections_.end())
        return;
    Connection& connection = it->second;
    char buffer[kLineLimit];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // These errors leave the connection open for the next notification.
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n > 0)
        connection.received.append(buffer, n);
    const bool lineDone = connection.received.contains('\n');
    // The connection stays open only while no newline has arrived, the last read got bytes and
    // fewer than 64 bytes are held. End of stream, an error, or 64 bytes without a newline closes
    // it unanswered.
    if (!lineDone && n > 0 && connection.received.size() < kLineLimit)
        return;  // more to come
    // Only the first line is compared, so bytes after it are ignored.
    if (lineDone && connection.received.left(connection.received.indexOf('\n') + 1) == kRaiseRequest) {
        // The answer is three bytes into an empty socket: it never blocks.
        [[maybe_unused]] const ssize_t written = ::write(fd, kRaiseAnswer.constData(), size_t(kRaiseAnswer.size()));
        closeConnection(fd);
        emit activationRequested();
        return;
    }
    closeConnection(fd);
}

void SingleInstance::closeConnection(int fd)
{
    const auto it = connections_.find(fd);
    if (it == connections_.end())
        return;
    // Deletion is deferred because this runs from within that notifier's own activated handler.
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    connections_.erase(it);
    ::close(fd);
}

bool SingleInstance::notifyRunning(int timeoutMs)
{
    sockaddr_un address;
    if (!socketAddress(serverPath(), &address))
        return false;
    // The running instance may have taken the lock a moment ago and not be
    // listening yet: keep trying until the deadline.
    const QDeadlineTimer deadline(timeoutMs);
    // Each failed connect waits 50 ms and tries again; with the default 5000 ms that allows at
    // most about a hundred attempts.
    while (!deadline.hasExpired()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            QThread::msleep(50);
            continue;
        }
        bool answered = false;
        // A short write counts as no answer.
        if (::write(fd, kRaiseRequest.constData(), size_t(kRaiseRequest.size())) == kRaiseRequest.size()) {
            QByteArray received;
            char buffer[kLineLimit];
            // Reads stop at a newline, at 64 bytes, at end of stream or when the deadline passes.
            while (!received.contains('\n') && received.size() < kLineLimit && waitFor(fd, POLLIN, deadline)) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                received.append(buffer, n);
            }
            // Only the exact answer line counts; any extra byte gives false.
            answered = received == kRaiseAnswer;
        }
        ::close(fd);
        // Once a connection succeeds, no further attempt is made, whatever the reply.
        return answered;
    }
    return false;
}

} // namespace platform
