/*
 * Seals named texts with AES-256-GCM under one key and keeps them as hex among the preferences.
 * The constructor loads the key or makes a new one, which reaches the disk only through StoreKey,
 * called by the preferences' flush before they store themselves. Set and Get must agree on one
 * layout: nonce, tag, then encrypted text. When a secret does not open, or an account is about to
 * be forgotten, KeepStored copies the preferences and any key worth keeping into a new folder.
 */
#include "engine/system/Secrets.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/system/Identity.h"
#include "engine/system/Preferences.h"
#include "engine/system/StorageNotices.h"

namespace Engine {
namespace {

constexpr std::size_t kKeySize = 32;
// Twelve bytes is the nonce length GCM uses in OpenSSL unless told otherwise, so Cipher sets none.
// Nonce and tag put 28 bytes before the text: a 5-byte secret is stored as 33 bytes, or 66 hex
// digits.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum class Direction { Decrypt, Encrypt };

// The preferences recognise secrets by this prefix and store the key first when they find one.
// Cipher gets the bare name, without the prefix.
std::string PreferenceKey(const std::string& name) {
    return std::string(Secrets::kPrefix) + name;
}

std::string FileName(const DataFile& file) {
    return std::filesystem::path(file.Path()).filename();
}

// Reports no error: an odd last digit is dropped, and a pair that is not hex, such as "zz", gives
// a zero byte. Damage of that kind is left for the tag check in Cipher to find.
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
    // The order matters. The name goes in first with no output buffer, which makes it
    // authenticated but not encrypted. When decrypting, the expected tag must be set before the
    // final step, which compares it; when encrypting, the tag exists only after that step. GCM
    // keeps the length of the text, so it can be overwritten in place. On false, the text may
    // already hold unverified output and must be discarded.
    return EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce), encrypts) == 1 &&
           EVP_CipherUpdate(context, nullptr, &length, Bytes(name), static_cast<int>(name.size())) == 1 &&
           EVP_CipherUpdate(context, data, &length, data, static_cast<int>(text.size())) == 1 &&
           (encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1) &&
           EVP_CipherFinal_ex(context, data + length, &length) == 1 &&
           (!encrypts || EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
}

}  // namespace

Secrets::Secrets() {
    if (const std::string problem = _keyFile.ReadProblem(); !problem.empty()) {
        throw std::runtime_error(
            fmt::format("Cannot read {}, the key of the stored secrets: {}. Put the key back there as a "
                        "file that this user may read, then start again.",
                        _keyFile.Path(), problem));
    }
    _isKeyStored = _keyFile.Load([this](const std::string& bytes) {
        // Noted before the size check, so that a key of the wrong size can still be kept aside and
        // be reported as damaged rather than missing.
        _foundKey = bytes;
        if (bytes.size() != kKeySize) throw std::runtime_error("it holds no key");
        _key = bytes;
    });
    // This key lives only in memory until StoreKey writes it. Secrets sealed with an earlier key
    // will not open with it.
    if (!_isKeyStored) _key = SecureRandomBytes(kKeySize);
}

void Secrets::Set(const std::string& name, const std::string& text) {
    // Each call needs a fresh nonce, even for the same name and text: repeating one under the same
    // key breaks GCM's protection.
    const std::string nonce = SecureRandomBytes(kNonceSize);
    std::string sealed = text;
    std::string tag(kTagSize, '\0');
    if (!Cipher(Direction::Encrypt, _key, nonce, name, sealed, tag)) throw std::runtime_error("Cannot encrypt " + name);
    _hasSealed = true;
    Global<Preferences>().SetText(PreferenceKey(name), ToHex(nonce + tag + sealed));
}

std::optional<std::string> Secrets::Get(const std::string& name) {
    // Only an absent key counts as no secret. An entry of another type reads as an empty text
    // below, fails the size check and is handled as undecryptable.
    if (!Global<Preferences>().Has(PreferenceKey(name))) return std::nullopt;
    const std::string stored = FromHex(Global<Preferences>().GetText(PreferenceKey(name)));
    // Exactly 28 bytes is a valid size and stands for an empty secret; anything shorter cannot
    // hold the nonce and tag.
    if (stored.size() >= kNonceSize + kTagSize) {
        std::string tag = stored.substr(kNonceSize, kTagSize);
        std::string text = stored.substr(kNonceSize + kTagSize);
        if (Cipher(Direction::Decrypt, _key, stored.substr(0, kNonceSize), name, text, tag)) return text;
    }
    if (!_keptIn) {
        // Set even when keeping fails, as an empty path, so the copy and the warning are tried
        // once per run. Later failures just return nothing.
        _keptIn = KeepStored();
        LogWarning(Undecryptable(name, *_keptIn));
        if (!_keptIn->empty()) {
            const std::string cause = _foundKey && _isKeyStored ? name + " cannot be decrypted with " + _keyFile.Path()
                                      : _foundKey               ? _keyFile.Path() + " is damaged"
                                                                : _keyFile.Path() + " is missing";
            Global<StorageNotices>().Add({StorageNotice::Kind::AccountKeptAside, *_keptIn, cause});
        }
    }
    return std::nullopt;
}

