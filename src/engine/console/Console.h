#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/console/ConsoleArgument.h"
#include "engine/core/Callback.h"
#include "engine/core/Strings.h"

namespace Engine {

struct ConsoleCommand {
    /// Completes the first argument from what the source returns at that moment.
    ConsoleCommand& CompleteWith(Callback<std::vector<std::string>()> source);

    std::string help;
    std::vector<std::string> parameterTypes;
    std::function<void(std::span<const std::string>)> run;
    Callback<std::vector<std::string>()> completions;
};

/// The developer console's commands, output and history; reached as `Global<Console>()`. `ConsoleView` shows it.
/// Command names are matched without regard to case.
class Console {
public:
    /// `Register("AddXp", this, &Cheats::AddXp)`. Arguments are converted to the member's parameter types, and the
    /// member may be a coroutine. The console keeps the target alive. An earlier command of that name is replaced.
    template <class T, class Class, class Result, class... Args>
    ConsoleCommand& Register(std::string name, T* target, Result (Class::*member)(Args...), std::string help = "") {
        return Bind<std::decay_t<Args>...>(std::move(name), target, member, std::move(help));
    }
    template <class T, class Class, class Result, class... Args>
    ConsoleCommand& Register(std::string name, T* target, Result (Class::*member)(Args...) const,
                             std::string help = "") {
        return Bind<std::decay_t<Args>...>(std::move(name), target, member, std::move(help));
    }

    void Unregister(std::string_view name);
    bool IsRegistered(std::string_view name) const;

    /// Runs a line: a command and its arguments, separated by spaces; double quotes keep an argument together.
    /// "help" lists the commands. A failure is printed and gives false.
    bool Execute(std::string_view line);

    /// Whole lines that the given one could become.
    std::vector<std::string> Complete(std::string_view line) const;

    void Print(std::string line);
    /// The latest lines, oldest first.
    const std::vector<std::string>& Output() const { return _output; }
    const std::vector<std::string>& History() const { return _history; }

private:
    template <class... Args, class T, class Member>
    ConsoleCommand& Bind(std::string name, T* target, Member member, std::string help) {
        auto run = [owner = Owned<T>(target), member]([[maybe_unused]] std::span<const std::string> words) {
            [[maybe_unused]] size_t next = 0;
            std::tuple<Args...> arguments{ConsoleArgument<Args>::Parse(words[next++])...};
            // Through a reference, so that a destroyed target is an error and not a call.
            std::apply([&](Args&... each) { static_cast<void>(((*Ref<T>(owner)).*member)(each...)); }, arguments);
        };
        return _commands[std::move(name)] = {
                   std::move(help), {ConsoleArgument<Args>::kTypeName...}, std::move(run), {}};
    }

    void Run(const std::vector<std::string>& words);
    void PrintHelp(std::string_view prefix);

    std::map<std::string, ConsoleCommand, LessIgnoringCase> _commands;
    std::vector<std::string> _output;
    std::vector<std::string> _history;
};

}  // namespace Engine
