/*
 * Tests httpsGet against a loopback HTTPS server that runs on its own thread and serves canned
 * replies by path. One suite-wide server and two openssl-made certificates are built once; each
 * test sets the replies it needs, calls httpsGet synchronously with a request from request(), then
 * checks the result's reason and body, the request heads the server recorded, or the progress
 * callbacks. ScopedEnv lets tests change curl and proxy variables and restores them at scope exit.
 */
#include "platform/net/HttpsGet.h"
#include "tests/platform/net/LoopbackHttpsServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using morvik::test::CannedReply;
using morvik::test::LoopbackHttpsServer;
using morvik::test::TestCertificate;
using platform::net::FetchReason;
using platform::net::FetchRequest;
using platform::net::httpsGet;

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // Saves whether the variable was set and its old value before changing it; a null value unsets
    // the variable rather than setting it empty.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv()
    {
        // A variable that was absent before is unset again rather than left empty.
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Builds a deterministic body from each byte's index so a truncated or reordered transfer fails
// the byte-wise body comparison.
QByteArray patterned(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 131 + i / 7) & 0xFF);
    return b;
}

CannedReply answer(int status, const QByteArray& body)
{
    CannedReply r;
    r.status = status;
    r.body = body;
    return r;
}

CannedReply redirect(const QByteArray& location)
{
    CannedReply r = answer(302, {});
    r.location = location;
    return r;
}

// declared overrides the Content-Length sent, e.g. /short declares 1000 and sends 500 bytes; send
// = false omits the header, so the body ends when the connection closes.
CannedReply withLength(const QByteArray& body, qint64 declared, bool send = true)
{
    CannedReply r = answer(200, body);
    r.declaredLength = declared;
    r.sendLength = send;
    return r;
}

class HttpsGet : public ::testing::Test {
protected:
    // Built once for every test: cert_ is what the server presents, while other_ is a second
    // self-signed certificate in the same folder that serves as a CA the server's certificate does
    // not match.
    static void SetUpTestSuite()
    {
        const QString dir = morvik::test::scratchDir();
        cert_ = new TestCertificate(TestCertificate::generate(dir));
        other_ = new TestCertificate(TestCertificate::generate(dir, QStringLiteral("other")));
        server_ = new LoopbackHttpsServer(*cert_);
    }
    static void TearDownTestSuite()
    {
        delete server_;
        delete cert_;
        delete other_;
    }
    // ASSERT in SetUp stops each test early if openssl failed or the server got no port (listen
    // returned 0).
    void SetUp() override
    {
        ASSERT_TRUE(cert_->ok() && other_->ok()) << "openssl could not make a certificate";
        ASSERT_TRUE(server_->listening());
    }

    // Trusts only the server's own certificate file; the default cap 1 << 20 is 1048576 bytes, and
    // both timeouts are 10 s so a hang fails the test instead of blocking it.
    FetchRequest request(const char* path, qint64 cap = 1 << 20) const
    {
        FetchRequest r;
        r.url = server_->baseUrl() + QString::fromLatin1(path);
        r.caFile = cert_->certFile;
        r.maxBytes = cap;
        r.connectTimeoutSeconds = 10;
        r.lowSpeedSeconds = 10;
        return r;
    }

    static TestCertificate* cert_;
    static TestCertificate* other_;
    static LoopbackHttpsServer* server_;
};

TestCertificate* HttpsGet::cert_ = nullptr;
TestCertificate* HttpsGet::other_ = nullptr;
LoopbackHttpsServer* HttpsGet::server_ = nullptr;

