/*
 * A UI component that receives pointer events and is itself the controller that the tooltip
 * service works with. The service reads the text, rectangle and pointer state back through the
 * interface.
 */
#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiComponent.h"
#include "presentation/api/ITooltipService.h"

namespace VEK::Pelora {

/// Opens a tooltip when its rectangle is pressed.
class TooltipController : public UiComponent, public IPointerHandler, public ITooltipController {
public:
    static void Describe(Type<TooltipController>& type);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// Hides its tooltip.
    void Dispose();

    const std::string& Text() const override { return _text; }
    Ref<UiRect> RectTransform() const override { return GetRect(); }
    bool IsPointerUp() const override { return _isPointerUp; }
    void SetText(const Ref<LocalizationKey>& localizationKey) override;
    // Replaces only the text; the localization key field keeps its value.
    void SetText(std::string text) override { _text = std::move(text); }

private:
    void OnCreated() override;
    // A disabled element must not leave its tooltip on screen.
    void OnDisabled() override { Dispose(); }

    Ref<LocalizationKey> _localizationKey;

    std::string _text;
    bool _isPointerUp = false;
    Ref<ITooltipService> _tooltipService;
};

}  // namespace VEK::Pelora
