/*
 * Maps the main dialog's command numbers, and the file list's private message numbers, to
 * MainDialog member handlers through two constant tables. Each lookup scans its table from front
 * to back and returns the handler of the first entry with that number, or nothing. The caller can
 * therefore ignore numbers it does not know and invoke the handler on its own MainDialog.
 */
#include "ui/CommandTable.h"

#include "ui/MainDialog.h"

namespace ui {
namespace {

struct CommandEntry {
    int number;
    CommandHandler handler;
};

// The popup buttons 1001 to 1006 are not here: they carry their own number to
// the popup handler.
constexpr CommandEntry kCommands[] = {
    {1000, &MainDialog::ExitProgram},          {32777, &MainDialog::ExitProgram},
    {1014, &MainDialog::Minimise},
    {1007, &MainDialog::AddFiles},             {32774, &MainDialog::AddFiles},
    {1008, &MainDialog::RemoveSelectedJob},    {32775, &MainDialog::RemoveSelectedJob},
    {1009, &MainDialog::ClearJobs},            {32776, &MainDialog::ClearJobs},
    {32771, &MainDialog::ClearJobs},
    {1012, &MainDialog::AddDvdTitle},
    {1010, &MainDialog::Convert},              {32784, &MainDialog::Convert},
    {1011, &MainDialog::StopConverting},       {1017, &MainDialog::StopConverting},
    {32810, &MainDialog::StopConverting},
    {1018, &MainDialog::PlayOrPause},          {32781, &MainDialog::PlayOrPause},
    {1019, &MainDialog::StopPlaying},          {32809, &MainDialog::StopPlaying},
    {1020, &MainDialog::PlayPrevious},         {1021, &MainDialog::PlayNext},
    {1015, &MainDialog::SaveProfileAs},        {32797, &MainDialog::LoadProfile},
    {32772, &MainDialog::OpenProject},         {32773, &MainDialog::SaveProject},
    {1016, &MainDialog::BrowseOutputFolder},   {32780, &MainDialog::SetOutputPath},
    {32790, &MainDialog::ChooseOverwriteRule}, {32791, &MainDialog::ShowVideoInformation},
    {32807, &MainDialog::SetOutputFileName},   {32787, &MainDialog::ShowAbout},
    {32785, &MainDialog::ShowHelp},            {32811, &MainDialog::ChooseConversionsAtOnce},
    {1013, &MainDialog::OpenWebsite},          {32786, &MainDialog::OpenWebsite},
    {32788, &MainDialog::ContactUs},
};

// Kept apart from kCommands because these numbers arrive as posted list messages, so only
// HandlerOfListMessage searches them.
constexpr CommandEntry kListMessages[] = {
    {0x867, &MainDialog::PlayOrPause},      {0x868, &MainDialog::StopPlaying},
    {0x869, &MainDialog::AddFiles},         {0x86A, &MainDialog::ClearJobs},
    {0x86B, &MainDialog::AddDvdTitle},      {0x86C, &MainDialog::SetOutputFileName},
    {0x86D, &MainDialog::ShowVideoInformation}, {0x86E, &MainDialog::RemoveSelectedJob},
};

// Takes the array by reference so that N is deduced and the range loop sees every row; the search
// is linear.
template <std::size_t N>
std::optional<CommandHandler> Find(const CommandEntry (&table)[N], int number) {
    // A number listed twice would resolve to its first row.
    for (const CommandEntry& entry : table)
        if (entry.number == number) return entry.handler;
    return std::nullopt;
}

}  // namespace

std::optional<CommandHandler> HandlerOfCommand(int command) { return Find(kCommands, command); }

std::optional<CommandHandler> HandlerOfListMessage(int message) { return Find(kListMessages, message); }

}  // namespace ui