// The cap is inclusive: /exact at 1000 bytes with cap 1000 passes, /over at 1001 fails.
// /over-unsized sends no length, so the cap is expected to stop a body while it is received. Every
// failed case expects an empty body, and /missing has no reply set, so the server answers 404.
TEST_F(HttpsGet, OnlyAWholeVerified200BodyWithinTheCapCounts)
{
    const QByteArray body = patterned(300000);
    const QByteArray https = server_->baseUrl().toLatin1();
    const QByteArray http = "http://" + server_->hostAndPort().toLatin1();
    server_->setReply("/ok", answer(200, body));
    server_->setReply("/exact", answer(200, patterned(1000)));
    server_->setReply("/empty", answer(200, {}));
    server_->setReply("/to-https", redirect(https + "/ok"));
    server_->setReply("/to-http", redirect(http + "/ok"));
    server_->setReply("/short", withLength(patterned(500), 1000));
    server_->setReply("/over", answer(200, patterned(1001)));
    server_->setReply("/over-unsized", withLength(patterned(300000), -1, false));
    server_->setReply("/error", answer(500, "oops"));

    struct Case {
        const char* path;
        qint64 cap;
        FetchReason reason;
        QByteArray body;
    };
    const Case cases[] = {
        {"/ok", 1 << 20, FetchReason::Ok, body},
        {"/exact", 1000, FetchReason::Ok, patterned(1000)},
        {"/empty", 1000, FetchReason::Ok, {}},
        {"/to-https", 1 << 20, FetchReason::Ok, body},
        {"/missing", 1 << 20, FetchReason::Failed, {}},
        {"/error", 1 << 20, FetchReason::Failed, {}},
        {"/to-http", 1 << 20, FetchReason::Failed, {}},
        {"/short", 1 << 20, FetchReason::Failed, {}},
        {"/over", 1000, FetchReason::Failed, {}},
        {"/over-unsized", 1000, FetchReason::Failed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = httpsGet(request(c.path, c.cap));
        EXPECT_EQ(result.reason, c.reason) << result.detail.toStdString();
        EXPECT_EQ(result.body, c.body);
    }
}

TEST_F(HttpsGet, RequestsFreshBytesAsMorvik)
{
    server_->setReply("/head", answer(200, "x"));
    ASSERT_TRUE(httpsGet(request("/head")).ok());
    // Recorded heads end before the blank line, so appending CRLF lets every header, the last
    // included, be matched with CRLF on both sides.
    const QByteArray head = server_->requests().last() + "\r\n";
    EXPECT_TRUE(head.startsWith("GET /head HTTP/1.1\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nUser-Agent: Morvik\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nCache-Control: no-cache\r\n")) << head.constData();
    EXPECT_TRUE(head.contains("\r\nPragma: no-cache\r\n")) << head.constData();
    EXPECT_FALSE(head.contains("Accept-Encoding")) << head.constData();
}

TEST_F(HttpsGet, CertificateMustBeTrustedAndVerificationCannotBeSkipped)
{
    server_->setReply("/ok", answer(200, "zip"));
    // Unsets any inherited bundle so the empty-caFile case sees no extra trust.
    const ScopedEnv noBundle("CURL_CA_BUNDLE", QByteArray());

    FetchRequest trusted = request("/ok");
    EXPECT_TRUE(httpsGet(trusted).ok());

    FetchRequest otherCa = request("/ok");
    otherCa.caFile = other_->certFile;
    auto result = httpsGet(otherCa);
    EXPECT_EQ(result.reason, FetchReason::Failed) << result.detail.toStdString();
    EXPECT_TRUE(result.body.isEmpty());

    // An empty caFile means the test certificate is not trusted, since it is self-signed and not
    // in any store.
    FetchRequest systemStore = request("/ok");
    systemStore.caFile.clear();
    result = httpsGet(systemStore);
    EXPECT_EQ(result.reason, FetchReason::Failed) << result.detail.toStdString();

    // The curl tool's variable names the file to trust, verification on.
    const ScopedEnv bundle("CURL_CA_BUNDLE", cert_->certFile.toLocal8Bit());
    EXPECT_TRUE(httpsGet(systemStore).ok());
    // These ScopedEnv objects unwind in reverse: wrongBundle puts back the cert_ bundle, then
    // bundle and noBundle restore the original value.
    const ScopedEnv wrongBundle("CURL_CA_BUNDLE", other_->certFile.toLocal8Bit());
    EXPECT_EQ(httpsGet(systemStore).reason, FetchReason::Failed);
}

TEST_F(HttpsGet, PlainHttpIsNeverSent)
{
    server_->setReply("/ok", answer(200, "zip"));
    // Taken before the call so the comparison shows that no request head reached the server.
    const qsizetype before = server_->requests().size();
    FetchRequest r = request("/ok");
    r.url = QStringLiteral("http://") + server_->hostAndPort() + QStringLiteral("/ok");
    EXPECT_EQ(httpsGet(r).reason, FetchReason::Failed);
    EXPECT_EQ(server_->requests().size(), before);
}

TEST_F(HttpsGet, UnreachableHostIsNoConnection)
{
    FetchRequest r = request("/ok");
    // Nothing listens on this port, which the test expects to be reported as NoConnection rather
    // than Failed.
    r.url = QStringLiteral("https://127.0.0.1:%1/ok").arg(morvik::test::unusedLoopbackPort());
    const auto result = httpsGet(r);
    EXPECT_EQ(result.reason, FetchReason::NoConnection) << result.detail.toStdString();

}

// All proxy variables point at a dead port and no_proxy names only another host, so success shows
// the loopback fetch went direct.
TEST_F(HttpsGet, ProxiesFromTheEnvironmentNeverServeLoopback)
{
    server_->setReply("/ok", answer(200, "zip"));
    const QByteArray deadProxy =
        "http://127.0.0.1:" + QByteArray::number(morvik::test::unusedLoopbackPort());
    const ScopedEnv p1("https_proxy", deadProxy);
    const ScopedEnv p2("HTTPS_PROXY", deadProxy);
    const ScopedEnv p3("all_proxy", deadProxy);
    const ScopedEnv n1("no_proxy", "example.org");
    const ScopedEnv n2("NO_PROXY", QByteArray());
    const auto result = httpsGet(request("/ok"));
    EXPECT_TRUE(result.ok()) << result.detail.toStdString();
    EXPECT_EQ(result.body, "zip");
}

// The head promises 5 bytes and none follow; with lowSpeedSeconds at 1 the fetch is expected to
// give up well before the 10 s connect timeout.
TEST_F(HttpsGet, StalledTransferIsGivenUp)
{
    CannedReply stall = withLength("never", 5);
    stall.stall = true;
    server_->setReply("/stall", stall);
    FetchRequest r = request("/stall");
    r.lowSpeedSeconds = 1;
    const auto result = httpsGet(r);
    EXPECT_EQ(result.reason, FetchReason::Failed) << result.detail.toStdString();
}

TEST_F(HttpsGet, ReportsProgressUpToTheWholeBody)
{
    const QByteArray body = patterned(500000);
    server_->setReply("/big", answer(200, body));
    FetchRequest r = request("/big");
    qint64 lastReceived = -1;
    qint64 lastTotal = -1;
    bool backwards = false;
    // Flags any call whose received count falls below the previous one; the last call must report
    // the full 500000 bytes as both received and total.
    r.progress = [&](qint64 received, qint64 total) {
        backwards = backwards || received < lastReceived;
        lastReceived = received;
        lastTotal = total;
    };
    ASSERT_TRUE(httpsGet(r).ok());
    EXPECT_FALSE(backwards);
    EXPECT_EQ(lastReceived, body.size());
    EXPECT_EQ(lastTotal, body.size());
}

} // namespace
