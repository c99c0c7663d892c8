// "*.profile" files: the eighteen panel rows and nothing else, each row as
// listOnly (4 bytes), choices, value, kind (4 bytes), name.
// Threads: user-interface thread only.
#pragma once

#include <optional>
#include <string>

#include "model/ByteStream.h"
#include "model/CommandHost.h"
#include "model/JobList.h"
#include "model/ProfilePanel.h"

namespace model {

std::string SerializeProfile(const ProfileRows& rows);

// All eighteen rows, or nothing when the input ends early or holds a
// malformed length. Bytes after the last row are ignored.
std::optional<ProfileRows> ReadProfile(ByteReader& reader);

// Asks for a file and writes the panel's rows to it as they stand.
void SaveProfileAs(const ProfilePanel& panel, CommandHost& host);

// Asks for a file and, when all of it reads, puts its rows into the panel and
// the customized profile, and its settings into the selected Job. A damaged
// file changes nothing and shows "Failed!"; one whose output format the
// program does not write changes nothing and says so.
PanelChange LoadProfile(ProfilePanel& panel, JobList& jobs, CommandHost& host);

}  // namespace model
