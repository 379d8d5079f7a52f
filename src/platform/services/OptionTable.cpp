/*
 * Reads a command line against a table of options and writes the usage text from the same table.
 * Parsing looks up each argument by its exact spelling and runs the handler at once, while the
 * synopsis and the help lines both go through one word wrapper.
 */
#include "platform/services/OptionTable.h"

#include <algorithm>
#include <sstream>

namespace platform {

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// `start`, then the words, as many on a line as fit the width, the later lines indented to
// `indent`; a word longer than a line has one of its own.
std::string Wrap(std::string start, const std::vector<std::string>& words, size_t indent) {
    std::string wrapped = start;
    size_t column = start.size();
    // The first word follows the start directly, even when too long, because the start brings its
    // own spacing.
    bool first = true;
    for (const std::string& word : words) {
        // The 1 is the space before the word: from column 75 a word of four letters ends at 80 and
        // stays, one of five moves down.
        if (!first && column + 1 + word.size() > OptionTable::width) {
            wrapped += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
        first = false;
    }
    return wrapped + '\n';
}

std::string WithArgument(const std::string& spelling, const std::string& argument) {
    return argument.empty() ? spelling : spelling + " " + argument;
}

} // namespace

OptionTable::OptionTable(std::string program, std::vector<Option> options)
    : program(std::move(program)), options(std::move(options)) {}

// The handler keeps a reference, so the flag must outlive it.
OptionTable::Handler OptionTable::Flag(bool& on) {
    return [&on](const std::string&) {
        on = true;
        return true;
    };
}

const OptionTable::Option* OptionTable::Find(const std::string& spelling) const {
    // Without the check for an empty alias, an empty argument would match an option that has none.
    for (const Option& option : options)
        if (spelling == option.name || (!option.alias.empty() && spelling == option.alias))
            return &option;
    return nullptr;
}

std::optional<std::string> OptionTable::Parse(const std::vector<std::string>& arguments) const {
    // Handlers run as their options are met, so those before a bad argument have already taken
    // effect.
    for (size_t i = 0; i < arguments.size(); ++i) {
        const Option* option = Find(arguments[i]);
        if (!option) return "unknown option " + arguments[i];
        // An option with an argument takes the next one whatever it looks like, even another
        // option's name.
        if (option->argument.empty())
            option->handle("");
        else if (i + 1 == arguments.size() || !option->handle(arguments[++i]))
            return option->name + " needs " + option->needs;
    }
    return std::nullopt;
}

std::string OptionTable::Synopsis() const {
    std::string start = "usage: " + program + " ";
    std::vector<std::string> items;
    // Each bracketed item counts as one word, so an option is never parted from its argument.
    for (const Option& option : options)
        items.push_back("[" + WithArgument(option.name, option.argument) + "]");
    return Wrap(start, items, start.size());
}

std::string OptionTable::Usage() const {
    auto left = [](const Option& option) {
        return "  " +
               WithArgument(option.alias.empty() ? option.name : option.name + ", " + option.alias,
                            option.argument);
    };
    // Help starts two columns past the longest left part: "  --help, -h" has 12 characters, giving
    // column 14.
    size_t column = 0;
    for (const Option& option : options)
        column = std::max(column, left(option).size() + 2);
    std::string usage = Synopsis() + "\n";
    for (const Option& option : options) {
        std::string start = left(option);
        usage += Wrap(start + std::string(column - start.size(), ' '), Words(option.help), column);
    }
    return usage;
}

} // namespace platform
