/*
 * Tests the postcode download of CMorvikView1 against a loopback HTTPS server that answers the two
 * fixed archive paths with fixture or hand-built zips. Most tests point the form's services at a
 * scratch Documents folder and that server, then check the tables written, the message boxes
 * recorded and the requests the server saw. One certificate pair and one server are created per
 * suite. Before each test, SetUp trusts the server's certificate through CURL_CA_BUNDLE and serves
 * the good fixtures; TearDown puts the variable back. Failure cases compare whole-folder
 * snapshots, and the last tests call isDownloadHost and runPostcodeJob directly with their own
 * settings.
 */
#include "app/AddressFormServices.h"
#include "app/MorvikView1.h"
#include "app/MorvikView1PostcodeJob.h"
#include "app/MorvikView1PostcodeProgress.h"
#include "dialogs/DlgZipFileGetSet.h"
#include "platform/registry/Registry.h"
#include "platform/text/Cp932.h"
#include "platform/text/Utf16Le.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/platform/archive/ZipMaker.h"
#include "tests/platform/net/LoopbackHttpsServer.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <map>

namespace {

using namespace morvik;
using morvik::test::CannedReply;
using morvik::test::LoopbackHttpsServer;
using morvik::test::TestCertificate;
using morvik::test::ZipItem;

// The archive paths as byte arrays, so they can key server replies and be joined into the expected
// request lines.
const QByteArray kAddressPath(kAddressArchivePath);
const QByteArray kBusinessPath(kBusinessArchivePath);

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // An unopenable or missing file reads as an empty array, which tableLines turns into zero
    // lines rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed ASSERT here returns only from this helper; the failure is still recorded against
    // the running test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray fixture(const QString& name)
{
    return morvik::test::fixtureBytes(QStringLiteral("postcode/") + name);
}

// Only status and body are set; the other CannedReply fields keep whatever the struct starts them
// with.
CannedReply answer(int status, const QByteArray& body)
{
    CannedReply r;
    r.status = status;
    r.body = body;
    return r;
}

// Everything in a folder: name → (bytes, modification time).
std::map<QString, std::pair<QByteArray, QDateTime>> snapshot(const QString& folder)
{
    // Hidden entries are included, so a leftover temporary file shows up as a difference.
    // Directories are recorded as "<dir>", so a folder appearing where a file was also counts as a
    // change. Modification times are kept too, which catches a file rewritten with identical
    // bytes.
    std::map<QString, std::pair<QByteArray, QDateTime>> out;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        out[info.fileName()] = {info.isFile() ? readFile(info.filePath()) : QByteArray("<dir>"),
                                info.lastModified()};
    return out;
}

QStringList tableLines(const QByteArray& table)
{
    // Tables must be UTF-16LE without a BOM, with every line ending in a line feed. Splitting
    // "a\nb\n" gives "a", "b", "", so the empty last element is checked and dropped, leaving two
    // lines.
    EXPECT_FALSE(platform::Utf16Le::startsWithBom(table));
    QStringList lines = platform::Utf16Le::decode(table).text.split(u'\n');
    EXPECT_TRUE(lines.last().isEmpty()) << "every line ends with a line feed";
    lines.removeLast();
    return lines;
}

class DownloadPostcodeFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString dir = morvik::test::scratchDir();
        // other_ is a second certificate that the server does not use. Pointing the CA bundle at
        // it makes the server's certificate untrusted.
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

    void SetUp() override
    {
        // These objects are static and built once, so a failed generation or listen stops every
        // test here instead of in confusing later checks.
        ASSERT_TRUE(cert_->ok() && other_->ok()) << "openssl could not make a certificate";
        ASSERT_TRUE(server_->listening());
        // qgetenv gives a null array when the variable is unset, and TearDown relies on that to
        // unset it rather than set it to empty.
        oldBundle_ = qgetenv("CURL_CA_BUNDLE");
        qputenv("CURL_CA_BUNDLE", cert_->certFile.toLocal8Bit());
        documents_ = morvik::test::scratchDir();
        host_ = server_->hostAndPort();
        // The server outlives each test, so this resets any replies a previous test replaced.
        serve(fixture("utf_ken_all.zip"), fixture("jigyosyo.zip"));
    }
    void TearDown() override
    {
        if (oldBundle_.isNull())
            qunsetenv("CURL_CA_BUNDLE");
        else
            qputenv("CURL_CA_BUNDLE", oldBundle_);
    }

