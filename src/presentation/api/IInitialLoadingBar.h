#pragma once

#include <string>
#include "app/api/Pelora.h"
#include "engine/core/Object.h"

namespace VEK::Pelora {

/// The start-up progress display, on the object tagged "LoadingBar".
class IInitialLoadingBar : public Interface {
public:
    virtual void SetProgress(float progress) = 0;
    virtual void SetProgressDescription(const std::string& description) = 0;
};

}  // namespace VEK::Pelora
