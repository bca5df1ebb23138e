#include "platform/net/HttpsGet.h"

#include "platform/LoadedLibrary.h"

#include <curl/curl.h>

namespace platform::net {

namespace {

// libcurl is loaded when the first download starts, not with the program:
// with the libraries it needs (TLS, HTTP/2, SSH, LDAP, Kerberos …) it would
// otherwise be loaded and relocated at every start. Only its header is used
// at build time.
struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    QString missing;  // why libcurl could not be used; empty when it can
};

// Loaded and initialised once, by the first caller on any thread.
const Curl& libcurl()
{
    static const Curl loaded = [] {
        Curl c;
        LoadedLibrary library(QStringLiteral("curl"), 4);
        library.take(c.globalInit, "curl_global_init");
        library.take(c.easyInit, "curl_easy_init");
        library.take(c.easySetopt, "curl_easy_setopt");
        library.take(c.easyPerform, "curl_easy_perform");
        library.take(c.easyGetinfo, "curl_easy_getinfo");
        library.take(c.easyStrerror, "curl_easy_strerror");
        library.take(c.easyCleanup, "curl_easy_cleanup");
        library.take(c.slistAppend, "curl_slist_append");
        library.take(c.slistFreeAll, "curl_slist_free_all");
        c.missing = library.problem();
        if (c.missing.isEmpty())
            c.globalInit(CURL_GLOBAL_DEFAULT);
        return c;
    }();
    return loaded;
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
    libcurl().easyGetinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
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
        libcurl().easyGetinfo(curl, CURLINFO_CONNECT_TIME_T, &connected);
        return connected == 0;
    }
    default:
        return false;
    }
}

} // namespace

FetchResult httpsGet(const FetchRequest& request)
{
    FetchResult result;
    const Curl& api = libcurl();
    if (!api.missing.isEmpty()) {
        result.detail = api.missing;
        return result;
    }
    CURL* curl = api.easyInit();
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
    headers = api.slistAppend(headers, "Cache-Control: no-cache");
    headers = api.slistAppend(headers, "Pragma: no-cache");

    api.easySetopt(curl, CURLOPT_URL, url.constData());
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    api.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easySetopt(curl, CURLOPT_MAXREDIRS, 5L);
    api.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        api.easySetopt(curl, CURLOPT_CAINFO, caFile.constData());
    api.easySetopt(curl, CURLOPT_USERAGENT, "Morvik");
    api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    api.easySetopt(curl, CURLOPT_NOPROXY, noProxy.constData());
    api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
    api.easySetopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.lowSpeedSeconds));
    api.easySetopt(curl, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request.lowSpeedBytes));
    api.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(curl, CURLOPT_ERRORBUFFER, error);
    api.easySetopt(curl, CURLOPT_WRITEFUNCTION, onData);
    api.easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    api.easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode code = api.easyPerform(curl);
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &result.httpStatus);
    result.detail = QString::fromLocal8Bit(error[0] ? error : api.easyStrerror(code));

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
    api.slistFreeAll(headers);
    api.easyCleanup(curl);
    return result;
}

} // namespace platform::net
