#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform::net {

// Why a download gave no body.
enum class FetchReason {
    Ok,
    NoConnection,  // the host could not be reached: no network, no such host, nothing listening
    Failed,        // reached, but no complete, verified 200 answer within the limits
};

struct FetchRequest {
    // An https:// address. Redirects are followed to https:// addresses only.
    QString url;
    // Bodies longer than this are refused, whatever Content-Length says.
    qint64 maxBytes = 64 << 20;
    // A PEM file of certificate authorities to trust in place of the
    // system's. Empty: CURL_CA_BUNDLE from the environment if set (as the
    // curl tool does), else the system's store. Verification stays on.
    QString caFile;
    int connectTimeoutSeconds = 30;
    // The transfer is given up when fewer than lowSpeedBytes per second
    // arrive for lowSpeedSeconds in a row.
    int lowSpeedSeconds = 60;
    int lowSpeedBytes = 1;
    // Called from the downloading thread as bytes arrive: received so far
    // and the expected total (0 while unknown).
    std::function<void(qint64 received, qint64 total)> progress;
};

struct FetchResult {
    FetchReason reason = FetchReason::Failed;
    QByteArray body;   // the whole body when reason is Ok, else empty
    long httpStatus = 0;
    QString detail;    // libcurl's words, for logs

    bool ok() const { return reason == FetchReason::Ok; }
};

// GETs `request.url` into memory, blocking the calling thread. Sent as
// user agent "Morvik" with no-cache headers, so no cache between us and
// the server answers in its place. Proxies come from the environment
// (https_proxy, no_proxy …) but never serve loopback addresses. Only a
// 200 answer with its whole body counts.
FetchResult httpsGet(const FetchRequest& request);

} // namespace platform::net
