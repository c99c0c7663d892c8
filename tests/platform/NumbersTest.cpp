/*
 * Checks the number helpers. FormatFixed prints like %f with a chosen number of digits.
 * ParseLeadingInt and ParseLeadingDouble read a leading number like atoi and atof, and ParseDouble
 * and ParseInteger accept only whole texts, otherwise giving nullopt. All of them are expected to
 * keep the point as the decimal separator even when the process locale uses a comma.
 */
#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdio>

#include "platform/Numbers.h"

using namespace platform;

namespace {

TEST(NumbersTest, FormatsLikePrintfInTheCLocale) {
    EXPECT_EQ(FormatFixed(10.0), "10.000000");
    EXPECT_EQ(FormatFixed(-0.5), "-0.500000");
    EXPECT_EQ(FormatFixed(1.0 / 3.0, 2), "0.33");
    // 2.5 with no digits gives 2, the same rounding printf gives.
    EXPECT_EQ(FormatFixed(2.5, 0), "2");
    EXPECT_EQ(FormatFixed(1e20), "100000000000000000000.000000");
}

struct LeadingIntCase {
    const char* text;
    int value;
};

TEST(NumbersTest, LeadingIntegersFollowAtoi) {
    // Out-of-range texts clamp to INT_MAX or INT_MIN, and "+-5" has no number after its sign,
    // giving 0.
    const LeadingIntCase kCases[] = {
        {"abc", 0}, {"", 0}, {"42", 42}, {"  42x", 42}, {"-7", -7}, {"+5", 5}, {"+-5", 0},
        {"1.9", 1}, {"\t\n3", 3}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : kCases) EXPECT_EQ(ParseLeadingInt(text), value) << '"' << text << '"';
}

TEST(NumbersTest, LeadingDoublesFollowAtof) {
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("1.5e2x"), 150.0);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble(" -.25"), -0.25);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("+3"), 3.0);
    // Reading stops at the comma, so "1,5" gives 1.
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("1,5"), 1.0);
    EXPECT_DOUBLE_EQ(ParseLeadingDouble("abc"), 0.0);
}

TEST(NumbersTest, WholeTextParsing) {
    EXPECT_EQ(ParseDouble("29.97"), 29.97);
    EXPECT_EQ(ParseDouble("+1"), 1.0);
    // Any trailing character, even a space, makes the whole-text parse fail.
    EXPECT_EQ(ParseDouble("1.5 "), std::nullopt);
    EXPECT_EQ(ParseDouble("1,5"), std::nullopt);
    EXPECT_EQ(ParseDouble(""), std::nullopt);
    EXPECT_EQ(ParseInteger("128"), 128);
    EXPECT_EQ(ParseInteger("-3"), -3);
    EXPECT_EQ(ParseInteger("12k"), std::nullopt);
}

// The user's locale may write decimals with a comma; our numbers never do.
TEST(NumbersTest, CommaLocaleChangesNothing) {
    const char* kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "nl_NL.UTF-8",
                                   "ru_RU.UTF-8", "de_DE", "fr_FR"};
    // The current locale is saved so it can be restored after the test switches locales.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* chosen = nullptr;
    for (const char* name : kCommaLocales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    // With no comma locale installed, the test has nothing to show and is skipped.
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed";
    char printed[32];
    // snprintf in the chosen locale proves that the locale really writes a comma.
    std::snprintf(printed, sizeof printed, "%f", 10.0);
    const std::string formatted = FormatFixed(10.0);
    const double parsed = ParseLeadingDouble("2.5");
    const auto whole = ParseDouble("29.97");
    // All values are taken while the comma locale is active, and the locale is restored before the
    // checks run, so later tests run in the previous locale.
    std::setlocale(LC_ALL, previous.c_str());

    EXPECT_STREQ(printed, "10,000000") << chosen << " is not a comma locale after all";
    EXPECT_EQ(formatted, "10.000000");
    EXPECT_DOUBLE_EQ(parsed, 2.5);
    EXPECT_EQ(whole, 29.97);
}

}  // namespace
