/*
 * Marks the bytes at which ICU's line rules allow a new line. One iterator is opened up front and
 * pointed at a new text by each call, so calls on one object must not overlap.
 */
#include "engine/text/LineBreaker.h"

#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <stdexcept>

namespace Engine {

struct LineBreaker::Rules {
    icu::LocalUBreakIteratorPointer iterator;
};

LineBreaker::LineBreaker() : _rules(std::make_unique<Rules>()) {
    UErrorCode status = U_ZERO_ERROR;
    _rules->iterator.adoptInstead(ubrk_open(UBRK_LINE, "", nullptr, 0, &status));
    if (U_FAILURE(status)) {
        throw std::runtime_error("the Unicode line-breaking rules are not installed");
    }
}

LineBreaker::~LineBreaker() = default;

std::vector<bool> LineBreaker::Opportunities(std::string_view text) {
    std::vector<bool> opportunities(text.size());
    UBreakIterator* iterator = _rules->iterator.getAlias();
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUTextPointer source{
        utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status)};
    ubrk_setUText(iterator, source.getAlias(), &status);
    if (U_FAILURE(status)) {
        // All flags are still false here, so a failure means no opportunities.
        return opportunities;
    }
    // Positions in a UTF-8 UText are byte offsets and index the flags directly. The boundary at
    // the end of the text has no flag, so the loop stops before it.
    for (int32_t at = ubrk_next(iterator); at != UBRK_DONE && static_cast<size_t>(at) < text.size();
         at = ubrk_next(iterator)) {
        opportunities[static_cast<size_t>(at)] = true;
    }
    return opportunities;
}

}  // namespace Engine
