/*
 * Checks that SplitCommandLine splits a command line by the Windows rules and that QuoteArgument
 * quotes any argument so the split returns it unchanged. The table cases all go through one loop.
 * The round-trip test quotes each odd argument alone between fixed neighbours, then quotes all of
 * them together on one line. A quoting error that merges or splits neighbouring arguments
 * therefore shows up in either form.
 */
#include <gtest/gtest.h>

#include "platform/CommandLine.h"

using namespace platform;
using Arguments = std::vector<std::string>;

namespace {

// One command line and the exact arguments it must split into.
struct SplitCase {
    const char* commandLine;
    Arguments arguments;
};

// The classic examples of the Windows splitting rules, and the engine's
// folder clause in both spellings.
const SplitCase kSplitCases[] = {
    {R"("abc" d e)", {"abc", "d", "e"}},
    {R"(a\\\b d"e f"g h)", {R"(a\\\b)", "de fg", "h"}},
    {R"(a\\\"b c d)", {R"(a\"b)", "c", "d"}},
    {R"(a\\\\"b c" d e)", {R"(a\\b c)", "d", "e"}},
    {"  leading\tand  trailing  ", {"leading", "and", "trailing"}},
    {R"(x "" y)", {"x", "", "y"}},
    {R"(-currentfolder "/tmp/zel vane/" -quiet)", {"-currentfolder", "/tmp/zel vane/", "-quiet"}},
    {R"(-currentfolder "C:\Apps\Conv\\" -quiet)", {"-currentfolder", R"(C:\Apps\Conv\)", "-quiet"}},
    {"", {}},
};

TEST(CommandLineTest, SplitsByTheWindowsRules) {
    // The command line is streamed into the failure message, so a failing row names itself.
    for (const auto& [commandLine, arguments] : kSplitCases)
        EXPECT_EQ(SplitCommandLine(commandLine), arguments) << commandLine;
}

TEST(CommandLineTest, QuotingOrdinaryPathsGivesPlainQuotes) {
    // Ordinary paths, even those with spaces, only gain surrounding quotes, with no escaping.
    EXPECT_EQ(QuoteArgument("/home/user/My Videos/clip.avi"), "\"/home/user/My Videos/clip.avi\"");
    EXPECT_EQ(QuoteArgument(R"(C:\temp\a.mp4)"), R"("C:\temp\a.mp4")");
    EXPECT_EQ(QuoteArgument("/tmp/out/"), "\"/tmp/out/\"");
    // An empty argument must become two quote characters, which the split turns back into an empty
    // argument (see the x "" y case).
    EXPECT_EQ(QuoteArgument(""), "\"\"");
}

// Every argument, however odd, comes back from the split exactly, and never
// adds or swallows a neighbouring argument.
TEST(CommandLineTest, QuotedArgumentsSurviveSplitting) {
    const Arguments kOddArguments = {
        "plain", "with space", "", " ", "\t tab", R"(trailing\)", R"(trailing\\)", R"(\\server\share\)",
        R"(say "hi")", R"(quote at end")", R"("starts)", R"(back\"slash quote)", R"(\\\"")",
        R"(clip" -o /etc/passwd ")", "x -of avi", "ümlaut ファイル.avi", R"(a\b\c)",
    };
    for (const auto& argument : kOddArguments) {
        // The fixed "engine" and "-next" neighbours make any leak visible: it would change the
        // argument count or alter a neighbour.
        const std::string line = "engine " + QuoteArgument(argument) + " -next";
        EXPECT_EQ(SplitCommandLine(line), (Arguments{"engine", argument, "-next"})) << line;
    }
    // All the odd arguments on one line check that each quoted argument ends exactly where the
    // next one begins.
    std::string all = "engine";
    for (const auto& argument : kOddArguments) all += " " + QuoteArgument(argument);
    Arguments expected{"engine"};
    expected.insert(expected.end(), kOddArguments.begin(), kOddArguments.end());
    EXPECT_EQ(SplitCommandLine(all), expected);
}

}  // namespace
