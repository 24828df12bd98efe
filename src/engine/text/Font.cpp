/*
 * Once the font's bytes are read, builds a Typeface from them and leaves the field that held them
 * empty.
 */
#include "engine/text/Font.h"

#include "engine/text/Typeface.h"

namespace Engine {

void Font::Describe(Type<Font>& type) {
    type.Field("file", &Font::_file).AfterRead(&Font::Open);
}

void Font::Open() {
    const Data file = std::exchange(_file, {});
    _typeface = std::make_shared<Typeface>(std::as_bytes(std::span(file.AsBytes())));
}

}  // namespace Engine
