#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Task.h"

namespace Engine {

/// What identifies an X.509 certificate.
struct Certificate {
    /// From the bytes of a PEM or DER file. Throws std::invalid_argument.
    static Certificate Parse(std::string_view bytes);

    /// The SHA-1 digest, as 40 upper-case hexadecimal digits.
    std::string thumbprint;
    /// Distinguished names: "CN=Example Root,O=Example".
    std::string subject;
    std::string issuer;
};

/// The chain that an https server presents, its own certificate first, whether it is trusted or not. Nothing is sent
/// after the handshake, and no other connection is affected. Fails with NetworkError.
Task<std::vector<Certificate>> FetchCertificateChainAsync(std::string url);

}  // namespace Engine
