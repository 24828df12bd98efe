#pragma once

#include "dialogue/journal/AJournalView.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Image;
}  // namespace Engine

namespace VEK::Pelora {

struct JournalTabButtonProperties {
    Color BackgroundColor;
    Ref<Engine::Sprite> Sprite;
    Color SpriteColor;
    Callback<> OnClick;
};

/// One tab. Its object also has a button.
class JournalTabButton : public Component {
public:
    static void Describe(Type<JournalTabButton>& type);

    void Init(JournalTabButtonProperties properties);
    void SetTabActive(bool value) { _active->SetActive(value); }
    void SetIcon(const Ref<Sprite>& sprite, Color color);
    void SetBackgroundColor(Color color);
    void Dispose() { _onClick = nullptr; }

private:
    void OnCreated() override;

    Ref<Graphic> _backgroundDefault;
    Ref<Graphic> _backgroundActive;
    std::vector<Ref<Image>> _images;
    Ref<SceneObject> _active;
    float _lightenStrength = 0.25f;

    Callback<> _onClick;
};

/// A row of pooled tabs, of which at most one is highlighted.
class JournalTabStrip : public Component {
public:
    static constexpr int kInvalid = -1;

    static void Describe(Type<JournalTabStrip>& type);

    /// `onClick` hears of taps on tabs that were not highlighted.
    void Init(const std::vector<JournalTabIcon>& icons, Callback<void(int)> onClick, int activeIndex);
    void Init(const std::vector<Ref<Sprite>>& icons, Callback<void(int)> onClick, int activeIndex);
    void Dispose();

private:
    void Highlight(int activeIndex);
    void OnTabClick(int index);

    Ref<JournalTabButton> _template;
    std::vector<Color> _colors;
    Ref<SceneObject> _holder;

    std::vector<Ref<JournalTabButton>> _buttons;
    Callback<void(int)> _onClick;
    int _activeIndex = kInvalid;
};

}  // namespace VEK::Pelora
