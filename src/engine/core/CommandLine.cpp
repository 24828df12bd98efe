/*
 * Rewrites empty assignments into a name and an empty value, then exposes the result as an
 * argv-style array.
 */
#include "engine/core/CommandLine.h"

namespace Engine {

CommandLine::CommandLine(int count, const char* const* arguments) {
    bool isAfterSeparator = false;
    for (int index = 0; index < count; ++index) {
        const std::string argument = arguments[index];
        // The program's name and whatever follows a bare "--" stay as given. The length test also
        // leaves "--=" alone, as it has no name.
        const bool isEmptyAssignment = index > 0 && !isAfterSeparator && argument.size() > 3 &&
                                       argument.starts_with("--") && argument.find('=') == argument.size() - 1;
        isAfterSeparator = isAfterSeparator || (index > 0 && argument == "--");
        if (isEmptyAssignment) {
            _arguments.push_back(argument.substr(0, argument.size() - 1));
            _arguments.emplace_back();
        } else {
            _arguments.push_back(argument);
        }
    }
    // Pointers are taken only once the list is complete, since growing it could move the strings
    // and leave them dangling.
    for (std::string& argument : _arguments) {
        _pointers.push_back(argument.data());
    }
    _pointers.push_back(nullptr);
}

std::string FolderOptionProblem(const std::string& text) {
    return text.empty() ? "expected a folder, not an empty name" : "";
}

}  // namespace Engine
