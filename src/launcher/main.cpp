// zelvsetup: starts the install script with the tag naming this platform, and
// ends. It shows nothing, asks nothing and reports nothing.
#include "launcher/Host.h"
#include "launcher/PlatformCode.h"

int main() {
    const bool hosted = launcher::IsWow64Hosted();
    const std::string tag = launcher::PlatformTag(launcher::ClassifyPlatform(launcher::QueryVersionFacts()), hosted);
    if (!tag.empty()) launcher::StartInstallScript(tag);
    return 0;
}
