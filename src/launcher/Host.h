// What the launch step asks of the operating system, one implementation per
// system the launcher is built for (linux/, windows/).
#pragma once

#include <string>

#include "launcher/PlatformCode.h"

namespace launcher {

// True when this 32-bit process runs on a 64-bit system; false whenever that
// cannot be found out.
bool IsWow64Hosted();

VersionFacts QueryVersionFacts();

// Starts the install script of the current folder with `tag` as its argument
// and does not wait for it. A missing script or a refused start is silent.
void StartInstallScript(const std::string& tag);

}  // namespace launcher
