/*
 * Checks launcher::ClassifyPlatform, which turns VersionFacts (a packed version word plus an
 * optional record) into a PlatformCode, and launcher::PlatformTag, which maps that code and a
 * hosting flag to the tag string. Each table row gives the facts, the hosting flag, the expected
 * code and the expected tag. One loop runs every row under SCOPED_TRACE, so a failure names its
 * row. The tag is asked for with the code the classifier actually returned, so a misclassified row
 * can fail on both checks.
 */
#include <gtest/gtest.h>

#include "launcher/PlatformCode.h"

namespace {

using launcher::PlatformCode;
using launcher::VersionFacts;
using launcher::VersionNumbers;

// `hosted` reaches only PlatformTag; classification sees nothing but `facts`.
struct Case {
    const char* name;
    VersionFacts facts;
    bool hosted;
    PlatformCode code;
    const char* tag;
};

// Packed version words as the systems report them: major in the low byte,
// minor in the next, the family in the high bit.
constexpr std::uint32_t kNineX = 0xC0000000u;
constexpr std::uint32_t kNt = 0x0A280000u;

// Minor is shifted into the second byte and major sits in the low byte, over the family bits. For
// example, NineX(4, 10) gives 0xC0000000 | 0xA00 | 4 = 0xC0000A04. The same pair is also given as
// VersionNumbers.
VersionFacts NineX(unsigned major, unsigned minor) { return {kNineX | (minor << 8) | major, VersionNumbers{major, minor}}; }
VersionFacts Nt(unsigned major, unsigned minor) { return {kNt | (minor << 8) | major, VersionNumbers{major, minor}}; }
// Only the record is cleared; the packed word stays. The table shows 9x then falls back to
// Windows95 and NT to OtherNt, while Win32s is still recognised.
VersionFacts WithoutRecord(VersionFacts facts) {
    facts.record.reset();
    return facts;
}

// In the table only XP's tag depends on hosting (XP32 or XP64). Windows 2000 stays X86 when
// hosted, and every Vista-class row gets an empty tag. A zero word with version 0.0 lands on
// OtherNt.
const Case kCases[] = {
    {"Win32s", NineX(3, 10), false, PlatformCode::Win32s, "X86"},
    {"Win32s without a record", WithoutRecord(NineX(3, 10)), false, PlatformCode::Win32s, "X86"},
    {"Windows 95", NineX(4, 0), false, PlatformCode::Windows95, "X86"},
    {"Windows 98", NineX(4, 10), false, PlatformCode::Windows98, "X86"},
    {"Windows ME", NineX(4, 90), false, PlatformCode::WindowsMe, "X86"},
    {"9x, another minor of 4", NineX(4, 3), false, PlatformCode::Windows95, "X86"},
    {"9x, a major other than 4", NineX(5, 10), false, PlatformCode::Windows95, "X86"},
    {"9x without a record", WithoutRecord(NineX(4, 10)), false, PlatformCode::Windows95, "X86"},
    {"NT 3.51, low byte below 4 in the NT family", Nt(3, 51), false, PlatformCode::OtherNt, "X86"},
    {"NT 4", Nt(4, 0), false, PlatformCode::WindowsNt4, "X86"},
    {"Windows 2000", Nt(5, 0), false, PlatformCode::Windows2000, "X86"},
    {"Windows 2000 under 64-bit hosting", Nt(5, 0), true, PlatformCode::Windows2000, "X86"},
    {"Windows XP", Nt(5, 1), false, PlatformCode::WindowsXp, "XP32"},
    {"Windows XP under 64-bit hosting", Nt(5, 1), true, PlatformCode::WindowsXp, "XP64"},
    {"XP x64 and Server 2003 (5.2)", Nt(5, 2), true, PlatformCode::OtherNt, "X86"},
    {"Vista", Nt(6, 0), false, PlatformCode::WindowsVista, ""},
    {"Windows 7 under 64-bit hosting", Nt(6, 1), true, PlatformCode::WindowsVista, ""},
    {"Windows 8 and later without a manifest (6.2)", Nt(6, 2), false, PlatformCode::WindowsVista, ""},
    {"Windows 10 with a manifest", Nt(10, 0), true, PlatformCode::OtherNt, "X86"},
    {"NT without a record", WithoutRecord(Nt(5, 1)), false, PlatformCode::OtherNt, "X86"},
    {"version 0.0, as Linux reports it", {0, VersionNumbers{0, 0}}, false, PlatformCode::OtherNt, "X86"},
};

TEST(PlatformCodeTest, ClassifiesEachVersionAndChoosesItsTag) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PlatformCode code = launcher::ClassifyPlatform(c.facts);
        EXPECT_EQ(static_cast<int>(code), static_cast<int>(c.code));
        EXPECT_EQ(launcher::PlatformTag(code, c.hosted), c.tag);
    }
}

}  // namespace
