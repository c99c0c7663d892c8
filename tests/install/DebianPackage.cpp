/*
 * Runs CPack on the build's CPack configuration to write a Debian package into a given folder, and
 * unpacks a package with dpkg-deb; both judge success by the exit code alone.
 */
#include "DebianPackage.h"

#include "Subprocess.h"

namespace fs = std::filesystem;

namespace install_tests {

DebianPackage MakeDebianPackage(const fs::path& outputFolder) {
    const auto packed = testing_support::Run({CPACK_PROGRAM, "--config",
                                              std::string(ZELVANE_BUILD_DIR) + "/CPackConfig.cmake", "-B",
                                              outputFolder.string()});
    // The log joins stdout then stderr and is kept even on failure, so a caller can print why no
    // file came out.
    DebianPackage package{{}, packed.out + packed.err};
    if (packed.exitCode != 0) return package;
    for (const auto& entry : fs::directory_iterator(outputFolder))
        if (entry.path().extension() == ".deb") package.file = entry.path();
    return package;
}

bool ExtractPackage(const fs::path& package, const fs::path& root) {
    return testing_support::Run({"dpkg-deb", "--extract", package.string(), root.string()}).exitCode == 0;
}

}  // namespace install_tests
