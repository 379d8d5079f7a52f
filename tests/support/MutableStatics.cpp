/*
 * Blanks out the text that could mislead a count of braces and semicolons, then walks what is left
 * one character at a time, gathering the current statement and keeping a stack of the open braces.
 * At a `;` the statement and the kind of the innermost brace go to MutableName, which answers with
 * a variable's name or an empty string. Opened tells the kind of a brace from the text before it.
 * Line numbers hold because blanking keeps the line breaks.
 */
#include "support/MutableStatics.h"

#include <algorithm>
#include <cctype>
#include <regex>

namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char can have
// in non-ASCII text.
bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Comments, string and character literals and preprocessor lines become spaces; line breaks stay.
std::string Blank(std::string_view source) {
    std::string text(source);
    auto blank = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < text.size(); ++i)
            if (text[i] != '\n') text[i] = ' ';
    };
    // True while only white space has been seen on the line, the one place where `#` starts a
    // directive.
    bool lineStart = true;
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (std::isspace(static_cast<unsigned char>(c))) {
            lineStart = lineStart || c == '\n';
            ++i;
            continue;
        }
        size_t end = i + 1;
        if (lineStart && c == '#') {
            // A backslash before the line break carries the directive on, so a macro of several
            // lines is blanked whole.
            while (end < text.size() && (text[end] != '\n' || text[end - 1] == '\\'))
                ++end;
            blank(i, end);
        } else if (c == '/' && next == '/') {
            end = std::min(text.find('\n', i), text.size());
            blank(i, end);
        } else if (c == '/' && next == '*') {
            end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            blank(i, end);
        } else if (c == 'R' && next == '"') {
            // The closing mark repeats the delimiter: for `R"x(a)x"` it is `)x"`, so a quote or a
            // bare parenthesis inside does not end the literal.
            size_t open = std::min(text.find('(', i), text.size());
            std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            end = std::min(text.find(close, open), text.size() - close.size()) + close.size();
            // An apostrophe right after a word character is a digit separator, as in `1'000`, and
            // opens no literal. The quotes themselves stay, so `extern "C"` becomes `extern " "`,
            // which Opened still recognises.
            blank(i + 1, end);
        } else if (c == '"' || (c == '\'' && (i == 0 || !IsWord(text[i - 1])))) {
            while (end < text.size() && text[end] != c && text[end] != '\n')
                end += text[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            ++end;
        }
        lineStart = false;
        i = end;
    }
    return text;
}

// The text without what angle brackets hold: `std::map<int, T*> m` reads `std::map<> m`.
std::string WithoutTemplateArguments(const std::string& text) {
    std::string out;
    int depth = 0;
    for (char c : text) {
        if (c == '<') {
            if (depth++ == 0) out += c;
        } else if (c == '>' && depth > 0) {
            if (--depth == 0) out += c;
        } else if (depth == 0) {
            out += c;
        }
    }
    return out;
}

// What an open brace holds. Namespace variables count without a keyword, those in a Class or Block
// need `static` or `thread_local`, and statements in an Enum are passed over.
enum class Scope { Namespace, Class, Enum, Block };

Scope Opened(const std::string& statement) {
    static const std::regex specialisation(R"(^\s*template\s*<>)");
    static const std::regex space(R"(^\s*(inline\s+)?namespace\b|^\s*extern\s*"\s*"\s*$)");
    static const std::regex enumeration(R"(^\s*enum\b)");
    static const std::regex type(R"(^\s*(typedef\s+)?(class|struct|union)\b)");
    // With its arguments gone, a `template <typename T>` header reads `template <>` too, so one
    // pattern strips both and leaves `class` or `struct` at the front.
    std::string head = std::regex_replace(WithoutTemplateArguments(statement), specialisation, "");
    if (std::regex_search(head, space)) return Scope::Namespace;
    if (std::regex_search(head, enumeration)) return Scope::Enum;
    // A parenthesis means a function that returns the type, as in `struct Size Measure() {`, so
    // its brace is a Block.
    if (std::regex_search(head, type) && head.find('(') == std::string::npos) return Scope::Class;
    return Scope::Block;
}

