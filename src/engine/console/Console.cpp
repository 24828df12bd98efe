/*
 * Splits a typed line into words, finds the command named by the first and runs it with the rest.
 * `Execute` is the way in: it records and echoes the line, then turns whatever `Run` throws into a
 * printed message. `Complete` splits in the same way but only reads the commands. Output and
 * history both drop their oldest line once they are full.
 */
#include "engine/console/Console.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr size_t kKeptLines = 200;
constexpr std::string_view kHelpCommand = "help";

// The line `say "a b"c` gives the words say and a bc: quotes are dropped and only stop a space
// from ending the word. A quote left open runs to the end of the line.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool isInWord = false;
    bool isQuoted = false;
    for (const char letter : line) {
        if (letter == ' ' && !isQuoted) {
            isInWord = false;
            continue;
        }
        // A quote begins a word as a letter does, so a bare pair of quotes passes an empty
        // argument.
        if (!std::exchange(isInWord, true)) words.emplace_back();
        if (letter == '"') {
            isQuoted = !isQuoted;
        } else {
            words.back() += letter;
        }
    }
    return words;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // A text shorter than the prefix stays whole and compares unequal; an empty prefix fits every
    // text, which is how a plain help lists all commands.
    return EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string Usage(const std::string& name, const ConsoleCommand& command) {
    std::string usage = name;
    for (const std::string& type : command.parameterTypes) usage += " <" + type + ">";
    return usage;
}

void AppendKeepingLatest(std::vector<std::string>& lines, std::string line) {
    if (lines.size() == kKeptLines) lines.erase(lines.begin());
    lines.push_back(std::move(line));
}

}  // namespace

ConsoleCommand& ConsoleCommand::CompleteWith(Callback<std::vector<std::string>()> source) {
    completions = std::move(source);
    return *this;
}

void Console::Unregister(std::string_view name) {
    // An unknown name is ignored.
    if (const auto found = _commands.find(name); found != _commands.end()) _commands.erase(found);
}

bool Console::IsRegistered(std::string_view name) const {
    return _commands.contains(name);
}

bool Console::Execute(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return true;
    // Recorded before it runs, so a line that fails can be recalled and corrected. A repeat is not
    // added, but the last entry then equals the line, so the echo below is right either way.
    if (_history.empty() || _history.back() != line) AppendKeepingLatest(_history, std::string(line));
    Print("> " + _history.back());
    try {
        Run(words);
        return true;
    } catch (...) {
        Print(MessageOf(std::current_exception()));
        return false;
    }
}

void Console::Run(const std::vector<std::string>& words) {
    if (EqualsIgnoringCase(words[0], kHelpCommand)) {
        PrintHelp(words.size() > 1 ? words[1] : "");
        return;
    }
    const auto found = _commands.find(words[0]);
    if (found == _commands.end()) {
        // The help command is not in the map, so it is added by hand to be suggested for a near
        // miss such as hlep.
        std::vector<std::string> names{std::string(kHelpCommand)};
        for (const auto& [name, command] : _commands) names.push_back(name);
        throw std::invalid_argument("unknown command '" + words[0] + "'" + SuggestNearest(words[0], names));
    }
    const ConsoleCommand command = found->second;  // it may unregister itself
    // `words` holds at least the name, so the subtraction cannot wrap. The bound function indexes
    // its words without a check and relies on this count being exact.
    if (words.size() - 1 != command.parameterTypes.size())
        throw std::invalid_argument("usage: " + Usage(found->first, command));
    command.run(std::span(words).subspan(1));
}

void Console::PrintHelp(std::string_view prefix) {
    bool hasAny = false;
    for (const auto& [name, command] : _commands) {
        if (!StartsWithIgnoringCase(name, prefix)) continue;
        Print(Usage(name, command) + (command.help.empty() ? "" : " - " + command.help));
        hasAny = true;
    }
    if (!hasAny) Print("no commands");
}

std::vector<std::string> Console::Complete(std::string_view line) const {
    const std::vector<std::string> words = SplitWords(line);
    std::vector<std::string> lines;
    // The trailing space decides: "give" still completes the name, while "give " has finished it
    // and completes the argument.
    if (words.empty() || (words.size() == 1 && !line.ends_with(' '))) {
        for (const auto& [name, command] : _commands) {
            if (words.empty() || StartsWithIgnoringCase(name, words[0])) lines.push_back(name);
        }
        return lines;
    }
    const auto found = _commands.find(words[0]);
    if (found == _commands.end() || words.size() > 2) return lines;
    for (const std::string& value : found->second.completions()) {
        if (words.size() == 2 && !StartsWithIgnoringCase(value, words[1])) continue;
        // The name takes its registered spelling, and a value with a space is quoted so that
        // `SplitWords` reads it back as one argument.
        lines.push_back(found->first + " " + (value.find(' ') == std::string::npos ? value : '"' + value + '"'));
    }
    return lines;
}

void Console::Print(std::string line) {
    AppendKeepingLatest(_output, std::move(line));
}

}  // namespace Engine
