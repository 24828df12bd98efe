/*
 * Draws random bytes from OpenSSL and makes UUIDs and the installation's identifier from them.
 * SecureRandomBytes throws when the generator fails, so neither is ever built from unfilled bytes.
 */
#include "engine/system/Identity.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/system/DataFile.h"

namespace Engine {
namespace {

constexpr std::size_t kIdentifierBytes = 16;

struct Installation {
    Installation() {
        DataFile file("device-id");
        const bool isKnown = file.Load([this](const std::string& text) {
            identifier = Trim(text);
            // Each byte makes two hexadecimal digits, so 32 characters are expected.
            if (identifier.size() != 2 * kIdentifierBytes) throw std::runtime_error("it holds no identifier");
        });
        if (isKnown) return;
        identifier = ToHex(SecureRandomBytes(kIdentifierBytes));
        file.Store(identifier);
    }

    std::string identifier;
};

}  // namespace

std::string SecureRandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("The system has no random numbers to give");
    }
    return bytes;
}

std::string NewUuid() {
    std::string bytes = SecureRandomBytes(16);
    // The upper half of the byte becomes 4 and the lower half stays random: 0xAB turns into 0x4B.
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // variant
    // Inserted from the back, so that each hyphen leaves the earlier positions unmoved.
    return ToHex(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

std::string DeviceIdentifier() {
    return Global<Installation>().identifier;
}

}  // namespace Engine
