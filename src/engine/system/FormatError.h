#pragma once

#include <stdexcept>

namespace Engine {

/// A format text that is malformed, or does not fit its arguments.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
