/*
 * Plays the server side of a connection on the loopback interface, plain or under TLS, and lends
 * the tests a fixture that runs client and server in one thread. The sockets do not block: Poll
 * takes in what has arrived and returns, so neither side can hold up the other. Until and Pass
 * alternate the two sides, Until with the clock at rest and Pass while moving it on. UseTls builds
 * a fresh authority and server certificate in memory, and Trust hands that authority to the client
 * through a file.
 */
#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>

#include "engine/assets/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/network/Network.h"

namespace Engine {
namespace {

// Without an issuer the certificate names itself as one, which is why the subject is set before
// the issuer. Both kinds are signed with the key passed in, so an issuer must have been made with
// the same key. Signing comes last because it covers the fields set before it. The caller frees
// the result.
X509* Issue(const char* name, EVP_PKEY* key, X509* issuer, int extension, const std::string& value) {
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), issuer ? 2 : 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(issuer ? issuer : certificate));
    X509_EXTENSION* added = X509V3_EXT_conf_nid(nullptr, nullptr, extension, value.c_str());
    X509_add_ext(certificate, added, -1);
    // X509_add_ext stores a copy, so the extension made here still has to be freed.
    X509_EXTENSION_free(added);
    X509_sign(certificate, key, EVP_sha256());
    return certificate;
}

}  // namespace

LoopbackPeer::LoopbackPeer() : _listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    // Writing to a connection that the other side has closed would otherwise end the whole test
    // process by a signal instead of returning an error.
    std::signal(SIGPIPE, SIG_IGN);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(_listener, 4);
    // The port was left at 0 for the system to choose a free one, so it has to be read back.
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer() {
    HangUp();
    StopListening();
    SSL_CTX_free(_context);
}

std::string LoopbackPeer::UseTls(const std::string& subjectAlternativeName) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* root = Issue("Test Root", key, nullptr, NID_basic_constraints, "critical,CA:TRUE");
    X509* leaf = Issue("Test Server", key, root, NID_subject_alt_name, subjectAlternativeName);
    // Connections take their TLS state from the context when Poll accepts them, so a new context
    // affects later connections and not the current one.
    SSL_CTX_free(_context);
    _context = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(_context, leaf);
    SSL_CTX_use_PrivateKey(_context, key);
    SSL_CTX_add1_chain_cert(_context, root);

    BIO* buffer = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(buffer, root);
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer, &text);
    // The text belongs to the buffer and must be copied before BIO_free.
    const std::string pem(text, text + size);
    BIO_free(buffer);
    X509_free(leaf);
    X509_free(root);
    EVP_PKEY_free(key);
    return pem;
}

std::string LoopbackPeer::Url(const std::string& scheme, const std::string& path) const {
    return scheme + "://127.0.0.1:" + std::to_string(_port) + path;
}

void LoopbackPeer::Poll() {
    if (const int accepted = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK); accepted >= 0) {
        // A new connection replaces the current one, and unread bytes of the old one are dropped
        // with it.
        HangUp();
        _connection = accepted;
        const int yes = 1;
        setsockopt(_connection, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        if (_context) {
            _tls = SSL_new(_context);
            SSL_set_fd(_tls, _connection);
            // No handshake is made here; the SSL_read calls below carry it forward, poll by poll.
            SSL_set_accept_state(_tls);
        }
    }
    char bytes[4096];
    for (long size = 0;
         (size = _tls ? SSL_read(_tls, bytes, sizeof bytes) : read(_connection, bytes, sizeof bytes)) > 0;) {
        received.append(bytes, bytes + size);
    }
    // OpenSSL keeps its errors per thread. One left over from a read without data could be taken
    // by another connection in this thread for its own.
    ERR_clear_error();
}

void LoopbackPeer::Send(const std::string& bytes) {
    // A write that takes just a part of the bytes fails the test, as nothing here sends the rest.
    EXPECT_EQ(_tls ? SSL_write(_tls, bytes.data(), static_cast<int>(bytes.size()))
                   : write(_connection, bytes.data(), bytes.size()),
              std::ssize(bytes));
}

void LoopbackPeer::HangUp() {
    // There is no SSL_shutdown before this, so the other side sees the TCP connection end without
    // a TLS goodbye.
    SSL_free(std::exchange(_tls, nullptr));
    if (_connection >= 0) close(std::exchange(_connection, -1));
    received.clear();
}

void LoopbackPeer::Reset() {
    // With a linger time of 0, close sends a reset instead of an orderly end. The option has to be
    // set before HangUp closes the socket.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(_connection, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    HangUp();
}

void LoopbackPeer::StopListening() {
    if (_listener >= 0) close(std::exchange(_listener, -1));
}

void NetworkTest::SetUp() {
    Clock::UseManual(0);
}

void NetworkTest::TearDown() {
    // This runs before the fixture's members are destroyed, so the globals go while the folder and
    // the peer still exist.
    DestroyGlobals();
}

bool NetworkTest::Until(const std::function<bool()>& condition) {
    // The first 11 rounds run without a pause and later ones sleep a millisecond, which gives up
    // after some five seconds of real time. A condition that held is asked once more for the
    // result, so it must still hold then.
    for (int round = 0; round < 5000 && !condition(); ++round) {
        Global<Network>().Poll();
        AssetStore::Get().DeliverLoads();
        peer.Poll();
        if (round > 10) usleep(1000);
    }
    return condition();
}

void NetworkTest::Pass(double seconds) {
    // Starting half a step in keeps rounding errors from adding or losing a step: Pass(1) counts
    // 0.05 to 0.95 and makes ten.
    for (double passed = 0.05; passed < seconds; passed += 0.1) {
        Clock::Advance(0.1);
        Global<Network>().Poll();
        peer.Poll();
    }
}

std::string NetworkTest::AwaitRequest() {
    EXPECT_TRUE(Until([this] { return peer.received.find("\r\n\r\n") != std::string::npos; }));
    return std::exchange(peer.received, {});
}

void NetworkTest::Trust(const std::string& authority) {
    WriteFileAtomically(folder.Path("trusted.pem"), authority);
    Global<Network>().trustedCertificatesFile = folder.Path("trusted.pem");
}

}  // namespace Engine
