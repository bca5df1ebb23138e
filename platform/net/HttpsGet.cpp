#include "platform/net/HttpsGet.h"

#include <curl/curl.h>

#include <mutex>

namespace platform::net {

namespace {

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    const FetchRequest* request = nullptr;
    CURL* curl = nullptr;
    QByteArray body;
    bool overCap = false;
};

size_t onData(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // The body of an error page is of no use: stop at its first bytes.
    // (Bodies of redirects that are followed never come here.)
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200)
        return 0;
    if (t->body.size() + static_cast<qint64>(n) > t->request->maxBytes) {
        t->overCap = true;
        return 0;  // anything but n aborts the transfer
    }
    t->body.append(data, static_cast<qsizetype>(n));
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (t->request->progress)
        t->request->progress(received, total);
    return 0;
}

// The environment's no_proxy list with the loopback names added: a proxy
// would never reach our own machine's servers.
QByteArray noProxyList()
{
    QByteArray list = qgetenv("no_proxy");
    if (list.isEmpty())
        list = qgetenv("NO_PROXY");
    if (list.trimmed() == "*")
        return list;
    if (!list.isEmpty())
        list += ',';
    list += "localhost,127.0.0.1,::1,127.0.0.0/8";
    return list;
}

bool isNoConnection(CURLcode code, CURL* curl)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return true;
    case CURLE_OPERATION_TIMEDOUT: {
        // Timed out before a connection stood: the host was never reached.
        curl_off_t connected = 0;
        curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
        return connected == 0;
    }
    default:
        return false;
    }
}

} // namespace

FetchResult httpsGet(const FetchRequest& request)
{
    globalInit();
    FetchResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.detail = QStringLiteral("libcurl could not start");
        return result;
    }
    Transfer transfer;
    transfer.request = &request;
    transfer.curl = curl;

    const QByteArray url = request.url.toUtf8();
    QByteArray caFile = request.caFile.toLocal8Bit();
    if (caFile.isEmpty())
        caFile = qgetenv("CURL_CA_BUNDLE");
    const QByteArray noProxy = noProxyList();
    char error[CURL_ERROR_SIZE] = {};

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Morvik");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, noProxy.constData());
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.lowSpeedSeconds));
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.lowSpeedBytes));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    result.detail = QString::fromLocal8Bit(error[0] ? error : curl_easy_strerror(code));

    if (code == CURLE_OK && result.httpStatus == 200) {
        result.reason = FetchReason::Ok;
        result.body = std::move(transfer.body);
    } else if (code == CURLE_OK || (code == CURLE_WRITE_ERROR && !transfer.overCap)) {
        // A whole answer, or one cut off at its first bytes, that was not 200.
        result.reason = FetchReason::Failed;
        result.detail = QStringLiteral("HTTP status %1").arg(result.httpStatus);
    } else {
        result.reason = isNoConnection(code, curl) ? FetchReason::NoConnection : FetchReason::Failed;
        if (transfer.overCap || code == CURLE_FILESIZE_EXCEEDED)
            result.detail = QStringLiteral("body over %1 bytes").arg(request.maxBytes);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return result;
}

} // namespace platform::net
