/*
 * Embeds two font files at build time and wraps each in a shared Typeface on construction. The
 * arrays have static storage, so the spans stay valid for the whole run.
 */
#include "engine/text/DefaultTypefaces.h"

#include "engine/text/Typeface.h"

namespace Engine {
namespace {

#pragma clang diagnostic ignored "-Wc23-extensions"

// NOLINTBEGIN(modernize-avoid-c-arrays): the files give the lengths
constexpr unsigned char kRegularFile[] = {
#embed PELORA_REGULAR_FONT
};
constexpr unsigned char kBoldFile[] = {
#embed PELORA_BOLD_FONT
};
// NOLINTEND(modernize-avoid-c-arrays)

}  // namespace

DefaultTypefaces::DefaultTypefaces()
    : regular(std::make_shared<Typeface>(std::as_bytes(std::span(kRegularFile)))),
      bold(std::make_shared<Typeface>(std::as_bytes(std::span(kBoldFile)))) {}

}  // namespace Engine