    void serve(const QByteArray& addressZip, const QByteArray& businessZip)
    {
        server_->setReply(kAddressPath, answer(200, addressZip));
        server_->setReply(kBusinessPath, answer(200, businessZip));
    }

    AddressFormServices services()
    {
        AddressFormServices s;
        // The lambda reads documents_ when the form asks, so it sees later changes. postcodeHost,
        // though, is copied now, so host_ must be set before services() is called.
        s.documentsFolder = [this] { return documents_; };
        s.today = [] { return QDate(2026, 3, 15); };
        s.postcodeHost = host_;
        return s;
    }

    // Builds the full path of a table inside the current Documents folder.
    QString table(const char16_t* name) const { return QDir(documents_).filePath(QString::fromUtf16(name)); }

    // Puts old tables (and files the user keeps under the archives' and
    // sources' names) in Documents, a day old.
    void seedDocuments()
    {
        // Back-dating the seeded files means any rewrite by the job changes a modification time
        // that snapshot compares, even on coarse file-time clocks.
        const QDateTime yesterday = QDateTime::currentDateTime().addDays(-1);
        // Two tables in the output format, plus files named like the downloaded archive and the
        // extracted sources. These show that the job neither overwrites nor deletes files of those
        // names.
        const std::pair<const char*, QByteArray> files[] = {
            {"MVUNIJUSHO.CSV", platform::Utf16Le::encode(u"\"1000001\",\"東京都\",\"千代田区\",\"千代田\"\n", false)},
            {"MVUNIJIGYO.CSV", platform::Utf16Le::encode(u"\"1008799\",\"a\",\"b\",\"c\",\"d\",\"e\"\n", false)},
            {"utf_ken_all.zip", "the user's own zip"},
            {"UTF_KEN_ALL.CSV", "the user's own csv"},
            {"JIGYOSYO.CSV", "the user's other csv"},
        };
        for (const auto& [name, bytes] : files) {
            const QString path = QDir(documents_).filePath(QString::fromLatin1(name));
            writeFile(path, bytes);
            // writeFile has already closed its handle, and setFileTime needs an open file, so the
            // file is reopened here.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.setFileTime(yesterday, QFileDevice::FileModificationTime);
        }
    }

    static TestCertificate* cert_;
    static TestCertificate* other_;
    static LoopbackHttpsServer* server_;
    QByteArray oldBundle_;
    QString documents_;
    QString host_;  // where the form's downloads go
    // store_ is the settings store handed to the form. boxes_ collects the message boxes the form
    // shows, so tests can read back their text, caption, buttons and icon.
    platform::Registry store_;
    platform::MessageBoxRecorder boxes_;
};

TestCertificate* DownloadPostcodeFiles::cert_ = nullptr;
TestCertificate* DownloadPostcodeFiles::other_ = nullptr;
LoopbackHttpsServer* DownloadPostcodeFiles::server_ = nullptr;

