#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// Finds where a line may end, by the Unicode rules. Costly to make: use `Global<LineBreaker>()`.
class LineBreaker {
public:
    LineBreaker();
    ~LineBreaker();

    /// One flag for each byte of a UTF-8 text: whether a new line may start there.
    std::vector<bool> Opportunities(std::string_view text);

private:
    struct Rules;

    std::unique_ptr<Rules> _rules;
};

}  // namespace Engine
