/*
 * Runs HTTP requests on one shared libcurl multi handle, driven from the frame's network step
 * without waiting on sockets. RunAsync adds its handle to the pool and then, once a frame,
 * advances the pool until its own outcome is there or nothing has been heard for too long. An
 * advance moves all transfers along, so one request may find its outcome set by another. The
 * callbacks collect the body and note the time, and TakeResponse makes the response. Post and
 * OnlyCollectCertificates set options and so belong before RunAsync.
 */
#include "engine/network/HttpTransfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/network/Network.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxBodySize = 512 << 20;
/// A long download must not hold up the frame.
constexpr int kMostPasses = 4;

/// The environment's exceptions to its proxy, and this machine.
std::string HostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

}  // namespace

class HttpTransfer::Pool {
public:
    /// Shared, because a suspended request can outlast the globals.
    static std::shared_ptr<Pool> Get() {
        // The global and each transfer hold a reference, so the multi handle is cleaned up only
        // after the last transfer has removed itself.
        auto& pool = Global<std::shared_ptr<Pool>>();
        if (!pool) pool = std::make_shared<Pool>();
        return pool;
    }

    Pool() {
        [[maybe_unused]] static const CURLcode kInitialized = curl_global_init(CURL_GLOBAL_DEFAULT);
        _handle = curl_multi_init();
    }
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;
    ~Pool() { curl_multi_cleanup(_handle); }

    void Add(CURL* transfer) { curl_multi_add_handle(_handle, transfer); }
    void Remove(CURL* transfer) { curl_multi_remove_handle(_handle, transfer); }

    void Advance() {
        int count = 0;
        // One pass only starts to connect. Going on while a socket is ready saves a frame with a near server.
        for (int pass = 0, readySockets = 1; pass < kMostPasses && readySockets > 0; ++pass) {
            curl_multi_perform(_handle, &count);
            curl_multi_wait(_handle, nullptr, 0, 0, &readySockets);
        }
        // CURLINFO_PRIVATE gives back the `this` that the constructor stored. Only the outcome is
        // noted here; the waiting coroutine picks it up itself.
        while (const CURLMsg* message = curl_multi_info_read(_handle, &count)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<HttpTransfer*>(transfer)->_outcome = message->data.result;
        }
    }

private:
    CURLM* _handle;
};

HttpTransfer::HttpTransfer(const std::string& url) : _pool(Pool::Get()), _handle(curl_easy_init()) {
    curl_easy_setopt(_handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(_handle, CURLOPT_BUFFERSIZE, 256L << 10);
    // Without this, giving up on a request waits for its name look-up.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(_handle, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_handle, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(_handle, CURLOPT_HEADERDATA, this);
    if (const std::string& trusted = Global<Network>().trustedCertificatesFile; !trusted.empty()) {
        curl_easy_setopt(_handle, CURLOPT_CAINFO, trusted.c_str());
        // libcurl's default directory of authorities would otherwise be trusted beside the file.
        curl_easy_setopt(_handle, CURLOPT_CAPATH, nullptr);
    }
}

HttpTransfer::~HttpTransfer() {
    // The handle leaves the pool before it is freed, and the headers go last because the handle
    // points to them. After a time-out the pool no longer has the handle, and libcurl accepts the
    // second removal.
    _pool->Remove(_handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void HttpTransfer::Post(std::string body, const std::string& contentType) {
    _sent = std::move(body);
    _headers = curl_slist_append(_headers, ("Content-Type: " + contentType).c_str());
    _headers = curl_slist_append(_headers, "Expect:");  // saves a round trip
    curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_sent.size()));
    // libcurl keeps this pointer and does not copy the bytes, so _sent must stay unchanged until
    // the transfer ends. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _sent.data());
}

void HttpTransfer::OnlyCollectCertificates() {
    curl_easy_setopt(_handle, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(_handle, CURLOPT_CERTINFO, 1L);
    // A resumed TLS session would not send the certificates again.
    curl_easy_setopt(_handle, CURLOPT_SSL_SESSIONID_CACHE, 0L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYPEER, 0L);
    curl_easy_setopt(_handle, CURLOPT_SSL_VERIFYHOST, 0L);
}

std::vector<std::string> HttpTransfer::Certificates() const {
    constexpr std::string_view kLabel = "Cert:";
    curl_certinfo* chain = nullptr;
    curl_easy_getinfo(_handle, CURLINFO_CERTINFO, &chain);
    std::vector<std::string> certificates;
    for (int index = 0; chain && index < chain->num_of_certs; ++index) {
        for (const curl_slist* line = chain->certinfo[index]; line; line = line->next) {
            const std::string_view text = line->data;
            if (text.starts_with(kLabel)) certificates.emplace_back(text.substr(kLabel.size()));
        }
    }
    return certificates;
}

Task<HttpResponse> HttpTransfer::RunAsync(double timeoutSeconds) {
    _lastHeard = Clock::MonotonicSeconds();
    _pool->Add(_handle);
    _pool->Advance();
    while (true) {
        co_await Global<Network>().NextPoll();
        if (!_outcome) _pool->Advance();
        // The outcome is looked at before the clock, so an answer that came in during a stalled
        // frame wins over the time-out. With 20 seconds and the last bytes at 100, the request is
        // given up at the first poll from 120 on.
        if (_outcome) co_return TakeResponse();
        if (Clock::MonotonicSeconds() - _lastHeard >= timeoutSeconds) {
            _pool->Remove(_handle);
            co_return HttpResponse{.error = "Request timed out"};
        }
    }
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // libcurl ends the transfer on this value, so the request fails with status 0 instead of
    // delivering a truncated body.
    if (self._received.size() + count > kMaxBodySize) return CURL_WRITEFUNC_ERROR;
    self._received.append(bytes, count);
    self._lastHeard = Clock::MonotonicSeconds();
    return count;
}

std::size_t HttpTransfer::OnHeader(char*, std::size_t, std::size_t count, void* transfer) {
    static_cast<HttpTransfer*>(transfer)->_lastHeard = Clock::MonotonicSeconds();
    return count;
}

HttpResponse HttpTransfer::TakeResponse() {
    // The status stays 0 here, which is what IsNetworkError tests. An HTTP error such as 404 keeps
    // its body and gets the text "HTTP status 404".
    if (_outcome != CURLE_OK) return {.error = curl_easy_strerror(static_cast<CURLcode>(*_outcome))};
    long status = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(_received)};
    if (response.IsHttpError()) response.error = fmt::format("HTTP status {}", status);
    return response;
}

}  // namespace Engine
