/*
 * Builds a row of pooled tab buttons, one for each icon, and keeps track of the highlighted one.
 * Each button gets a callback that carries its index; a click goes through OnTabClick, which moves
 * the highlight before it tells the owner. Init starts with Dispose, so a strip can be refilled
 * without clearing it first.
 */
#include "dialogue/journal/JournalTabStrip.h"
#include <cmath>
#include "app/api/IPoolingService.h"
#include "app/api/Toolbox.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VEK::Pelora {
namespace {

/// Uniform in hue, saturation and value.
Color RandomColor() {
    // One unit of hue is a sixth of the colour circle, so the range is 0 to 6.
    const float hue = Random::Value() * 6;
    const float saturation = Random::Value();
    const float value = Random::Value();
    const auto channel = [&](float offset) {
        // Each channel is the same curve shifted by its offset. With hue 1 and saturation and
        // value 1, red and green come to 1 and blue to 0, which is yellow; saturation 0 gives all
        // three the plain value, a grey.
        return value * Lerp(1, Clamp01(std::abs(Repeat(hue + offset, 6) - 3) - 1), saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

}  // namespace

void JournalTabButton::Describe(Type<JournalTabButton>& type) {
    type.Field("_backgroundDefault", &JournalTabButton::_backgroundDefault)
        .Field("_backgroundActive", &JournalTabButton::_backgroundActive)
        .Field("_images", &JournalTabButton::_images)
        .Field("_active", &JournalTabButton::_active)
        .Field("_lightenStrength", &JournalTabButton::_lightenStrength);
}

void JournalTabButton::OnCreated() {
    // Reads _onClick at the time of the click, so this one subscription serves each later Init of
    // a reused button.
    GetComponent<Button>()->clicked.Add({this, [this] { _onClick(); }});
}

void JournalTabButton::Init(JournalTabButtonProperties properties) {
    SetIcon(properties.Sprite, properties.SpriteColor);
    SetBackgroundColor(properties.BackgroundColor);
    _onClick = std::move(properties.OnClick);
}

void JournalTabButton::SetIcon(const Ref<Sprite>& sprite, Color color) {
    for (const Ref<Image>& image : _images) {
        image->SetSprite(sprite);
        image->SetColor(color);
    }
}

void JournalTabButton::SetBackgroundColor(Color color) {
    _backgroundDefault->SetColor(color);
    // Moves each channel part of the way to white: at a strength of 0.25, 0.4 becomes 0.55.
    _backgroundActive->SetColor(Lerp(color, Color::White(), _lightenStrength));
}

void JournalTabStrip::Describe(Type<JournalTabStrip>& type) {
    type.Field("_template", &JournalTabStrip::_template)
        .Field("_colors", &JournalTabStrip::_colors)
        .Field("_holder", &JournalTabStrip::_holder);
}

void JournalTabStrip::Init(const std::vector<JournalTabIcon>& icons, Callback<void(int)> onClick, int activeIndex) {
    Dispose();
    _onClick = std::move(onClick);
    for (int index = 0; index < std::ssize(icons); ++index) {
        const Ref<JournalTabButton> button = Toolbox::Get<IPoolingService>()->GetOrCreateObject(_template, _holder);
        // Tabs beyond the configured colours get a random one: with four colours, the fifth tab
        // does.
        button->Init({.BackgroundColor = index < std::ssize(_colors) ? _colors[index] : RandomColor(),
                      .Sprite = icons[index].Icon,
                      .SpriteColor = icons[index].Color,
                      .OnClick = {this, [this, index] { OnTabClick(index); }}});
        _buttons.push_back(button);
    }
    Highlight(activeIndex);
}

void JournalTabStrip::Init(const std::vector<Ref<Sprite>>& icons, Callback<void(int)> onClick, int activeIndex) {
    std::vector<JournalTabIcon> white;
    white.reserve(icons.size());
    for (const Ref<Sprite>& icon : icons) white.push_back({icon});
    Init(white, std::move(onClick), activeIndex);
}

void JournalTabStrip::Dispose() {
    for (const Ref<JournalTabButton>& button : std::exchange(_buttons, {})) {
        // Drops the callback before the button returns to the pool, so that it no longer points to
        // this strip's owner.
        button->Dispose();
        Toolbox::Get<IPoolingService>()->RecycleObject(_template, button);
    }
}

void JournalTabStrip::Highlight(int activeIndex) {
    // An index that matches no tab, such as kInvalid, leaves them all unlit.
    _activeIndex = activeIndex;
    for (int index = 0; index < std::ssize(_buttons); ++index) _buttons[index]->SetTabActive(index == activeIndex);
}

void JournalTabStrip::OnTabClick(int index) {
    if (index == _activeIndex) return;
    // The highlight moves first, so the owner's callback finds the strip already up to date.
    Highlight(index);
    _onClick(index);
}

}  // namespace VEK::Pelora
