#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// How a stretch of text differs from the rest of its label.
struct TextEmphasis {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    /// Relative to the label's font size.
    float scale = 1;
    std::optional<Color> color;
};

/// The bytes [begin, end) of a plain text that share one emphasis.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    TextEmphasis emphasis;
};

/// A text with its tags taken out. The spans cover `plain` in order and none is empty.
struct RichText {
    std::string plain;
    std::vector<TextSpan> spans;

    /// Knows <b>, <i>, <u>, <color=#RRGGBB or name>, <size=40 or 120%> and <br>. An unclosed tag holds to the end, a
    /// stray closing tag is dropped, and anything else stays as it was written.
    static RichText Parse(std::string_view markup, float fontSize);

    /// What a writer would want to know of the tags that `Parse` tolerates: one left open, one closed with nothing to
    /// close or out of order, a colour or size that it does not understand, a word in brackets that is no tag of its
    /// own. Empty when there is nothing.
    static std::string FaultOf(std::string_view markup);

    /// The text as it stands, tags included.
    static RichText Literal(std::string_view text);
};

}  // namespace Engine
