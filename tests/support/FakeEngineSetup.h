// A converter home of a test's own with an engine of its choice: an exchange
// folder (ZELVANE_HOME), a private copy of the engine program as the engine
// (ZELVANE_ENGINE, so process walks never see another test's engine),
// folders for sources and outputs, and, for the fake engine, its source
// files, its script and what it recorded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ScopedEnvironment.h"
#include "TempFolder.h"

namespace testing_support {

class FakeEngineSetup {
public:
    explicit FakeEngineSetup(const std::filesystem::path& engine);

    // A source file of the fake engine: DURATION seconds of WIDTH by HEIGHT.
    std::string Source(const std::string& name, double duration, int width = 640, int height = 480);
    // The fake engine's script: "VERB TEXT" lines.
    void Script(const std::vector<std::string>& lines);
    // One line per engine run, each as "identify NAME" or
    // "convert WINDOW -> NAME" (WINDOW is "-ss X -endpos Y" or empty; NAME
    // is the file name of the source or output).
    std::vector<std::string> EngineRuns() const;
    // The recorded argument lines themselves.
    std::vector<std::string> EngineCommandLines() const;

    TempFolder home;
    TempFolder media;
    TempFolder output;
    TempFolder engineFolder;
    const std::filesystem::path enginePath;
    ScopedEnvironment environment;
};

}  // namespace testing_support
