/*
 * Lays out, measures and paints a text. Two layouts are kept and made on demand: one at full size,
 * which the measurements use, and a smaller one for when the full one does not fit the rectangle.
 * The setters here drop the full layout, and making it anew drops the smaller one, so ShownLayout
 * has to ask LayoutAt first. Painting takes whichever layout ShownLayout picks.
 */
#include "engine/ui/Label.h"

#include "engine/core/Global.h"
#include "engine/text/DefaultTypefaces.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/paint/TextPainting.h"

namespace Engine {
namespace {

// Eight steps of 5 percent end at 60 percent of the full size.
constexpr float kShrinkStep = 0.05f;
constexpr int kShrinkSteps = 8;
constexpr float kFitTolerance = 1;

// A room of 0 or less on an axis means no limit there. A text with a split word does not fit,
// however much room is left.
bool Fits(const TextLayout& layout, Vector2 room) {
    // One line may be taller than its rectangle: much of a line's height is air.
    const bool isTooTall = layout.Lines().size() > 1 && room.y > 0 && layout.Height() > room.y + kFitTolerance;
    const bool isTooWide = room.x > 0 && layout.Width() > room.x + kFitTolerance;
    return !isTooTall && !isTooWide && !layout.HasSplitWord();
}

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Field("text", &Label::_text)
        .Field("size", &Label::_fontSize)
        .Field("bold", &Label::_isBold)
        .Field("align", &Label::_alignment)
        .Field("lineSpacing", &Label::_lineSpacing)
        .Field("wrap", &Label::_wraps)
        .Field("shrink", &Label::_shrinks)
        .Field("richText", &Label::_isRichText)
        .Field("outline", &Label::_outline)
        .Field("outlineColor", &Label::_outlineColor)
        .Field("shadow", &Label::_shadow)
        .Field("style", &Label::_style)
        .Shorthand("text")
        .Property("text", &Label::Text, static_cast<void (Label::*)(std::string)>(&Label::SetText))
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Property("style", &Label::Style, &Label::SetStyle)
        .Property("renderedSize", &Label::RenderedSize);
}

void Label::SetText(std::string text) {
    // Setting the same text again, even every frame, costs no new layout and raises no signal.
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size) Invalidate();
}

void Label::SetStyle(Ref<TextStyle> style) {
    _style = std::move(style);
    Invalidate();
}

void Label::SetRichText(bool isRichText) {
    _isRichText = isRichText;
    Invalidate();
}

void Label::SetShrinks(bool shrinks) {
    _shrinks = shrinks;
    Invalidate();
}

void Label::Invalidate() {
    // Dropped before the signal is raised, so that a listener that measures the label gets the new
    // size.
    _layout.reset();
    MarkLayoutDirty(GetSceneObject());
    layoutChanged.Raise();
}

TextFormat Label::FormatAt(float size) const {
    const auto& defaults = Global<DefaultTypefaces>();
    TextFormat format{defaults.regular, defaults.bold, size, _lineSpacing};
    // A style's font stands in for both weights, until a bold font of its own replaces the second.
    // The order of these lines matters: the label's own boldness comes last, to pick up whichever
    // bold face was chosen.
    if (_style && _style->font) format.regular = format.bold = _style->font->GetTypeface();
    if (_style && _style->boldFont) format.bold = _style->boldFont->GetTypeface();
    if (_isBold) format.regular = format.bold;
    return format;
}

TextLayout Label::LayOut(std::string_view text, float size, float maxWidth) const {
    return {_isRichText ? RichText::Parse(text, _fontSize) : RichText::Literal(text), FormatAt(size), maxWidth};
}

// Only the layout for the latest width is kept. The returned reference must not be held across a
// call with another width or a call to a setter.
const TextLayout& Label::LayoutAt(float maxWidth) const {
    // The format is compared because the bundle of a style's font may open late.
    if (!_layout || maxWidth != _layoutWidth || _layout->Format() != FormatAt(_fontSize)) {
        _layout = LayOut(_text, _fontSize, maxWidth);
        _layoutWidth = maxWidth;
        // The smaller layout came from the same text and format, so it is out of date as well.
        _shrunk.reset();
    }
    return *_layout;
}

const TextLayout& Label::ShownLayout() const {
    const Vector2 room = GetRect()->Size();
    const TextLayout& full = LayoutAt(WrapWidth(room.x));
    if (!_shrinks || Fits(full, room)) return full;
    // Trying sizes lays the text out up to eight times, so the result is kept until the room
    // changes.
    if (!_shrunk || room != _shrunkFor) {
        _shrunkFor = room;
        // The first size that fits wins: from 36 it tries 34.2, then 32.4, and so on down to 21.6.
        // If none fits, the last one stays and is shown all the same.
        for (int step = 1; step <= kShrinkSteps; ++step) {
            _shrunk = LayOut(_text, _fontSize * (1 - kShrinkStep * static_cast<float>(step)), WrapWidth(room.x));
            if (Fits(*_shrunk, room)) break;
        }
    }
    return *_shrunk;
}

bool Label::Shows(std::string_view text, bool growsTaller) const {
    Vector2 room = GetRect()->Size();
    // Fits takes a height of 0 as no limit.
    if (growsTaller) room.y = 0;
    return Fits(LayOut(text, SmallestSize(), WrapWidth(room.x)), room);
}

float Label::SmallestSize() const {
    // This has to match the last step in ShownLayout, or Shows would test a size that is never
    // drawn.
    return _shrinks ? _fontSize * (1 - kShrinkStep * static_cast<float>(kShrinkSteps)) : _fontSize;
}

Vector2 Label::RenderedSize() const {
    const TextLayout& layout = LayoutAt(WrapWidth(GetRect()->Size().x));
    return {layout.Width(), layout.Height()};
}

Vector2 Label::PreferredSize(std::string_view text, float maxWidth) const {
    const TextLayout layout = LayOut(text, _fontSize, WrapWidth(maxWidth));
    return {layout.Width(), layout.Height()};
}

float Label::MeasureWidth() const {
    // Measured without wrapping, so this is the width that the text would like to have. It
    // replaces the kept layout if that was made for a narrower width.
    return LayoutAt(TextLayout::kUnlimited).Width();
}

float Label::MeasureHeight(float width) const {
    return LayoutAt(WrapWidth(width)).Height();
}

std::string Label::ShownText() const {
    return Alpha() > 0 ? ShownLayout().Text().plain : "";
}

void Label::Paint(Painter& painter) const {
    if (_text.empty() || Alpha() <= 0) return;
    const Color fade = Color::White().WithAlpha(Alpha());
    // A style's colour replaces the label's but still fades with the label's alpha, which GetColor
    // already contains.
    const Color color = _style && _style->color ? *_style->color * fade : GetColor();
    const float outline = _style ? _style->outline.value_or(_outline) : _outline;
    const Color outlineColor = _style ? _style->outlineColor.value_or(_outlineColor) : _outlineColor;

    const TextLayout& layout = ShownLayout();
    const auto paint = [&](const TextPass& pass) {
        PaintText(painter, layout, GetRect()->LocalRect(), Fraction(_alignment), pass);
    };
    // The passes go from back to front. The shadow grows by the outline's width so that it is cast
    // by the outlined shape, and only the last pass obeys colour tags, which leaves shadow and
    // outline in one colour each.
    if (_shadow > 0) paint({.color = Theme::kShadow * fade, .grow = outline, .offset = {0, -_shadow}});
    if (outline > 0) paint({.color = outlineColor * fade, .grow = outline});
    paint({.color = color, .obeysColorTags = true});
}

}  // namespace Engine
