#pragma once

#include "presentation/api/LocalizationKey.h"
#include "world/loading/AFadingLoadingScreenView.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace VEK::Pelora {

/// A picture that covers the screen, with the player's id and the client's version.
class DefaultLoadingScreenView : public AFadingLoadingScreenView {
public:
    static void Describe(Type<DefaultLoadingScreenView>& type);

    Task<> PrepareStartAsync() override;
    bool ShouldBeCached() const override { return _shouldBeCached; }

private:
    float Alpha() const override;
    void SetAlpha(float alpha) override;
    void CoverScreen();
    void ShowPlayerId();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _backgroundImage;
    bool _shouldBeCached = false;
    // Both are optional.
    Ref<Label> _playerIdTextField;
    Ref<Label> _versionTextField;
    /// Says what the player id is, which support asks for; the bare number without it.
    Ref<LocalizationKey> _playerIdKey;
};

}  // namespace VEK::Pelora
