/*
 * Splits one command-line string into arguments by the Windows quoting and backslash rules. It
 * also quotes a single argument so that splitting gives it back unchanged.
 */
#include "platform/CommandLine.h"

#include <utility>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t BackslashRun(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] == '\\') ++end;
    return end - from;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::vector<std::string> arguments;
    std::string current;
    bool inToken = false;   // a token has started (even an empty "" one)
    bool quoted = false;
    std::size_t i = 0;
    while (i < commandLine.size()) {
        const char c = commandLine[i];
        // A blank inside quotes stays part of the argument. An unclosed quote keeps grouping to
        // the end of the line.
        if (IsBlank(c) && !quoted) {
            if (inToken) arguments.push_back(std::exchange(current, {}));
            inToken = false;
            ++i;
            continue;
        }
        inToken = true;
        if (c == '\\') {
            const std::size_t run = BackslashRun(commandLine, i);
            i += run;
            // When a quote follows the run, three backslashes give one backslash and a literal
            // quote, while two give one backslash and the quote toggles grouping.
            if (i < commandLine.size() && commandLine[i] == '"') {
                current.append(run / 2, '\\');
                if (run % 2 == 1) {
                    current += '"';
                    ++i;
                }
            } else {
                current.append(run, '\\');
            }
        } else if (c == '"') {
            quoted = !quoted;
            ++i;
        } else {
            current += c;
            ++i;
        }
    }
    if (inToken) arguments.push_back(std::move(current));
    return arguments;
}

std::string QuoteArgument(std::string_view argument) {
    std::string quoted = "\"";
    std::size_t i = 0;
    while (i < argument.size()) {
        if (argument[i] == '\\') {
            const std::size_t run = BackslashRun(argument, i);
            i += run;
            // Backslashes before a quote or before the closing quote are doubled.
            const bool beforeQuote = i == argument.size() || argument[i] == '"';
            quoted.append(beforeQuote ? run * 2 : run, '\\');
        } else if (argument[i] == '"') {
            // a\" becomes "a\\\", because three backslashes before the quote split back into one
            // backslash and a literal quote.
            quoted += "\\\"";
            ++i;
        } else {
            quoted += argument[i++];
        }
    }
    quoted += '"';
    return quoted;
}

}  // namespace platform
