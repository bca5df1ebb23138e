#pragma once

// The work behind DownloadPostcodeFiles that runs off the user-interface
// thread: both archives fetched into memory, the one expected entry of each
// read out, converted, and both tables replaced in the Documents folder.
// Nothing else is ever written there: no archive, no unpacked file.

#include <QByteArray>
#include <QString>

#include <atomic>

namespace morvik {

// Where a run stands, written by the job and read by the progress window.
struct PostcodeJobProgress {
    enum Stage { AddressArchive, BusinessArchive, Converting };
    std::atomic<int> stage{AddressArchive};
    std::atomic<qint64> received{0};
    std::atomic<qint64> total{0};  // 0 while the server has not said
};

enum class PostcodeJobFailure {
    None,
    NoConnection,        // "インターネットに接続されていません"
    DownloadFailed,      // "ダウンロードに失敗しました"
    AddressArchive,      // the address archive or its entry is unusable
    BusinessArchive,
    AddressSource,       // the address file does not decode or holds no postcode line
    BusinessSource,
    AddressTableWrite,
    BusinessTableWrite,
    OutOfMemory,         // "メモリーを確保できませんでした"
};

// The postal service's site, the one place the archives are fetched from, and
// the two archives' fixed paths on it.
inline constexpr char kPostcodeSiteHost[] = "www.post.japanpost.jp";
inline constexpr char kAddressArchivePath[] = "/service/search/zipcode/download/utf/zip/utf_ken_all.zip";
inline constexpr char kBusinessArchivePath[] = "/service/search/zipcode/download/office/zip/jigyosyo.zip";

struct PostcodeJobSettings {
    QString host = QString::fromLatin1(kPostcodeSiteHost);  // host[:port] to fetch from
    QString documentsFolder;  // where the tables live
    qint64 archiveCap = 32 << 20;   // per archive; today's are 2 MB and 0.8 MB
    qint64 entryCap = 160 << 20;    // per unpacked file; today's are 18 MB and 3 MB
};

// True for "host" or "host:port" with a DNS name or an IPv4 address and a
// port 1–65535: nothing that could carry a scheme, a path or credentials.
bool isDownloadHost(const QString& host);

// Runs the whole job; `progress` may be null. Blocks the calling thread.
PostcodeJobFailure runPostcodeJob(const PostcodeJobSettings& settings, PostcodeJobProgress* progress);

// What the user is told about a failure.
QString postcodeJobMessage(PostcodeJobFailure failure);

} // namespace morvik
