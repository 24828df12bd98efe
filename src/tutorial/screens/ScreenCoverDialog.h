#pragma once

#include "engine/core/Callback.h"
#include "presentation/api/AUiViewNew.h"

namespace Engine {
class Button;
}

namespace VEK::Pelora {

struct ScreenCoverDialogProperties {
    /// Without one, taps are swallowed.
    Callback<> OnScreenTap;
};

/// Covers the whole screen and takes every tap.
class ScreenCoverDialog : public AUiViewNew {
public:
    static void Describe(Type<ScreenCoverDialog>& type);

    /// On a cover that is shown already, it only replaces the callback.
    void Show(ScreenCoverDialogProperties screenCoverDialogProperties);
    Task<> OnClose() override;

private:
    void OnButtonClicked() const { _onScreenTap(); }

    Ref<Button> _fullScreenButton;
    bool _isInitialized = false;
    Callback<> _onScreenTap;
};

}  // namespace VEK::Pelora
