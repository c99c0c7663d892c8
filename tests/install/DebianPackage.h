// The Debian package of the build, made with CPack for a test.
#pragma once

#include <filesystem>
#include <string>

namespace install_tests {

struct DebianPackage {
    std::filesystem::path file;   // empty when CPack failed
    std::string log;              // what CPack printed
};

// Makes the package in `outputFolder` from ZELVANE_BUILD_DIR's CPack
// configuration.
DebianPackage MakeDebianPackage(const std::filesystem::path& outputFolder);

// Unpacks `package` into `root`; false when dpkg-deb fails.
bool ExtractPackage(const std::filesystem::path& package, const std::filesystem::path& root);

}  // namespace install_tests
