#pragma once

#include <memory>

#include "engine/scene/DataAsset.h"

namespace Engine {

class Typeface;

/// A TrueType or OpenType file of the content.
class Font : public DataAsset {
public:
    static void Describe(Type<Font>& type);

    const std::shared_ptr<const Typeface>& GetTypeface() const { return _typeface; }

private:
    void Open();

    Data _file;
    std::shared_ptr<const Typeface> _typeface;
};

}  // namespace Engine
