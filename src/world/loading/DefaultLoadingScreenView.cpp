/*
 * Prepares a full-screen picture with optional version and player id, and supplies the alpha of
 * its canvas group to the base class's fade. PrepareStartAsync refreshes scale and texts at each
 * use, before the base class activates the object, so a view that is used again shows current
 * values.
 */
#include "world/loading/DefaultLoadingScreenView.h"

#include "app/api/Toolbox.h"
#include "engine/core/Application.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "presentation/api/ILocalizationService.h"
#include "world/api/IPlayerService.h"

namespace VEK::Pelora {

void DefaultLoadingScreenView::Describe(Type<DefaultLoadingScreenView>& type) {
    type.Base<AFadingLoadingScreenView>()
        .Field("_canvasGroup", &DefaultLoadingScreenView::_canvasGroup)
        .Field("_backgroundImage", &DefaultLoadingScreenView::_backgroundImage)
        .Field("_shouldBeCached", &DefaultLoadingScreenView::_shouldBeCached)
        .Field("_playerIdTextField", &DefaultLoadingScreenView::_playerIdTextField)
        .Field("_versionTextField", &DefaultLoadingScreenView::_versionTextField)
        .Field("_playerIdKey", &DefaultLoadingScreenView::_playerIdKey);
}

Task<> DefaultLoadingScreenView::PrepareStartAsync() {
    CoverScreen();
    if (_versionTextField) _versionTextField->SetText(Application::kVersion);
    if (_playerIdTextField) ShowPlayerId();
    return AFadingLoadingScreenView::PrepareStartAsync();
}

float DefaultLoadingScreenView::Alpha() const {
    return _canvasGroup->Alpha();
}

void DefaultLoadingScreenView::SetAlpha(float alpha) {
    _canvasGroup->SetAlpha(alpha);
}

void DefaultLoadingScreenView::CoverScreen() {
    const Vector2 image = UiRect::Of(_backgroundImage->GetSceneObject())->Size();
    const Vector2 screen = Global<Screen>().Size();
    // The screen's aspect ratio divided by the image's. A 2000 by 1000 screen and a 1600 by 1000
    // image give 2 / 1.6 = 1.25. An image without width keeps scale 1 instead of dividing by zero.
    const float scale = image.x > 0 ? screen.x / screen.y * image.y / image.x : 1;
    // Never shrinks the picture: a 1000 by 1000 screen would give 0.625, which is raised to 1.
    _backgroundImage->GetSceneObject()->SetLocalScale(Vector3(std::max(scale, 1.0f)));
}

void DefaultLoadingScreenView::ShowPlayerId() {
    const auto player = Toolbox::Get<IPlayerService>();
    // The service may be absent, and an id of 0 or less counts as unknown.
    const bool isKnown = player && player->PlayerId() > 0;
    if (isKnown) {
        const std::string id = std::to_string(player->PlayerId());
        _playerIdTextField->SetText(
            _playerIdKey ? Toolbox::Get<ILocalizationService>()->Text(_playerIdKey, FormatArguments{id}) : id);
    }
    // Switching the field off also hides a text left from an earlier use.
    _playerIdTextField->SetEnabled(isKnown);
}

}  // namespace VEK::Pelora
