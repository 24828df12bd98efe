#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A program's arguments with each "--name=" given as "--name" and "". A parser that reads "--name=" as a name without
/// a value takes the next argument as the value (a folder named "--headless"); an explicit empty value instead meets
/// the option's own check.
class CommandLine {
public:
    CommandLine(int count, const char* const* arguments);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    int Count() const { return static_cast<int>(_arguments.size()); }
    char** Arguments() { return _pointers.data(); }

private:
    std::vector<std::string> _arguments;
    std::vector<char*> _pointers;
};

/// What is wrong with a folder given as an option's value, or "" when nothing is.
std::string FolderOptionProblem(const std::string& text);

}  // namespace Engine
