#pragma once

#include "presentation/api/APlainView.h"

namespace VEK::Pelora {

/// Shown while requests wait for a reconnect.
class SpinnerDialog : public APlainView {};

}  // namespace VEK::Pelora
