/*
 * Gives each test its own converter home and reads back what the fake engine recorded. The
 * constructor copies the given engine program into engineFolder and points ZELVANE_HOME at the
 * home folder and ZELVANE_ENGINE at that copy. Source and Script write the files the fake engine
 * reads. EngineRuns reads engine_runs.txt from home and condenses each line through Summary.
 */
#include "FakeEngineSetup.h"

#include <fstream>
#include <sstream>

#include "FileText.h"

namespace testing_support {
namespace fs = std::filesystem;

namespace {

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

// Splits on whitespace, so a path holding spaces becomes several words. The source path must be
// the first word. For example, "/m/a.mpg -identify" gives "identify a.mpg", and "/m/a.mpg -ss 1
// -endpos 2 -o /o/b.avi" gives "convert -ss 1 -endpos 2 -> b.avi".
std::string Summary(const std::string& commandLine) {
    std::istringstream in(commandLine);
    std::vector<std::string> args;
    for (std::string arg; in >> arg;) args.push_back(arg);
    std::string window, outputFile;
    bool identify = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "-identify") identify = true;
        // A flag in last place has no value after it; skipping here keeps args[i + 1] in range.
        if (!hasValue) continue;
        if (args[i] == "-ss" || args[i] == "-endpos") window += args[i] + " " + args[i + 1] + " ";
        if (args[i] == "-o") outputFile = FileName(args[i + 1]);
    }
    // args.front() cannot be empty here, because identify is set only after at least one word was
    // read.
    if (identify) return "identify " + FileName(args.front());
    // Without -o the name after the arrow is empty, and without -ss or -endpos the window is
    // empty.
    return "convert " + window + "-> " + outputFile;
}

}  // namespace

// Uses engineFolder inside the initializer list, which works because engineFolder is declared
// before enginePath and so already exists. copy_file throws if the target is already there.
FakeEngineSetup::FakeEngineSetup(const fs::path& engine) : enginePath(engineFolder / "kestrava") {
    fs::copy_file(engine, enginePath);
    environment.Set("ZELVANE_HOME", home.Path().string()).Set("ZELVANE_ENGINE", enginePath.string());
}

std::string FakeEngineSetup::Source(const std::string& name, double duration, int width, int height) {
    const fs::path path = media / name;
    // The file holds the three numbers as to_string writes them, for example 2.0, 640, 480 becomes
    // "2.000000 640 480".
    WriteText(path, std::to_string(duration) + " " + std::to_string(width) + " " + std::to_string(height));
    return path.string();
}

void FakeEngineSetup::Script(const std::vector<std::string>& lines) {
    // Truncates any earlier script, so each call replaces the whole script.
    std::ofstream script(home / "fake_engine_script.txt");
    for (const auto& line : lines) script << line << '\n';
}

std::vector<std::string> FakeEngineSetup::EngineCommandLines() const {
    return ReadLines(home / "engine_runs.txt");
}

std::vector<std::string> FakeEngineSetup::EngineRuns() const {
    std::vector<std::string> runs;
    for (const auto& line : EngineCommandLines()) runs.push_back(Summary(line));
    return runs;
}

}  // namespace testing_support
