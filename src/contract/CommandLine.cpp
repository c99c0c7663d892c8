/*
 * Parses the engine's argument list against a table of options. Each row names an option and,
 * through a pointer to a CommandLine member, says where its value or flag goes, or that the option
 * is skipped with or without a value. ParseCommandLine walks the tokens once and looks each one up
 * in the table. Any other token is taken as the source. It fails through Fail on a missing value,
 * an unknown option or a second source.
 */
#include "contract/CommandLine.h"

#include <string_view>

#include "contract/EngineError.h"

namespace kestrava {
namespace {

// One row per option: it either takes a value (stored in `value`), sets a
// flag, or is accepted and ignored (neither member set).
struct OptionRow {
    std::string_view name;
    // Points at the member that receives the token after the option.
    std::optional<std::string> CommandLine::*value = nullptr;
    bool CommandLine::*flag = nullptr;
    // Read only when neither member is set: true makes the parser skip the following token as this
    // option's value.
    bool ignoredTakesValue = false;
};

constexpr OptionRow Value(std::string_view name, std::optional<std::string> CommandLine::*value) {
    return {name, value, nullptr, false};
}
constexpr OptionRow Flag(std::string_view name, bool CommandLine::*flag) {
    return {name, nullptr, flag, false};
}
constexpr OptionRow IgnoredFlag(std::string_view name) { return {name, nullptr, nullptr, false}; }
constexpr OptionRow IgnoredValue(std::string_view name) { return {name, nullptr, nullptr, true}; }

constexpr OptionRow kOptions[] = {
    Value("-ss", &CommandLine::start),
    Value("-endpos", &CommandLine::endPosition),
    Value("-o", &CommandLine::output),
    Value("-of", &CommandLine::container),
    Value("-lavfopts", &CommandLine::containerOptions),
    Value("-ffourcc", &CommandLine::fourcc),
    Value("-ovc", &CommandLine::videoEncoder),
    Value("-oac", &CommandLine::audioEncoder),
    Value("-lavcopts", &CommandLine::codecOptions),
    Value("-lameopts", &CommandLine::lameOptions),
    Value("-vf", &CommandLine::videoFilters),
    Value("-af", &CommandLine::audioFilters),
    Value("-srate", &CommandLine::sampleRate),
    Value("-ofps", &CommandLine::frameRate),
    Flag("-nosound", &CommandLine::noSound),
    Value("-aid", &CommandLine::audioId),
    Value("-sid", &CommandLine::subtitleId),
    Value("-chapter", &CommandLine::chapters),
    Value("-dvd-device", &CommandLine::dvdDevice),
    Value("-cdrom-device", &CommandLine::cdromDevice),
    Flag("-identify", &CommandLine::identify),
    Value("-wid", &CommandLine::windowId),
    Value("-currentfolder", &CommandLine::exchangeFolder),
    Value("-threads", &CommandLine::threads),
    // The platform's default outputs are the only ones; the window's owner
    // paints the colour key; the rest is playback tuning the engine does by
    // default.
    IgnoredValue("-vo"),
    IgnoredValue("-ao"),
    IgnoredValue("-colorkey"),
    IgnoredFlag("-framedrop"),
    IgnoredFlag("-slave"),
    IgnoredFlag("-keepaspect"),
    IgnoredValue("-autosync"),
    IgnoredValue("-mc"),
    IgnoredValue("-priority"),
};

// A linear search; names must match in full and with case, so "-O" is unknown.
const OptionRow* FindOption(std::string_view token) {
    for (const OptionRow& row : kOptions)
        if (row.name == token) return &row;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const char* const> arguments) {
    CommandLine line;
    bool haveSource = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view token = arguments[i];
        if (const OptionRow* row = FindOption(token)) {
            if (row->flag) {
                line.*(row->flag) = true;
                continue;
            }
            // An ignored flag takes nothing more.
            if (!row->value && !row->ignoredTakesValue) continue;
            // An option given as the last token has no value, so "-o" at the very end fails.
            if (i + 1 >= arguments.size()) Fail("option " + std::string(token) + " needs a value");
            // The next token is taken whatever it looks like, so in "-ss -5" the "-5" becomes the
            // start.
            ++i;
            if (row->value) line.*(row->value) = arguments[i];
            continue;
        }
        // A leftover token starting with '-' is an unknown option, and a plain token after the
        // source is an extra argument.
        if (token.empty() || token.front() == '-' || haveSource)
            Fail("unknown option or extra argument \"" + std::string(token) + "\"");
        // {"in.avi", "-o", "out.mp4"} gives source "in.avi" and output "out.mp4", and the same
        // holds with the source given last.
        line.source = token;
        haveSource = true;
    }
    if (!haveSource) Fail("no source given");
    return line;
}

}  // namespace kestrava
