/*
 * Checks the shape of a Job's typed video size and clip times. Each check gives either nothing or
 * a reason, and FindTypedValueProblems gathers those reasons per panel row, each prefixed by the
 * row's name from InitialProfileRows and its quoted value. ReadTimeText serves both the shape
 * check and the start-before-end comparison.
 */
#include "model/TypedValues.h"

#include <algorithm>

#include "platform/AsciiText.h"

namespace model {
namespace {

constexpr char kSizeShape[] = "a video size is a width and a height above 0, such as 640x480";
constexpr char kTimeShape[] = "a time is hours:minutes:seconds, such as 00:01:30.00";
constexpr char kEndBeforeStart[] = "the end time must come after the start time";
// Nine digits reach at most 999999999, which is below the 2147483647 of a 32-bit int, so Number
// cannot overflow on text these checks let through.
constexpr std::size_t kLongestNumber = 9;   // digits, far inside an int

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) { return std::ranges::all_of(text, IsDigit); }

// A whole number of 1 to kLongestNumber digits, above 0.
bool IsPositiveNumber(std::string_view text) {
    // Leading zeros pass, as in "0640". Text made only of zeros does not pass, which keeps the
    // number above 0.
    return !text.empty() && text.size() <= kLongestNumber && AllDigits(text) &&
           text.find_first_not_of('0') != std::string_view::npos;
}

// Two digits below `limit`.
bool IsTwoDigitsBelow(std::string_view text, int limit) {
    return text.size() == 2 && AllDigits(text) && (text[0] - '0') * 10 + (text[1] - '0') < limit;
}

int Number(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

std::string Quoted(std::string_view name, std::string_view value) {
    return std::string(name) + " \"" + std::string(value) + "\": ";
}

}  // namespace

std::optional<std::string> VideoSizeProblem(std::string_view text) {
    // The first x of either case splits the text, so "640x480x2" fails because "480x2" is not all
    // digits.
    const std::size_t separator = text.find_first_of("xX");
    if (separator == std::string_view::npos || !IsPositiveNumber(text.substr(0, separator)) ||
        !IsPositiveNumber(text.substr(separator + 1)))
        return kSizeShape;
    return std::nullopt;
}

std::optional<double> ReadTimeText(std::string_view text) {
    // Hours take as many digits as they need; the rest is ":mm:ss" and an
    // optional ".cc".
    const std::size_t colon = text.find(':');
    // Hours need at least two and at most kLongestNumber digits before the first colon. rest
    // starts at that colon, so ":mm:ss" has 6 characters and ":mm:ss.cc" has 9.
    if (colon == std::string_view::npos || colon < 2 || colon > kLongestNumber || !AllDigits(text.substr(0, colon)))
        return std::nullopt;
    const std::string_view rest = text.substr(colon);
    const bool hundredths = rest.size() == 9;
    if ((rest.size() != 6 && !hundredths) || rest[3] != ':' || !IsTwoDigitsBelow(rest.substr(1, 2), 60) ||
        !IsTwoDigitsBelow(rest.substr(4, 2), 60))
        return std::nullopt;
    if (hundredths && (rest[6] != '.' || !IsTwoDigitsBelow(rest.substr(7, 2), 100))) return std::nullopt;
    // "100:01:30.25" gives 360000 + 60 + 30 + 0.25 = 360090.25 seconds.
    return 3600.0 * Number(text.substr(0, colon)) + 60.0 * Number(rest.substr(1, 2)) + Number(rest.substr(4, 2)) +
           (hundredths ? Number(rest.substr(7, 2)) / 100.0 : 0.0);
}

std::optional<std::string> TimeTextProblem(std::string_view text) {
    if (ReadTimeText(text)) return std::nullopt;
    return kTimeShape;
}

std::vector<RowProblem> FindTypedValueProblems(const Job& job) {
    std::vector<RowProblem> problems;
    const ProfileRows names = InitialProfileRows();
    const auto check = [&](ProfileRow row, const std::string& value, auto shape) {
        if (const std::optional<std::string> reason = shape(value))
            problems.push_back({row, Quoted(names[row].name, value) + *reason});
    };
    if (job.clipVideo != 0) {
        check(kStartTimeRow, job.startTime, TimeTextProblem);
        check(kEndTimeRow, job.endTime, TimeTextProblem);
        const std::optional<double> start = ReadTimeText(job.startTime), end = ReadTimeText(job.endTime);
        // Equal times count as a problem. The order is checked only when both times read, so the
        // end row never gets both a shape and an order problem, and the sort by row below meets no
        // two problems of one row.
        if (start && end && !(*start < *end))
            problems.push_back({kEndTimeRow, Quoted(names[kEndTimeRow].name, job.endTime) + kEndBeforeStart});
    }
    // An MP3 Job's size row is hidden and never read.
    if (platform::AsciiLower(job.outputFormat) != "mp3") check(kVideoSizeRow, job.videoSize, VideoSizeProblem);
    std::ranges::sort(problems, {}, &RowProblem::row);
    return problems;
}

}  // namespace model
