// Where an installation keeps the converter's companions, and the script that
// installs them. Two layouts are known: the help page beside the programs
// (the build tree, a copied bundle) and an installed prefix, where the
// programs are in bin/ and the help page in share/zelvane/.
#pragma once

#include <string>

namespace platform {

// The help page of a program installed in `programFolder`: the first of
// help/index.html and ../share/zelvane/help/index.html that exists there,
// without ".." steps; empty when neither does.
std::string HelpPageIn(const std::string& programFolder);

// HelpPageIn for the folder of the running program's own executable.
std::string HelpPagePath();

// Starts ./install.sh of the current folder with `tag` as its only argument
// and returns without waiting. A missing or refused script is not reported.
void StartInstallScript(const std::string& tag);

}  // namespace platform