TEST_F(DownloadPostcodeFiles, ShippedArchivesBecomeBothTablesAndNothingElse)
{
    serve(fixture("shipped/utf_ken_all.zip"), fixture("shipped/jigyosyo.zip"));
    seedDocuments();
    auto before = snapshot(documents_);
    CMorvikView1 form(store_, services());

    // A return of 1 means success, and a successful run shows no box at all.
    EXPECT_EQ(form.DownloadPostcodeFiles(), 1);
    EXPECT_EQ(boxes_.count(), 0) << boxes_.texts().join(" | ").toStdString();

    const QStringList address = tableLines(readFile(table(u"MVUNIJUSHO.CSV")));
    ASSERT_EQ(address.size(), 124511);
    EXPECT_EQ(address.first(), QStringLiteral("\"0600000\",\"北海道\",\"札幌市中央区\",\"以下に掲載がない場合\""));
    EXPECT_EQ(address.last(), QStringLiteral("\"9071801\",\"沖縄県\",\"八重山郡与那国町\",\"与那国\""));
    const QStringList business = tableLines(readFile(table(u"MVUNIJIGYO.CSV")));
    ASSERT_EQ(business.size(), 22416);
    EXPECT_EQ(business.first(),
              QStringLiteral("\"0608621\",\"株式会社　日本経済新聞社　札幌支社\",\"北海道\",\"札幌市中央区\","
                             "\"北一条西\",\"６丁目１－２アーバンネット札幌ビル２Ｆ\""));

    // Only the two tables changed; the user's files of the intermediate
    // names are as they were, and nothing new is there.
    auto after = snapshot(documents_);
    // The two tables are meant to change, so they are removed from both snapshots. What remains
    // covers the user's files of the archive and source names, and any file that should not exist.
    before.erase("MVUNIJUSHO.CSV");
    before.erase("MVUNIJIGYO.CSV");
    after.erase("MVUNIJUSHO.CSV");
    after.erase("MVUNIJIGYO.CSV");
    EXPECT_EQ(after, before);

    // The requests named the fixed paths as Morvik asking for fresh bytes.
    const QList<QByteArray> requests = server_->requests();
    // The server keeps requests from earlier tests, so only the last two are examined: the address
    // archive first, then the business archive.
    ASSERT_GE(requests.size(), 2);
    EXPECT_TRUE(requests[requests.size() - 2].startsWith("GET " + kAddressPath + " "));
    EXPECT_TRUE(requests.last().startsWith("GET " + kBusinessPath + " "));
    EXPECT_TRUE(requests.last().contains("User-Agent: Morvik"));
}

