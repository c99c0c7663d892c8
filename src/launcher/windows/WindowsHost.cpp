// The launcher's questions answered by Win32, for the 32-bit Windows build.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <memory>
#include <new>
#include <type_traits>

#include "launcher/Host.h"

namespace launcher {
namespace {

using IsWow64ProcessFunction = BOOL(WINAPI*)(HANDLE, PBOOL);

struct ModuleRelease {
    void operator()(HMODULE module) const { FreeLibrary(module); }
};
using LoadedModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleRelease>;

// kernel32 from the system folder by its full path; by bare name when the
// path cannot be made or loaded.
LoadedModule LoadKernel32() {
    char systemFolder[261];
    const UINT length = GetSystemDirectoryA(systemFolder, sizeof systemFolder);
    if (length > 0 && length < sizeof systemFolder) {
        char path[sizeof systemFolder + sizeof "\\kernel32.dll"];
        const int written = std::snprintf(path, sizeof path, "%s\\kernel32.dll", systemFolder);
        if (written > 0 && static_cast<size_t>(written) < sizeof path) {
            if (HMODULE module = LoadLibraryA(path)) return LoadedModule(module);
        }
    }
    return LoadedModule(LoadLibraryA("kernel32.dll"));
}

}  // namespace

bool IsWow64Hosted() {
    const LoadedModule kernel32 = LoadKernel32();
    if (!kernel32) return false;
    // Systems older than XP SP2 lack the function, and so are never 64-bit hosts.
    const auto isWow64Process =
        reinterpret_cast<IsWow64ProcessFunction>(reinterpret_cast<void*>(GetProcAddress(kernel32.get(), "IsWow64Process")));
    if (!isWow64Process) return false;
    BOOL hosted = FALSE;
    return isWow64Process(GetCurrentProcess(), &hosted) && hosted;
}

VersionFacts QueryVersionFacts() {
    VersionFacts facts;
    facts.packedVersion = GetVersion();
    // The plain 148-byte record, which every Win32 system fills.
    static_assert(sizeof(OSVERSIONINFOA) == 148);
    const std::unique_ptr<OSVERSIONINFOA> record(new (std::nothrow) OSVERSIONINFOA{});
    if (record) {
        record->dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (GetVersionExA(record.get())) facts.record = VersionNumbers{record->dwMajorVersion, record->dwMinorVersion};
    }
    return facts;
}

void StartInstallScript(const std::string& tag) {
    ShellExecuteA(nullptr, "open", ".\\install.bat ", tag.c_str(), ".\\", SW_HIDE);
}

}  // namespace launcher
