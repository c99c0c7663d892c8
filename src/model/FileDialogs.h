// The file dialogs the list, profile and project commands show: their kind,
// default extension and filter text ("name|patterns|...||").
#pragma once

#include <array>

namespace model {

enum class FileDialogKind { SourceFiles, SaveProfile, OpenProfile, SaveProject, OpenProject };

struct FileDialogTraits {
    FileDialogKind kind;
    bool forSaving;          // save dialog with an overwrite prompt, else open (files must exist)
    bool multipleSelection;
    const char* defaultExtension;   // without the "."; empty for none
    const char* filter;
};

inline constexpr std::array<FileDialogTraits, 5> kFileDialogs = {{
    {FileDialogKind::SourceFiles, false, true, "",
     "Supported Files|*.avi;*.mov;*.dv;*.qt;*.mp4;*.yuv;*.rm;*.rmvb;*.wmv;*.asf;*.mpg;"
     "*.mpeg;*.dat;*.vob;*.flv|avi files(*.avi)|*.avi|dv video file(*.dv)|*.dv|quick time "
     "file(*.mov,*.qt)|*.mov;*.qt|mp4 files(*.mp4)|*.mp4|yuv files(*.yuv)|*.yuv|real media "
     "files(*.rm,*.rmvb)|*.rm;*.rmvb|windows media files(*.wmv,*.asf)|*.wmv;*.asf|mpeg "
     "files(*.mpg,*.mpeg)|*.mpg;*.mpeg|VCD file(*.dat)|*.dat|DVD file(*.vob)|*.vob|Flash "
     "Video(*.flv)|*.flv|Youtube video(*.flv)|*.flv|*.*|*.*||"},
    {FileDialogKind::SaveProfile, true, false, "profile", "Profile Files(*.profile)|*.profile||"},
    {FileDialogKind::OpenProfile, false, false, "profile", "Profile Files(*.profile)|*.profile||"},
    {FileDialogKind::SaveProject, true, false, "vpt", "Project Files(*.vpt)|*.vpt||"},
    {FileDialogKind::OpenProject, false, false, "vpt", "Project Files|*.vpt||"},
}};

constexpr const FileDialogTraits& FileDialogFor(FileDialogKind kind) {
    return kFileDialogs[static_cast<std::size_t>(kind)];
}

}  // namespace model
