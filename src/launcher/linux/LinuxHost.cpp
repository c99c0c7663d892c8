// The launcher's questions answered for Linux. Linux is none of the Windows
// versions the installer tells apart: it reports an NT-family system of
// version 0.0, which classifies as "other", so the tag is "X86".
#include "launcher/Host.h"
#include "platform/InstallLayout.h"

namespace launcher {

bool IsWow64Hosted() { return false; }

VersionFacts QueryVersionFacts() { return VersionFacts{0, VersionNumbers{0, 0}}; }

void StartInstallScript(const std::string& tag) { platform::StartInstallScript(tag); }

}  // namespace launcher
