#include "engine/system/Secrets.h"

#include <openssl/evp.h>

#include <charconv>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/DataFile.h"
#include "engine/system/Identity.h"
#include "engine/system/Preferences.h"

namespace Engine {
namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

std::string PreferenceKey(const std::string& name) {
    return "secret:" + name;
}

std::string FromHex(const std::string& digits) {
    std::string bytes;
    for (std::size_t index = 0; index + 1 < digits.size(); index += 2) {
        unsigned char byte = 0;
        std::from_chars(&digits[index], &digits[index] + 2, byte, 16);
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

const unsigned char* Bytes(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Works on `text` in place. Encrypting writes `tag`, and decrypting checks it. The tag also covers the name, so one
/// secret cannot pass for another.
bool Cipher(Direction direction, const std::string& key, const std::string& nonce, const std::string& name,
            std::string& text, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    const bool encrypts = direction == Direction::Encrypt;
    auto* data = reinterpret_cast<unsigned char*>(text.data());
    int length = 0;
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(context, nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1 &&
           EVP_CipherUpdate(context, data, &length, data, static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(context, data + length, &length) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

}  // namespace

Secrets::Secrets() {
    DataFile file("secrets.key");
    const bool isKnown = file.Load([this](const std::string& bytes) {
        if (bytes.size() != kKeySize) throw std::runtime_error("it holds no key");
        _key = bytes;
    });
    if (isKnown) return;
    _key = SecureRandomBytes(kKeySize);
    file.Store(_key);
}

void Secrets::Set(const std::string& name, const std::string& text) {
    const std::string nonce = SecureRandomBytes(kNonceSize);
    std::string sealed = text;
    std::string tag(kTagSize, '\0');
    if (!Cipher(Direction::Encrypt, _key, nonce, name, sealed, tag)) throw std::runtime_error("Cannot encrypt " + name);
    Global<Preferences>().SetText(PreferenceKey(name), ToHex(nonce + tag + sealed));
}

std::optional<std::string> Secrets::Get(const std::string& name) const {
    if (!Global<Preferences>().Has(PreferenceKey(name))) return std::nullopt;
    const std::string stored = FromHex(Global<Preferences>().GetText(PreferenceKey(name)));
    if (stored.size() >= kNonceSize + kTagSize) {
        std::string tag = stored.substr(kNonceSize, kTagSize);
        std::string text = stored.substr(kNonceSize + kTagSize);
        if (Cipher(Direction::Decrypt, _key, stored.substr(0, kNonceSize), name, text, tag)) return text;
    }
    LogWarning("The stored secret " + name + " cannot be decrypted");
    return std::nullopt;
}

void Secrets::Remove(const std::string& name) {
    Global<Preferences>().Remove(PreferenceKey(name));
}

}  // namespace Engine
