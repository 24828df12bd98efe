#pragma once

#include <string>
#include "app/api/Pelora.h"
#include "engine/core/Ref.h"
#include "presentation/api/LocalizationKey.h"

namespace Engine {
class UiRect;
}  // namespace Engine

namespace VEK::Pelora {

/// A UI element that has a tooltip.
class ITooltipController : public Interface {
public:
    virtual const std::string& Text() const = 0;
    virtual Ref<UiRect> RectTransform() const = 0;
    virtual bool IsPointerUp() const = 0;
    /// Without a key the text stays as it is.
    virtual void SetText(const Ref<LocalizationKey>& localizationKey) = 0;
    virtual void SetText(std::string text) = 0;
};

/// Shows one tooltip at a time.
class ITooltipService : public Interface {
public:
    virtual void ShowTooltip(Ref<ITooltipController> controller) = 0;
    /// Fades the tooltip out if it is that controller's.
    virtual void HideTooltip(Ref<ITooltipController> controller) = 0;
};

}  // namespace VEK::Pelora
