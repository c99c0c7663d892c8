/*
 * Creates a unique folder under TMPDIR, or /tmp when TMPDIR is unset or empty, and removes it with
 * all its contents on destruction.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zelvane-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern then holds the created path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed for " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Errors are ignored, so the destructor never throws, even if the folder is already gone.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
