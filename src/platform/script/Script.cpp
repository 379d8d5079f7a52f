/*
 * Turns the text of a play script into checked commands, or into one message about the first bad
 * line. Parse looks up the first word of each line in a table and hands the rest to ReadArguments,
 * which picks a reader by the argument shape the table gives. The readers fill in the
 * ScriptCommand, and the reason for a failure travels back to Parse, which puts the script's name,
 * the line number and the command word before it. A failure drops the commands read so far, so a
 * caller gets a whole script or none.
 */
#include "platform/script/Script.h"

#include "platform/math/FromChars.h"
#include "platform/services/ReadFile.h"

#include <cmath>
#include <iterator>
#include <sstream>

namespace platform {

namespace {

using Kind = ScriptCommand::Kind;

// The shape of what follows the command word; a new shape needs a value here and a case in
// ReadArguments.
enum class Arguments { None, Seconds, Target, Drag, Text };

struct CommandWord {
    std::string_view word;
    Kind kind;
    Arguments arguments;
};

// Words are compared exactly, case included, so Tap is an unknown command.
constexpr CommandWord commandWords[] = {
    {"wait", Kind::Wait, Arguments::Seconds},
    {"tap", Kind::Tap, Arguments::Target},
    {"drag", Kind::Drag, Arguments::Drag},
    {"back", Kind::Back, Arguments::None},
    {"screenshot", Kind::Screenshot, Arguments::Text},
    {"expect-scene", Kind::ExpectScene, Arguments::Text},
    {"expect-active", Kind::ExpectActive, Arguments::Text},
    {"expect-inactive", Kind::ExpectInactive, Arguments::Text},
    {"expect-log", Kind::ExpectLog, Arguments::Text},
    {"dump-tree", Kind::DumpTree, Arguments::None},
};

// Strips the carriage return too, because getline leaves it on lines that end in CR LF. The result
// is a view into the argument, whose text must outlive it.
std::string_view Trim(std::string_view text) {
    size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(start, end - start + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimming first leaves a word at the front, so each pass takes at least one character and the
    // loop ends.
    while (!(text = Trim(text)).empty()) {
        size_t end = text.find_first_of(" \t");
        words.push_back(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end);
    }
    return words;
}

// Takes the words from begin up to, but not including, end. A run of blanks inside a path comes
// back as one space.
std::string Join(const std::vector<std::string_view>& words, size_t begin, size_t end) {
    std::string joined;
    for (size_t i = begin; i < end; ++i)
        joined.append(i == begin ? "" : " ").append(words[i]);
    return joined;
}

// The whole text must be the number, so 3s fails, as do infinity and NaN. The value is written
// only on success, which lets ReadDrag keep its default.
bool ReadNumber(std::string_view text, double& value) {
    text = Trim(text);
    double read = 0;
    auto [end, failure] = FromChars(text.data(), text.data() + text.size(), read);
    if (failure != std::errc{} || end != text.data() + text.size() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ReadSeconds(std::string_view text, double& seconds) {
    return ReadNumber(text, seconds) && seconds >= 0;
}

// "X,Y" of the reference canvas, or an object path; a comma always means a point. A point may
// lie past the canvas, on the margin of a wider or taller screen (or off a screen, like an
// object's centre, where a tap meets nothing).
bool ReadTarget(std::string_view text, ScriptCommand::Target& target, std::string& problem) {
    // The split is at the first comma, so 1,2,3 fails: 2,3 is not a number.
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        target.path = text;
        return true;
    }
    double x = 0, y = 0;
    if (!ReadNumber(text.substr(0, comma), x) || !ReadNumber(text.substr(comma + 1), y)) {
        problem = "bad target " + std::string(text) +
                  ": a point is X,Y of the 1920 x 1080 canvas, from its bottom-left corner";
        return false;
    }
    target.point = Vec2{static_cast<float>(x), static_cast<float>(y)};
    return true;
}

// "FROM to TO [SECONDS]"; either target may have spaces in its path.
bool ReadDrag(std::string_view text, ScriptCommand& command, std::string& problem) {
    std::vector<std::string_view> words = Words(text);
    // The search starts at the second word, since FROM needs at least one.
    size_t to = 1;
    while (to < words.size() && words[to] != "to")
        ++to;
    size_t end = words.size();
    command.seconds = Script::defaultDragSeconds;
    // The last word is a duration only if a word of TO is left before it. In "A to B 2", to is 1
    // and end is 4, so 2 is read as seconds and end drops to 3; in "A to 2", end is 3 and 2 stays
    // the path.
    if (end >= to + 3 && ReadNumber(words[end - 1], command.seconds)) --end;
    if (to >= words.size() || end <= to + 1) {
        problem = "needs FROM to TO [SECONDS]";
        return false;
    }
    // ReadNumber lets 0 and negative numbers through, so they are refused here; a wait, read by
    // ReadSeconds, may be 0.
    if (command.seconds <= 0) {
        problem = "needs more than 0 seconds";
        return false;
    }
    return ReadTarget(Join(words, 0, to), command.from, problem) &&
           ReadTarget(Join(words, to + 1, end), command.to, problem);
}

bool ReadArguments(Arguments arguments, std::string_view rest, ScriptCommand& command,
                   std::string& problem) {
    switch (arguments) {
    case Arguments::None:
        if (rest.empty()) return true;
        problem = "takes nothing after it";
        return false;
    case Arguments::Seconds:
        if (ReadSeconds(rest, command.seconds)) return true;
        problem = "needs a number of seconds";
        return false;
    case Arguments::Target:
        if (!rest.empty()) return ReadTarget(rest, command.from, problem);
        problem = "needs a target: an object path or X,Y";
        return false;
    case Arguments::Drag:
        return ReadDrag(rest, command, problem);
    case Arguments::Text:
        command.text = rest;
        if (!rest.empty()) return true;
        problem = "needs an argument";
        return false;
    }
    return false;
}

} // namespace

std::optional<Script> Script::Parse(std::string_view text, const std::string& name,
                                    std::string& problem) {
    Script script;
    script.name = name;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::string_view content = Trim(line);
        // Skipped lines have already been counted, so messages give the line's place in the file.
        // A # after a command word belongs to the argument.
        if (content.empty() || content.front() == '#') continue;
        size_t space = content.find_first_of(" \t");
        std::string_view word = content.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? "" : Trim(content.substr(space));
        const CommandWord* found = nullptr;
        for (const CommandWord& candidate : commandWords)
            if (candidate.word == word) found = &candidate;
        std::string where = name + ":" + std::to_string(number) + ": ";
        if (!found) {
            problem = where + "unknown command " + std::string(word);
            return std::nullopt;
        }
        ScriptCommand command;
        command.kind = found->kind;
        command.line = number;
        std::string why;
        if (!ReadArguments(found->arguments, rest, command, why)) {
            problem = where + std::string(word) + ": " + why;
            return std::nullopt;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

std::optional<Script> Script::Read(const std::string& file, std::string& problem) {
    std::string unreadable;
    std::optional<std::string> text = ReadFile(file, unreadable);
    if (!text) {
        problem = file + ": cannot be read: " + unreadable;
        return std::nullopt;
    }
    return Parse(*text, file, problem);
}

} // namespace platform