bool Secrets::KeepBeforeForgetting() {
    const std::string& data = Application::Get().dataFolder;
    if (data.empty()) return true;  // nothing is stored to be lost
    // Makes a new copy on each call, whether or not Get has already kept one. Nothing is removed
    // here: the caller may forget the account only after true.
    const std::string keptIn = KeepStored();
    if (keptIn.empty()) {
        LogWarning(
            fmt::format("The stored account cannot be kept aside in {}, so it is not forgotten; make room "
                        "there and try again",
                        data));
        Global<StorageNotices>().Add(
            {StorageNotice::Kind::AccountNotForgotten, data, "the account cannot be kept aside"});
        return false;
    }
    LogWarning(
        fmt::format("The stored account is forgotten, as asked; it is kept in {0}. To bring it back, end the "
                    "game and copy {2} and {3} from {0} into {1}, replacing the ones there.",
                    keptIn, data, FileName(Global<Preferences>().File()), FileName(_keyFile)));
    Global<StorageNotices>().Add({StorageNotice::Kind::AccountKeptAside, keptIn, "the account was forgotten"});
    return true;
}

bool Secrets::StoreKey(std::string* problem) {
    // True also means there was nothing to do. The flush stores the preferences only after true,
    // so encrypted texts do not reach the disk ahead of their key.
    if (_isKeyStored || !_hasSealed) return true;
    _isKeyStored = _keyFile.Store(_key, problem);
    if (!_isKeyStored && problem && problem->empty()) *problem = "there is no data folder";
    return _isKeyStored;
}

void Secrets::Remove(const std::string& name) {
    // Drops only the encrypted entry, and from the file only at the next flush; the key stays for
    // other secrets.
    Global<Preferences>().Remove(PreferenceKey(name));
}

std::string Secrets::KeepStored() const {
    const std::string& data = Application::Get().dataFolder;
    if (data.empty()) return {};
    const Preferences& preferences = Global<Preferences>();
    std::string folder = data + "/kept-preferences";
    try {
        // A folder of its own each time, so that a second loss never overwrites what the first one kept.
        for (int number = 2; mkdir(folder.c_str(), 0700) != 0; ++number) {
            // Only a taken name leads to another try: if kept-preferences and kept-preferences-2
            // exist, the third mkdir makes kept-preferences-3. Any other error would repeat
            // without end, so it goes to the catch below.
            if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), "Cannot make " + folder);
            folder = fmt::format("{}/kept-preferences-{}", data, number);
        }
        // Takes the entries from memory, so changes not flushed yet are in the copy too.
        WriteFileAtomically(folder + "/" + FileName(preferences.File()), preferences.Text(), FileAccess::OwnerOnly);
        // The bytes found at the start come first, even damaged ones. Otherwise the current key is
        // kept if it has been stored; a new key that was never written is left out.
        const std::optional<std::string> key = _foundKey      ? _foundKey
                                               : _isKeyStored ? std::optional(_key)
                                                              : std::nullopt;
        if (key) WriteFileAtomically(folder + "/" + FileName(_keyFile), *key, FileAccess::OwnerOnly);
        return folder;
    } catch (const std::exception& error) {
        LogError(fmt::format("The stored preferences cannot be kept aside: {}", error.what()));
        return {};
    }
}

std::string Secrets::Undecryptable(const std::string& name, const std::string& keptIn) const {
    const std::string& data = Application::Get().dataFolder;
    const std::string preferences = FileName(Global<Preferences>().File());
    const std::string key = FileName(_keyFile);
    const bool isKeyWhole = _foundKey && _isKeyStored;
    std::string text = "The stored secret " + name + " cannot be decrypted";
    if (!isKeyWhole) text += fmt::format(": its key {} is {}", _keyFile.Path(), _foundKey ? "damaged" : "missing");
    text += ", so the game goes on without it.";
    if (keptIn.empty()) return text;
    // With a whole key, either the key file was replaced by another valid one or the entry itself
    // is damaged. The code cannot tell which, so the message covers both.
    if (isKeyWhole) {
        return text + fmt::format(
                          " The preferences and the key as they were are kept in {0}. To bring them back, end "
                          "the game, copy {2} from {0} into {1}, replacing the one there, and put the earlier {3} "
                          "beside it, if {3} was replaced; if it was not, the stored secret itself is damaged and "
                          "cannot be brought back.",
                          keptIn, data, preferences, key);
    }
    // A damaged key was copied along with the preferences, while a missing one could not be, so
    // the wording of {4} and {5} follows _foundKey.
    return text + fmt::format(
                      " The preferences {4} kept in {0}. To bring them back, end the game, copy {2} from {0} "
                      "into {1}, replacing the one there, and put {5} beside it.",
                      keptIn, data, preferences, key, _foundKey ? "and the damaged key are" : "as they were are",
                      _foundKey ? "an undamaged copy of " + key : "the lost " + key);
}

}  // namespace Engine
