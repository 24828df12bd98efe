/*
 * Shows the cover and passes taps on its full-screen button to the callback given last.
 */
#include "tutorial/screens/ScreenCoverDialog.h"

#include "engine/ui/Button.h"

namespace VEK::Pelora {

void ScreenCoverDialog::Describe(Type<ScreenCoverDialog>& type) {
    type.Base<AUiViewNew>().Field("_fullScreenButton", &ScreenCoverDialog::_fullScreenButton);
}

void ScreenCoverDialog::Show(ScreenCoverDialogProperties screenCoverDialogProperties) {
    // The button is hooked up once; otherwise each further Show would add another call per tap.
    if (!std::exchange(_isInitialized, true))
        _fullScreenButton->clicked.Add({this, &ScreenCoverDialog::OnButtonClicked});
    _onScreenTap = std::move(screenCoverDialogProperties.OnScreenTap);
    GetSceneObject()->SetActive(true);
}

Task<> ScreenCoverDialog::OnClose() {
    // A tap after closing must not reach the former caller.
    _onScreenTap = nullptr;
    return CompletedTask();
}

}  // namespace VEK::Pelora
