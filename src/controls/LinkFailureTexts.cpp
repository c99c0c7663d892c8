/*
 * Turns the desktop opener's outcomes into shell-style result codes, and codes into the message
 * the hyperlink's failure box shows. FailureText looks a code up in a fixed table and otherwise
 * falls back to a numbered "Unknown Error" text; LinkFailureMessage puts the common heading in
 * front.
 */
#include "controls/LinkFailureTexts.h"

#include <array>
#include <cstdio>

namespace controls {
namespace {

struct CodeText {
    int code;
    const char* text;
};

constexpr std::array kFailureTexts{
    CodeText{0, "The operating system is out\nof memory or resources."},
    CodeText{2, "The specified file was not found."},
    CodeText{3, "The specified path was not found."},
    CodeText{5, "The operating system denied\naccess to the specified file."},
    CodeText{8, "There was not enough memory to complete the operation."},
    CodeText{11, "The  file is invalid\n(non-Win32  or error in  image)."},
    CodeText{26, "A sharing violation occurred."},
    CodeText{27, "The filename association is\nincomplete or invalid."},
    CodeText{28, "The DDE transaction could not\nbe completed because the request timed out."},
    CodeText{29, "The DDE transaction failed."},
    CodeText{30, "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    CodeText{31, "There is no application associated\nwith the given filename extension."},
    CodeText{32, "The specified dynamic-link library was not found."},
};

// Searches linearly; a code with no entry, such as 40, gives "Unknown Error (40) occurred."
std::string FailureText(int code) {
    for (const auto& entry : kFailureTexts)
        if (entry.code == code) return entry.text;
    // 64 bytes hold the fixed words plus any int's digits and sign.
    char text[64];
    std::snprintf(text, sizeof text, "Unknown Error (%d) occurred.", code);
    return text;
}

}  // namespace

int LinkResultCode(platform::OpenUrlOutcome outcome) {
    switch (outcome) {
    case platform::OpenUrlOutcome::Opened: return kLinkOpenedCode;
    case platform::OpenUrlOutcome::OpenerMissing:   // the program meant to open it is missing
    // A missing opener and a missing target both report 2, the file-not-found text.
    case platform::OpenUrlOutcome::TargetMissing: return 2;
    case platform::OpenUrlOutcome::NoHandler: return 31;
    case platform::OpenUrlOutcome::Failed: return 27;
    }
    // An outcome outside the listed cases reports 27, the same as Failed.
    return 27;
}

std::string LinkFailureMessage(int code) { return "Unable to open hyperlink:\n\n" + FailureText(code); }

}  // namespace controls
