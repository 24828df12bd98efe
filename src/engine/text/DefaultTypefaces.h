#pragma once

#include <memory>

namespace Engine {

class Typeface;

/// The typefaces that are linked into the client, so that text can be shown before any content has loaded; reached as
/// `Global<DefaultTypefaces>()`.
struct DefaultTypefaces {
    DefaultTypefaces();

    std::shared_ptr<const Typeface> regular;
    std::shared_ptr<const Typeface> bold;
};

}  // namespace Engine
