/*
 * Declares the tooltip service and the state of the single tooltip it can show. That state is
 * filled when a tooltip is shown and is used by the update callback until the tooltip is disposed.
 */
#pragma once

#include "app/api/IUpdateService.h"
#include "engine/core/Task.h"
#include "engine/scene/DataAsset.h"
#include "presentation/api/ITooltipService.h"

namespace VEK::Pelora {

class Tooltip;

class TooltipService : public DataAsset, public ITooltipService, public IUpdateCallback {
public:
    /// How far, squared, the element may move before its tooltip closes.
    static constexpr float kHideSqrDistance = 0.001f;

    static void Describe(Type<TooltipService>& type);

    // The task is not kept, so the caller goes on before the template has loaded.
    void ShowTooltip(Ref<ITooltipController> controller) override { ShowAsync(std::move(controller)); }
    void HideTooltip(Ref<ITooltipController> controller) override;
    void OnUpdate(float deltaTime) override;

private:
    Task<> InitializeAsync();
    Task<> ShowAsync(Ref<ITooltipController> controller);
    void DisposeTooltip();

    std::string _tooltipTemplateGuid;
    float _showDuration = 3;

    Ref<Tooltip> _tooltipTemplate;
    Ref<Tooltip> _tooltip;
    // Compared with ITimeService::Time.
    float _hideTime = 0;
    Vector3 _positionStart;
    // Set together with _tooltip and cleared by DisposeTooltip; the update call is registered for
    // as long as it is held.
    Ref<ITooltipController> _controller;
    bool _isFadingOut = false;
};

}  // namespace VEK::Pelora
