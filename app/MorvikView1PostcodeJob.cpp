/*
 * Downloads the two postcode archives over HTTPS, reads one fixed CSV entry from each in memory,
 * converts both, and hands the two tables to replaceTables. The first step that fails is reported
 * as a PostcodeJobFailure. runPostcodeJob wraps runSteps so that a std::bad_alloc becomes
 * OutOfMemory. runSteps checks its settings and then calls fetch once per archive; fetch updates
 * the caller's PostcodeJobProgress as bytes arrive. Every step returns at its first failure, so
 * replaceTables is reached only after both entries were read and both conversions succeeded, and
 * postcodeJobMessage turns the result into user text.
 */
#include "app/MorvikView1PostcodeJob.h"

#include "data/PostcodeTable.h"
#include "data/PostcodeTableFiles.h"
#include "platform/archive/Archive.h"
#include "platform/net/HttpsGet.h"

#include <QRegularExpression>

#include <new>

namespace morvik {

namespace {

// Result of one download: body is filled only when failure stays None.
struct Fetched {
    PostcodeJobFailure failure = PostcodeJobFailure::None;
    QByteArray body;
};

Fetched fetch(const PostcodeJobSettings& settings, const char* path, PostcodeJobProgress* progress)
{
    platform::net::FetchRequest request;
    request.url = QStringLiteral("https://") + settings.host + QString::fromLatin1(path);
    request.maxBytes = settings.archiveCap;
    // The counters are reset before each request, so the second archive's byte count starts from
    // zero instead of showing the first archive's final totals.
    if (progress) {
        progress->received = 0;
        progress->total = 0;
        request.progress = [progress](qint64 received, qint64 total) {
            progress->received = received;
            progress->total = total;
        };
    }
    platform::net::FetchResult result = platform::net::httpsGet(request);
    Fetched fetched;
    switch (result.reason) {
    case platform::net::FetchReason::Ok:
        fetched.body = std::move(result.body);
        break;
    case platform::net::FetchReason::NoConnection:
        fetched.failure = PostcodeJobFailure::NoConnection;
        break;
    case platform::net::FetchReason::Failed:
        fetched.failure = PostcodeJobFailure::DownloadFailed;
        break;
    }
    return fetched;
}

PostcodeJobFailure runSteps(const PostcodeJobSettings& settings, PostcodeJobProgress* progress);

} // namespace

bool isDownloadHost(const QString& host)
{
    // A DNS name of dot-separated labels (letters, digits, inner hyphens) or
    // a dotted IPv4 address, then an optional port.
    static const QRegularExpression shape(QStringLiteral(
        "^([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*"
        "(:([0-9]{1,5}))?$"));
    const QRegularExpressionMatch m = shape.match(host);
    // The 253 allows for the longest DNS name and the 6 for a colon plus five port digits, so any
    // string longer than 259 characters is refused even when its shape matches.
    if (!m.hasMatch() || host.size() > 253 + 6)
        return false;
    // Group 6 holds the port digits. The pattern accepts up to five digits, so ports such as 0 or
    // 70000 are refused here, and a host without a port skips this check.
    if (m.capturedLength(6) > 0) {
        const int port = m.captured(6).toInt();
        if (port < 1 || port > 65535)
            return false;
    }
    return true;
}

PostcodeJobFailure runPostcodeJob(const PostcodeJobSettings& settings, PostcodeJobProgress* progress)
{
    // The job runs on a thread of its own: nothing may escape it.
    try {
        // Only std::bad_alloc is caught; any other exception leaves this function.
        return runSteps(settings, progress);
    } catch (const std::bad_alloc&) {
        return PostcodeJobFailure::OutOfMemory;
    }
}

namespace {

PostcodeJobFailure runSteps(const PostcodeJobSettings& settings, PostcodeJobProgress* progress)
{
    // Both settings are checked before any network traffic, so a bad host fails at once with
    // DownloadFailed and an empty Documents folder with AddressTableWrite.
    if (!isDownloadHost(settings.host))
        return PostcodeJobFailure::DownloadFailed;
    if (settings.documentsFolder.isEmpty())
        return PostcodeJobFailure::AddressTableWrite;

    // The stage is set before each fetch so the progress window names the archive whose bytes are
    // arriving.
    if (progress)
        progress->stage = PostcodeJobProgress::AddressArchive;
    Fetched address = fetch(settings, kAddressArchivePath, progress);
    if (address.failure != PostcodeJobFailure::None)
        return address.failure;
    if (progress)
        progress->stage = PostcodeJobProgress::BusinessArchive;
    // The business archive is fetched only after the address archive succeeded, and a failure of
    // either returns its own code without starting the next step.
    Fetched business = fetch(settings, kBusinessArchivePath, progress);
    if (business.failure != PostcodeJobFailure::None)
        return business.failure;

    if (progress)
        progress->stage = PostcodeJobProgress::Converting;
    // Each body is moved into an in-memory archive and only the named entry is read, limited to
    // entryCap bytes; anything readEntry reports as not ok becomes AddressArchive or
    // BusinessArchive.
    const auto addressSource = platform::archive::Archive::fromMemory(std::move(address.body))
                                   .readEntry(QStringLiteral("UTF_KEN_ALL.CSV"), settings.entryCap);
    if (!addressSource.ok())
        return PostcodeJobFailure::AddressArchive;
    const auto businessSource = platform::archive::Archive::fromMemory(std::move(business.body))
                                    .readEntry(QStringLiteral("JIGYOSYO.CSV"), settings.entryCap);
    if (!businessSource.ok())
        return PostcodeJobFailure::BusinessArchive;

    // Conversion starts only after both entries were read, and a source of either kind that fails
    // to convert returns before replaceTables, so no table is written.
    const postcode_table::Conversion addressTable =
        postcode_table::convertAddressSource(addressSource.data);
    if (!addressTable.ok)
        return PostcodeJobFailure::AddressSource;
    const postcode_table::Conversion businessTable =
        postcode_table::convertBusinessSource(businessSource.data);
    if (!businessTable.ok)
        return PostcodeJobFailure::BusinessSource;

    switch (postcode_table::replaceTables(settings.documentsFolder, addressTable.table,
                                          businessTable.table)) {
    case postcode_table::ReplaceResult::Ok:
        return PostcodeJobFailure::None;
    case postcode_table::ReplaceResult::AddressTableFailed:
        return PostcodeJobFailure::AddressTableWrite;
    case postcode_table::ReplaceResult::BusinessTableFailed:
        return PostcodeJobFailure::BusinessTableWrite;
    }
    // Reached only for a ReplaceResult outside the three listed cases.
    return PostcodeJobFailure::BusinessTableWrite;
}

} // namespace

QString postcodeJobMessage(PostcodeJobFailure failure)
{
    switch (failure) {
    case PostcodeJobFailure::None:
        // None gives an empty string; the final return covers values outside the enum.
        return {};
    case PostcodeJobFailure::NoConnection:
        return QStringLiteral("インターネットに接続されていません");
    case PostcodeJobFailure::DownloadFailed:
        return QStringLiteral("ダウンロードに失敗しました");
    case PostcodeJobFailure::AddressArchive:
        return QStringLiteral("圧縮ファイル（ken_all.zip）が開けませんでした");
    case PostcodeJobFailure::BusinessArchive:
        return QStringLiteral("圧縮ファイル（jigyosyo.zip）が開けませんでした");
    case PostcodeJobFailure::AddressSource:
        return QStringLiteral("郵便番号検索用 住所ファイル KEN_ALL.CSV を\n開くことが出来ませんでした。");
    case PostcodeJobFailure::BusinessSource:
        return QStringLiteral("郵便番号検索用 事業所ファイル JIGYOSYO.CSV を\n開くことが出来ませんでした。");
    case PostcodeJobFailure::AddressTableWrite:
        return QStringLiteral("郵便番号検索用 住所ファイル MVUNIJUSHO.CSV を\n開くことが出来ませんでした。");
    case PostcodeJobFailure::BusinessTableWrite:
        return QStringLiteral("郵便番号検索用 事業所ファイル MVUNIJIGYO.CSV を\n開くことが出来ませんでした。");
    case PostcodeJobFailure::OutOfMemory:
        return QStringLiteral("メモリーを確保できませんでした");
    }
    return {};
}

} // namespace morvik