TEST_F(DownloadPostcodeFiles, ReplacesLongerTablesWholeAndCreatesMissingOnes)
{
    CMorvikView1 form(store_, services());
    EXPECT_EQ(form.DownloadPostcodeFiles(), 1) << boxes_.texts().join(" | ").toStdString();
    EXPECT_EQ(tableLines(readFile(table(u"MVUNIJUSHO.CSV"))).size(), 2320);
    // Starting from an empty folder, exactly the two tables are created; no archive or extracted
    // source is left behind.
    EXPECT_EQ(QDir(documents_).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A shorter source replaces the table completely.
    const QByteArray one = "01101,\"060  \",\"0600000\",\"a\",\"b\",\"c\",\"北海道\",\"札幌市中央区\",\"x\",0,0,0,0,0,0\r\n";
    serve(morvik::test::makeZip({{"utf_ken_all.csv", one}}), fixture("jigyosyo.zip"));
    EXPECT_EQ(form.DownloadPostcodeFiles(), 1);
    // The whole file equals that single line, so nothing of the earlier 2320-line table survives.
    EXPECT_EQ(readFile(table(u"MVUNIJUSHO.CSV")),
              platform::Utf16Le::encode(u"\"0600000\",\"北海道\",\"札幌市中央区\",\"x\"\n", false));
}

TEST_F(DownloadPostcodeFiles, EveryFailureSaysWhyAndLeavesDocumentsAsTheyWere)
{
    const QByteArray goodAddress = fixture("utf_ken_all.zip");
    const QByteArray goodBusiness = fixture("jigyosyo.zip");
    const QString noConnection = QStringLiteral("インターネットに接続されていません");
    const QString downloadFailed = QStringLiteral("ダウンロードに失敗しました");
    const QString addressArchive = QStringLiteral("圧縮ファイル（ken_all.zip）が開けませんでした");
    const QString businessArchive = QStringLiteral("圧縮ファイル（jigyosyo.zip）が開けませんでした");
    const QString addressSource = QStringLiteral("郵便番号検索用 住所ファイル KEN_ALL.CSV を\n開くことが出来ませんでした。");
    const QString businessSource = QStringLiteral("郵便番号検索用 事業所ファイル JIGYOSYO.CSV を\n開くことが出来ませんでした。");
    const QString businessWrite = QStringLiteral("郵便番号検索用 事業所ファイル MVUNIJIGYO.CSV を\n開くことが出来ませんでした。");

    CannedReply shortBody = answer(200, goodAddress.left(1000));
    // The header promises the full archive size but only 1000 bytes are sent, so the body is cut
    // short.
    shortBody.declaredLength = goodAddress.size();
    CannedReply overCap = answer(200, "PK");
    // 64 << 20 is 67108864 bytes (64 MiB) declared for a two-byte body.
    overCap.declaredLength = qint64(64) << 20;
    CannedReply toHttp = answer(302, {});
    // A redirect from the HTTPS path to plain http on the same host and port.
    toHttp.location = "http://" + server_->hostAndPort().toLatin1() + kAddressPath;

    struct Case {
        const char* what;
        // Each arrange changes exactly one thing from a working setup.
        std::function<void()> arrange;  // after the good archives are served
        QString message;
    };
    // \xFF can never appear in UTF-8, so this row fails decoding.
    const QByteArray badUtf8 = "01101,\"060  \",\"0600000\",\"\xFF\",\"b\",\"c\",\"北海道\",\"札幌市\",\"x\",0\r\n";
    const Case cases[] = {
        {"nothing listening",
         [&] { host_ = QStringLiteral("127.0.0.1:%1").arg(morvik::test::unusedLoopbackPort()); },
         noConnection},
        {"address archive 404", [&] { server_->setReply(kAddressPath, answer(404, "gone")); }, downloadFailed},
        {"business archive 404", [&] { server_->setReply(kBusinessPath, answer(404, "gone")); }, downloadFailed},
        {"untrusted certificate", [&] { qputenv("CURL_CA_BUNDLE", other_->certFile.toLocal8Bit()); }, downloadFailed},
        {"body cut short", [&] { server_->setReply(kAddressPath, shortBody); }, downloadFailed},
        {"body over the cap", [&] { server_->setReply(kBusinessPath, overCap); }, downloadFailed},
        {"redirect to http", [&] { server_->setReply(kAddressPath, toHttp); }, downloadFailed},
        {"host setting with a scheme",
         [&] { host_ = QStringLiteral("https://") + server_->hostAndPort(); },
         downloadFailed},
        {"address body not a zip", [&] { server_->setReply(kAddressPath, answer(200, "<html>maintenance</html>")); },
         addressArchive},
        {"business body not a zip", [&] { server_->setReply(kBusinessPath, answer(200, "<html>maintenance</html>")); },
         businessArchive},
        {"address entry missing",
         [&] { server_->setReply(kAddressPath, answer(200, morvik::test::makeZip({{"ken_all.csv", "x"}}))); },
         addressArchive},
        {"address entry in a folder",
         [&] { server_->setReply(kAddressPath, answer(200, morvik::test::makeZip({{"../utf_ken_all.csv", "x"}}))); },
         addressArchive},
        {"business entry encrypted",
         [&] {
             server_->setReply(kBusinessPath,
                               answer(200, morvik::test::makeZip({{"JIGYOSYO.CSV", fixture("JIGYOSYO.sample.CSV")}},
                                                                 {false, "secret"})));
         },
         businessArchive},
        {"address source not UTF-8",
         [&] { server_->setReply(kAddressPath, answer(200, morvik::test::makeZip({{"utf_ken_all.csv", badUtf8}}))); },
         addressSource},
        {"business source without a postcode line",
         [&] { server_->setReply(kBusinessPath, answer(200, morvik::test::makeZip({{"JIGYOSYO.CSV", "a,b,c\r\n"}}))); },
         businessSource},
        {"business table cannot be written",
         [&] {
             // seedDocuments made the table as a file; replacing it with a directory of the same
             // name makes opening it for writing fail. The arrange runs before the snapshot, so
             // the directory is part of the expected state.
             QFile::remove(table(u"MVUNIJIGYO.CSV"));
             QDir(documents_).mkdir(QStringLiteral("MVUNIJIGYO.CSV"));
         },
         businessWrite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases change the folder, host, CA bundle and replies, so all of them are reset
        // for each case.
        documents_ = morvik::test::scratchDir();
        seedDocuments();
        host_ = server_->hostAndPort();
        qputenv("CURL_CA_BUNDLE", cert_->certFile.toLocal8Bit());
        serve(goodAddress, goodBusiness);
        c.arrange();
        const auto before = snapshot(documents_);
        boxes_.clear();

        CMorvikView1 form(store_, services());
        // A return of 0 with exactly one exclamation box whose text is the case's message. The
        // folder must match the snapshot, including times.
        EXPECT_EQ(form.DownloadPostcodeFiles(), 0);
        ASSERT_EQ(boxes_.count(), 1);
        const platform::MessageBoxRequest& box = boxes_.boxes().front();
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.caption, QStringLiteral("Morvik"));
        EXPECT_EQ(box.buttons, platform::MbButtons::Ok);
        EXPECT_EQ(box.icon, platform::MbIcon::Exclamation);
        EXPECT_TRUE(snapshot(documents_) == before) << "Documents changed";
    }
}

TEST_F(DownloadPostcodeFiles, WindowsKeepWorkingUnderAModalProgressWindow)
{
    CMorvikView1 form(store_, services());
    QStringList seen;
    bool pumped = false;
    // Runs only if this thread keeps handling events during the download.
    QTimer::singleShot(0, [&] {
        pumped = true;
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* progress = dynamic_cast<PostcodeProgressWindow*>(window)) {
            seen << progress->stageText();
            EXPECT_TRUE(progress->isVisible());
            // A second call made while the first run is still going returns 0 at once.
            EXPECT_EQ(form.DownloadPostcodeFiles(), 0) << "no second run while one is going";
            // Neither reject nor close may hide the window while the download runs.
            progress->reject();  // Esc does not end the download
            progress->close();
            EXPECT_TRUE(progress->isVisible());
        }
    });
    EXPECT_EQ(form.DownloadPostcodeFiles(), 1);
    EXPECT_TRUE(pumped);
    ASSERT_EQ(seen.size(), 1);
    // The one stage seen is the first download, so its text names the address archive.
    EXPECT_TRUE(seen.front().contains(QStringLiteral("utf_ken_all.zip")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the window is gone afterwards";
    // After the run, no modal window or override cursor may be left behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DownloadPostcodeFiles, AgeCheckDownloadsThroughTheProgramServices)
{
    // Uses the program's real services, then redirects only the folder and host. The download
    // function returns true when the tables were fetched and false when the host is unreachable.
    AddressFormServices s = AddressFormServices::system();
    ASSERT_TRUE(s.downloadPostcodeFiles);
    s.documentsFolder = [this] { return documents_; };
    s.postcodeHost = host_;
    CMorvikView1 form(store_, s);
    EXPECT_TRUE(s.downloadPostcodeFiles(form));
    EXPECT_TRUE(QFileInfo::exists(table(u"MVUNIJUSHO.CSV")));

    s.postcodeHost = QStringLiteral("127.0.0.1:%1").arg(morvik::test::unusedLoopbackPort());
    CMorvikView1 unreachable(store_, s);
    EXPECT_FALSE(s.downloadPostcodeFiles(unreachable));
}

// The archives come from the postal service's site alone: no value in the
// settings store, and so none an imported settings file brings, sends the
// download elsewhere.
TEST_F(DownloadPostcodeFiles, NoStoredValueSendsTheDownloadElsewhere)
{
    // The default host lives in code, both in the form's services and in the job settings.
    EXPECT_EQ(AddressFormServices::system().postcodeHost, QStringLiteral("www.post.japanpost.jp"));
    EXPECT_EQ(PostcodeJobSettings().host, QStringLiteral("www.post.japanpost.jp"));

    // A store that names the test's server, as an earlier build read it,
    // while the form's own host is one where nothing listens.
    store_.writeString(QStringLiteral("Common"), QStringLiteral("Zip Download Host"), server_->hostAndPort());
    host_ = QStringLiteral("127.0.0.1:%1").arg(morvik::test::unusedLoopbackPort());
    const qsizetype requestsBefore = server_->requests().size();
    seedDocuments();
    const auto before = snapshot(documents_);

    CMorvikView1 form(store_, services());
    EXPECT_EQ(form.DownloadPostcodeFiles(), 0);
    EXPECT_EQ(boxes_.texts(), QStringList{QStringLiteral("インターネットに接続されていません")});
    EXPECT_EQ(server_->requests().size(), requestsBefore) << "the stored host was asked";
    EXPECT_TRUE(snapshot(documents_) == before);
}

TEST_F(DownloadPostcodeFiles, SettingsDialogCancelledAfterADownloadKeepsTheNewTablesOnly)
{
    CMorvikView1 form(store_, services());
    // Stands in for the modal loop. It opens the dialog, picks the business table, downloads, then
    // cancels, and returns the dialog's result.
    form.RunModalDialog = [](QDialog& d) {
        auto& dlg = dynamic_cast<CDlgZipFileGetSet&>(d);
        dlg.open();
        dlg.radio(CDlgZipFileGetSet::IdBusinessTable)->click();
        dlg.downloadButton()->click();  // the recorder answers OK
        dlg.cancelButton()->click();
        return dlg.result();
    };
    form.OnZipFileSettings();
    EXPECT_EQ(boxes_.texts().last(), QStringLiteral("郵便番号ファイルが取得／更新されました。"));
    EXPECT_EQ(tableLines(readFile(table(u"MVUNIJUSHO.CSV"))).size(), 2320);
    EXPECT_EQ(tableLines(readFile(table(u"MVUNIJIGYO.CSV"))).size(), 21845);
    // Cancelling keeps the freshly written tables but drops the radio choice: the option stays 0
    // and no "Zip File" value is stored.
    EXPECT_EQ(form.PostcodeOptions.ZipFile, 0);
    EXPECT_FALSE(store_.hasValue(QStringLiteral("Common"), QStringLiteral("Zip File")));
}

TEST(PostcodeDownloadJob, TheHostTakesAHostAndAPortOnly)
{
    // Accepted forms are a dotted name or IPv4 address with an optional port from 1 to 65535.
    for (const char* good : {"www.post.japanpost.jp", "127.0.0.1:8443", "localhost", "a-b.example:1", "x:65535"})
        EXPECT_TRUE(isDownloadHost(QString::fromLatin1(good))) << good;
    // Rejected forms include empty text, a scheme, a path, user info, a port of 0, above 65535 or
    // left empty, hyphens at a label's ends, a space, a query, a fragment, a bracketed IPv6
    // address, and empty labels.
    for (const char* bad : {"", "https://www.post.japanpost.jp", "host/path", "user@host", "host:0", "host:65536",
                            "host:", "-host", "host-", "ho st", "host?x", "host#x", "[::1]:443", ".host", "host..jp"})
        EXPECT_FALSE(isDownloadHost(QString::fromLatin1(bad))) << bad;
}

TEST_F(DownloadPostcodeFiles, CapsHoldForArchivesAndTheirEntries)
{
    PostcodeJobSettings settings;
    settings.host = server_->hostAndPort();
    settings.documentsFolder = documents_;

    PostcodeJobSettings smallArchives = settings;
    // One byte under the business archive's size. The address archive still fits, so only the
    // second download fails.
    smallArchives.archiveCap = fixture("jigyosyo.zip").size() - 1;  // the address archive is smaller
    EXPECT_EQ(runPostcodeJob(smallArchives, nullptr), PostcodeJobFailure::DownloadFailed);

    // An entry that inflates past the cap while claiming to be small.
    server_->setReply(kAddressPath, answer(200, morvik::test::withClaimedSize(
                                                    morvik::test::makeZip({{"utf_ken_all.csv", QByteArray(4 << 20, ',')}}), 10)));
    PostcodeJobSettings smallEntries = settings;
    smallEntries.entryCap = 1 << 20;
    EXPECT_EQ(runPostcodeJob(smallEntries, nullptr), PostcodeJobFailure::AddressArchive);
    EXPECT_TRUE(QDir(documents_).isEmpty());

    serve(fixture("utf_ken_all.zip"), fixture("jigyosyo.zip"));
    PostcodeJobProgress progress;
    EXPECT_EQ(runPostcodeJob(settings, &progress), PostcodeJobFailure::None);
    // On success the progress ends at the Converting stage, and received holds the byte count of
    // the last archive fetched, the business one.
    EXPECT_EQ(progress.stage, PostcodeJobProgress::Converting);
    EXPECT_EQ(progress.received, fixture("jigyosyo.zip").size());
}

} // namespace
