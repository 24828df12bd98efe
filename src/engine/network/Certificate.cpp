/*
 * Reads X.509 certificates with OpenSSL and reduces them to a thumbprint and two names. The chain
 * fetch runs a transfer that only collects certificates, then parses each one in the order
 * collected.
 */
#include "engine/network/Certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <array>
#include <memory>

#include "engine/core/Strings.h"
#include "engine/network/HttpTransfer.h"
#include "engine/network/Network.h"

namespace Engine {
namespace {

using Buffer = std::unique_ptr<BIO, decltype(&BIO_free)>;

std::string ToText(const X509_NAME* name) {
    const Buffer buffer(BIO_new(BIO_s_mem()), BIO_free);
    // Without the mask, bytes above 127 would be escaped, and "é" in UTF-8 would read "\C3\A9".
    X509_NAME_print_ex(buffer.get(), name, 0, XN_FLAG_RFC2253 & ~ASN1_STRFLGS_ESC_MSB);
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    // The text belongs to the buffer and has no terminating zero, so it is copied by size before
    // the buffer is freed.
    return {text, text + size};
}

}  // namespace

Certificate Certificate::Parse(std::string_view bytes) {
    const Buffer buffer(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())), BIO_free);
    const bool isPem = bytes.find("-----BEGIN") != std::string_view::npos;
    const std::unique_ptr<X509, decltype(&X509_free)> parsed(
        isPem ? PEM_read_bio_X509(buffer.get(), nullptr, nullptr, nullptr) : d2i_X509_bio(buffer.get(), nullptr),
        X509_free);
    // OpenSSL's error queue belongs to the thread. Entries left by a failed parse could be
    // mistaken for errors of a later, unrelated call.
    ERR_clear_error();
    if (!parsed) throw std::invalid_argument("Not a certificate in PEM or DER form");

    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    X509_digest(parsed.get(), EVP_sha1(), digest.data(), nullptr);
    return {ToUpperAscii(ToHex(std::string(digest.begin(), digest.end()))), ToText(X509_get_subject_name(parsed.get())),
            ToText(X509_get_issuer_name(parsed.get()))};
}

Task<std::vector<Certificate>> FetchCertificateChainAsync(std::string url) {
    const auto transfer = MakeOwned<HttpTransfer>(url);
    transfer->OnlyCollectCertificates();
    // The transfer stays in a local variable because its certificates are read after the run.
    const HttpResponse response = co_await transfer->RunAsync(kHttpTimeoutSeconds);
    if (response.Failed()) throw NetworkError(response.error);
    std::vector<Certificate> chain;
    for (const std::string& text : transfer->Certificates()) chain.push_back(Certificate::Parse(text));
    co_return chain;
}

}  // namespace Engine