// The name a declaration at namespace or class scope (or a local static) gives a variable that
// can change, or nothing.
std::string MutableName(const std::string& statement, Scope scope) {
    static const std::regex access(R"(^\s*((public|private|protected)\s*:\s*)+)");
    static const std::regex skipped(R"(^\s*(template|using|typedef|static_assert|friend|)"
                                    R"(namespace|extern|class|struct|union|enum|return)\b)");
    static const std::regex storage(R"(^\s*((inline|constexpr)\s+)*(static|thread_local)\b)");
    static const std::regex specifiers(
        R"(^\s*((static|inline|thread_local|mutable|volatile)\s+)*)");
    static const std::regex operatorName(R"(\boperator\b)");
    static const std::regex functionPointer(R"(\(\s*[*&]\s*(\w+)\s*\))");
    static const std::regex extents(R"(\[[^\]]*\])");
    static const std::regex gameStatic(R"(^\s*GameStatic<)");
    static const std::regex constant(R"(\bconstexpr\b)");
    static const std::regex topConstant(R"(\bconst\b|&)");
    static const std::regex lastName(R"((\w+)\s*$)");

    // An access label ends in no `;`, so it is still attached to the member after it: `public:
    // static int n` becomes `static int n`.
    std::string text = std::regex_replace(statement, access, "");
    if (std::regex_search(text, skipped)) return {};
    if (scope != Scope::Namespace && !std::regex_search(text, storage)) return {};
    std::string head = WithoutTemplateArguments(text);
    // Only the declarator matters from here on: `static int n = Count()` is cut to `static int n`,
    // so a call in the initialiser is not taken for a function's declaration.
    head = head.substr(0, head.find_first_of("={"));
    // Must follow the cut: `bool operator==(...)` has just become `bool operator`, with no
    // parenthesis left to show that it is a function.
    if (std::regex_search(head, operatorName)) return {};
    std::smatch pointer;
    if (std::regex_search(head, pointer, functionPointer)) return pointer[1];
    // Parentheses without a pointer to a function in them: a function's declaration.
    if (head.find('(') != std::string::npos) return {};
    head = std::regex_replace(head, extents, "");
    if (std::regex_search(std::regex_replace(head, specifiers, ""), gameStatic)) return {};
    if (std::regex_search(head, constant)) return {};
    // The const that counts is the one after the last pointer: `const char* const names[]`.
    size_t indirection = head.find_last_of("*&");
    // `const char* name` leaves `* name`, a pointer that can change, so it is reported; `* const
    // name` is not. A reference matches by its `&`, as it cannot be made to refer to anything
    // else.
    if (std::regex_search(indirection == std::string::npos ? head : head.substr(indirection),
                          topConstant))
        return {};
    std::smatch name;
    return std::regex_search(head, name, lastName) ? std::string(name[1]) : std::string();
}

} // namespace

std::vector<MutableStatic> MutableStatics(std::string_view source) {
    std::string text = Blank(source);
    struct Open {
        Scope scope;
        std::string statement;
        int line;
    };
    std::vector<Open> open;
    std::vector<MutableStatic> found;
    std::string statement;
    int line = 1;
    int statementLine = 0;
    auto scope = [&] { return open.empty() ? Scope::Namespace : open.back().scope; };
    auto end = [&] {
        Scope at = scope();
        if (at != Scope::Enum) {
            std::string name = MutableName(statement, at);
            if (!name.empty()) found.push_back({statementLine, name});
        }
        statement.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '{') {
            // Whatever opens inside a block counts as a block, so only statics and thread-locals
            // are looked for there.
            Scope opened = scope() == Scope::Block ? Scope::Block : Opened(statement);
            open.push_back({opened, opened == Scope::Namespace ? "" : statement, statementLine});
            statement.clear();
        } else if (c == '}') {
            if (open.empty()) continue;
            Open closed = open.back();
            open.pop_back();
            statement.clear();
            if (closed.scope == Scope::Namespace) continue;
            size_t next = text.find_first_not_of(" \t\n", i + 1);
            char after = next == std::string::npos ? '\0' : text[next];
            // An initialiser or a type's body goes on to its `;`; a function's body ends it.
            if (after == ';' || after == ',' || after == ')') {
                // Takes up the statement from before the brace. For `static std::vector<int> v{1,
                // 2};` the `1, 2` is dropped, the text becomes `static std::vector<int> v{}`, and
                // the `;` then reports `v` at the line where the statement began.
                statement = closed.statement + "{}";
                statementLine = closed.line;
            }
        } else if (c == ';') {
            end();
        } else {
            if (c == '\n') ++line;
            // Leading white space is left out so that the recorded line is that of the statement's
            // first character, not of the blank lines before it.
            if (statement.empty() && std::isspace(static_cast<unsigned char>(c))) continue;
            if (statement.empty()) statementLine = line;
            statement += c;
        }
    }
    return found;
}
