#pragma once

#include "app/api/AssetCallbacks.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "presentation/api/LocalizationKey.h"

namespace VEK::Pelora {

/// Fills labels from the keys at the same index, once, when it starts.
class LocalizedText : public Component, public IValidateAssetCallbackReceiver {
public:
    static void Describe(Type<LocalizedText>& type);

    bool IsAssetValid(std::string& errorEncountered) override;

private:
    void OnStarted() override;

    std::vector<Ref<Label>> _textfields;
    std::vector<Ref<LocalizationKey>> _localizationKeys;
};

/// Keeps a rectangle the size of a label's text plus a margin, within limits.
class ResizeToFitText : public Component {
public:
    static void Describe(Type<ResizeToFitText>& type);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLayoutDirty() { StartResize(); }
    void StartResize();

    Ref<Label> _sourceTextField;
    bool _matchHeight = true;
    bool _matchWidth = true;
    float _widthMargin = 50;
    float _heightMargin = 20;
    Vector2 _minLimits{100, 50};
    Vector2 _maxLimits{1000, 500};
    Ref<UiRect> _rectTransform;
};

}  // namespace VEK::Pelora
