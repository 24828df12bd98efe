/*
 * Splits a ws or wss URL into the parts a connection needs, using libcurl's URL parser, and puts
 * host and port together again for the handshake. The host is kept without the brackets of an IPv6
 * address, and Authority adds them back.
 */
#include "engine/network/WebSocketUrl.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

std::uint16_t DefaultPort(bool isSecure) {
    return isSecure ? 443 : 80;
}

std::string ReadPiece(CURLU* url, CURLUPart piece) {
    char* text = nullptr;
    // A part that the URL does not have counts as empty.
    if (curl_url_get(url, piece, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, curl_free);
    return text;
}

}  // namespace

WebSocketUrl WebSocketUrl::Parse(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // The flag lets libcurl parse schemes it cannot transfer itself; the check below admits just
    // ws and wss.
    if (const CURLUcode error = curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME)) {
        throw std::invalid_argument(fmt::format("Invalid URL \"{}\": {}", text, curl_url_strerror(error)));
    }
    const std::string scheme = ReadPiece(parsed.get(), CURLUPART_SCHEME);
    if (scheme != "ws" && scheme != "wss") {
        throw std::invalid_argument(fmt::format("Invalid URL \"{}\": the scheme must be ws or wss", text));
    }

    WebSocketUrl url;
    url.isSecure = scheme == "wss";
    url.host = ReadPiece(parsed.get(), CURLUPART_HOST);
    if (url.host.starts_with('[')) url.host = url.host.substr(1, url.host.size() - 2);
    const std::string port = ReadPiece(parsed.get(), CURLUPART_PORT);
    url.port = port.empty() ? DefaultPort(url.isSecure) : static_cast<std::uint16_t>(std::stoi(port));
    // libcurl gives "/" when the URL has no path, so the target is not empty.
    url.target = ReadPiece(parsed.get(), CURLUPART_PATH);
    if (const std::string query = ReadPiece(parsed.get(), CURLUPART_QUERY); !query.empty()) url.target += "?" + query;
    return url;
}

std::string WebSocketUrl::Authority() const {
    // A colon marks an IPv6 address: "::1" with port 8443 gives "[::1]:8443", and with wss on 443
    // just "[::1]".
    const std::string name = host.find(':') == std::string::npos ? host : "[" + host + "]";
    return port == DefaultPort(isSecure) ? name : fmt::format("{}:{}", name, port);
}

}  // namespace Engine
