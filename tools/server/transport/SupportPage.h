#pragma once

#include "server/transport/Listener.h"

namespace VEK::Pelora::LocalServer {

/// The help page that the sample's "Help and support" leads to, in English or ("de") German. A real game names its
/// own address in its texts.
HttpAnswer SupportPage(std::string_view language);

}  // namespace VEK::Pelora::LocalServer
