#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/network/Http.h"

struct curl_slist;

namespace Engine {

/// One request on libcurl. All of them share a pool of connections. Used through Http.h and Certificate.h.
class HttpTransfer : public Object {
public:
    explicit HttpTransfer(const std::string& url);
    ~HttpTransfer() override;

    void Post(std::string body, const std::string& contentType);

    /// Ends after the TLS handshake and accepts any certificate, on a connection that carries nothing and is not
    /// reused.
    void OnlyCollectCertificates();
    /// In PEM form, the server's own first.
    std::vector<std::string> Certificates() const;

    Task<HttpResponse> RunAsync(double timeoutSeconds);

private:
    class Pool;

    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* transfer);
    static std::size_t OnHeader(char*, std::size_t, std::size_t count, void* transfer);
    HttpResponse TakeResponse();

    std::shared_ptr<Pool> _pool;
    void* _handle;
    curl_slist* _headers = nullptr;
    std::string _sent;
    std::string _received;
    double _lastHeard = 0;
    /// libcurl's code, once it has ended.
    std::optional<int> _outcome;
};

}  // namespace Engine
