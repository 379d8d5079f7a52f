// A program's command line as one table: each option's name, its argument, its help line and what
// it does. The arguments are read from it, and the usage text is written from it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class OptionTable {
public:
    // Takes the option's argument (empty for an option without one); false refuses it.
    using Handler = std::function<bool(const std::string& argument)>;

    struct Option {
        Option(std::string name, std::string argument, std::string help, std::string needs,
               Handler handle, std::string alias = "")
            : name(std::move(name)), argument(std::move(argument)), help(std::move(help)),
              needs(std::move(needs)), handle(std::move(handle)), alias(std::move(alias)) {}

        std::string name;
        // The argument's name in the usage text, or empty for an option that takes none.
        std::string argument;
        std::string help;
        // What the argument must be, ending the message when it is missing or refused.
        std::string needs;
        Handler handle;
        // A second spelling, such as "-h".
        std::string alias;
    };

    OptionTable(std::string program, std::vector<Option> options);

    // Handlers for the common options: one that sets a flag, one that keeps its argument.
    static Handler Flag(bool& on);
    template <class Text>
    static Handler Store(Text& into) {
        return [&into](const std::string& text) {
            into = text;
            return true;
        };
    }

    // Hands each option its argument, in the order given. Returns the message for the first
    // argument that is no good, or nothing.
    std::optional<std::string> Parse(const std::vector<std::string>& arguments) const;
    // "usage: PROGRAM [--option] [--option ARGUMENT] ...", wrapped to the width.
    std::string Synopsis() const;
    // The synopsis, then each option with its help, wrapped to the width.
    std::string Usage() const;

    static constexpr size_t width = 80;

private:
    const Option* Find(const std::string& spelling) const;

    std::string program;
    std::vector<Option> options;
};

} // namespace platform
