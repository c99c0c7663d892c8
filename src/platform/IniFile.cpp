#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/AsciiText.h"
#include "platform/FileOps.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

namespace platform {
namespace {

using Lines = std::vector<std::string>;

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AsciiLower(a) == AsciiLower(b);
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';' || line.front() == '[') return std::nullopt;
    auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyLine{TrimBlanks(line.substr(0, equals)), TrimBlanks(line.substr(equals + 1))};
}

// A value wrapped in matching quotes is read without them.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The whole text of a regular file; none for anything else (a FIFO or a
// device would block or never end) and for a file that cannot be read.
std::optional<std::string> RegularFileText(const std::string& file) {
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.Valid() || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Editors that write UTF-8 may start the file with a byte order mark; it
// belongs to no line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

Lines ReadLines(const std::string& file) {
    Lines lines;
    std::string text = RegularFileText(file).value_or("");
    if (text.starts_with(kUtf8ByteOrderMark)) text.erase(0, kUtf8ByteOrderMark.size());
    std::istringstream in(std::move(text));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

// Where a section's lines are: [header, end). header is npos when the file
// has no such section.
struct SectionSpan {
    std::size_t header = std::string::npos;
    std::size_t end = 0;
};

SectionSpan FindSection(const Lines& lines, std::string_view section) {
    SectionSpan span;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto name = SectionName(lines[i]);
        if (!name) continue;
        if (span.header != std::string::npos) {
            span.end = i;
            return span;
        }
        if (SameName(*name, section)) span.header = i;
    }
    span.end = lines.size();
    return span;
}

std::optional<std::size_t> FindKey(const Lines& lines, const SectionSpan& span, std::string_view key) {
    if (span.header == std::string::npos) return std::nullopt;
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        auto entry = ParseKeyLine(lines[i]);
        if (entry && SameName(entry->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> ReadValue(const std::string& section, const std::string& key, const std::string& file) {
    Lines lines = ReadLines(file);
    SectionSpan span = FindSection(lines, section);
    auto index = FindKey(lines, span, key);
    if (!index) return std::nullopt;
    return std::string(Unquoted(ParseKeyLine(lines[*index])->value));
}

std::string Limited(std::string value) {
    if (value.size() > kProfileValueLimit) value.resize(kProfileValueLimit);
    return value;
}

}  // namespace

bool IsProfileReadable(const std::string& file) {
    return !FileExists(file) || RegularFileText(file).has_value();
}

std::string GetProfileString(const std::string& section, const std::string& key, const std::string& fallback,
                             const std::string& file) {
    return Limited(ReadValue(section, key, file).value_or(fallback));
}

int GetProfileInt(const std::string& section, const std::string& key, int fallback, const std::string& file) {
    auto value = ReadValue(section, key, file);
    return value ? ParseLeadingInt(Limited(*value)) : fallback;
}

bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value,
                        const std::string& file) {
    // A line break in a name or value would write lines of its own into the
    // file, so such a write is refused.
    auto breaksLine = [](const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; };
    if (breaksLine(section) || breaksLine(key) || breaksLine(value)) return false;
    // A file that exists but may not be written, or that is not a regular
    // file, stays as it is.
    if (FileExists(file) && (::access(file.c_str(), W_OK) != 0 || !RegularFileText(file))) return false;

    Lines lines = ReadLines(file);
    SectionSpan span = FindSection(lines, section);
    std::string entry = key + "=" + value;
    if (auto index = FindKey(lines, span, key)) {
        lines[*index] = entry;
    } else if (span.header != std::string::npos) {
        std::size_t insertAt = span.end;
        while (insertAt > span.header + 1 && TrimBlanks(lines[insertAt - 1]).empty()) --insertAt;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), entry);
    } else {
        if (!lines.empty() && !TrimBlanks(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[" + section + "]");
        lines.push_back(entry);
    }

    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return WriteFileAtomically(file, text.data(), text.size());
}

}  // namespace platform
