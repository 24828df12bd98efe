#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Theme.h"

namespace Engine {

class TextStyle;

/// UTF-8 rich text (see `RichText`). It wraps at its rectangle, and is drawn smaller when it would not fit; its
/// measurements are those of the full size, and are right at once.
class Label : public Graphic, public IMeasurable {
public:
    static void Describe(Type<Label>& type);

    Label() : Graphic(Theme::kInk, false) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// For a text that may be absent, which shows as empty.
    template <std::same_as<std::optional<std::string>> Optional>
    void SetText(const Optional& text) {
        SetText(text.value_or(""));
    }
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    const Ref<TextStyle>& Style() const { return _style; }
    void SetStyle(Ref<TextStyle> style);
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    void SetRichText(bool isRichText);
    /// Off for a text that is scrolled rather than fitted, which keeps its size whatever it holds.
    void SetShrinks(bool shrinks);

    /// The bounds of the text as it is wrapped now.
    Vector2 RenderedSize() const;
    float PreferredHeight() const { return RenderedSize().y; }
    /// The size that another text would have in this label.
    Vector2 PreferredSize(std::string_view text, float maxWidth = TextLayout::kUnlimited) const;
    /// Whether another text would be shown whole in its rectangle as it is now, at the smallest size that the label
    /// may draw it in. `growsTaller` is for a rectangle that is made as tall as its text.
    bool Shows(std::string_view text, bool growsTaller = false) const;
    /// The smallest that it draws its text in.
    float SmallestSize() const;

    /// Raised inside every call that changes the text, its size or its style.
    Signal<> layoutChanged;

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Paint(Painter& painter) const override;
    std::string ShownText() const override;

private:
    TextFormat FormatAt(float size) const;
    TextLayout LayOut(std::string_view text, float size, float maxWidth) const;
    float WrapWidth(float width) const { return _wraps && width > 0 ? width : TextLayout::kUnlimited; }
    /// At full size. The last one is kept.
    const TextLayout& LayoutAt(float maxWidth) const;
    const TextLayout& ShownLayout() const;
    void Invalidate();

    std::string _text;
    float _fontSize = 36;
    bool _isBold = false;
    Alignment _alignment = Alignment::Center;
    float _lineSpacing = 1;
    bool _wraps = true;
    bool _shrinks = true;
    bool _isRichText = true;
    float _outline = 0;
    Color _outlineColor = Theme::kInk;
    float _shadow = 0;
    Ref<TextStyle> _style;

    mutable std::optional<TextLayout> _layout;
    mutable float _layoutWidth = 0;
    mutable std::optional<TextLayout> _shrunk;
    mutable Vector2 _shrunkFor{0};
};

}  // namespace Engine
