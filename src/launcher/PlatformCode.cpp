/*
 * Maps the packed version word and the optional version record to a PlatformCode, choosing the 9x
 * or NT branch by the family bit, then maps that code to the install script's tag.
 */
#include "launcher/PlatformCode.h"

namespace launcher {
namespace {

constexpr std::uint32_t kNineXFamilyBit = 0x80000000u;

PlatformCode ClassifyNineX(const VersionFacts& facts) {
    if ((facts.packedVersion & 0xFFu) < 4) return PlatformCode::Win32s;
    // Without a record, or for a major other than 4, a 9x system whose low byte is 4 or more
    // counts as Windows 95.
    if (!facts.record || facts.record->major != 4) return PlatformCode::Windows95;
    switch (facts.record->minor) {
        case 10: return PlatformCode::Windows98;
        case 90: return PlatformCode::WindowsMe;
        default: return PlatformCode::Windows95;
    }
}

PlatformCode ClassifyNt(const VersionFacts& facts) {
    if (!facts.record) return PlatformCode::OtherNt;
    const auto [major, minor] = *facts.record;
    if (major == 4) return PlatformCode::WindowsNt4;
    if (major == 5 && minor == 0) return PlatformCode::Windows2000;
    if (major == 5 && minor == 1) return PlatformCode::WindowsXp;
    if (major == 6) return PlatformCode::WindowsVista;
    return PlatformCode::OtherNt;
}

}  // namespace

PlatformCode ClassifyPlatform(const VersionFacts& facts) {
    return (facts.packedVersion & kNineXFamilyBit) ? ClassifyNineX(facts) : ClassifyNt(facts);
}

std::string PlatformTag(PlatformCode code, bool wow64Hosted) {
    switch (code) {
        case PlatformCode::WindowsXp: return wow64Hosted ? "XP64" : "XP32";
        // The empty tag makes main start nothing; every code but XP and Vista, Win32s and OtherNt
        // included, gets "X86".
        case PlatformCode::WindowsVista: return "";
        default: return "X86";
    }
}

}  // namespace launcher
