// Who makes the converter and where users reach them: the About box, the
// website button and menu, and "Contact us" all read these.
#pragma once

namespace ui::maker {

inline constexpr char kName[] = "Orvelle";
inline constexpr char kAboutLine[] = "Vintra Video To MP4 Converter by Orvelle";
inline constexpr char kWebsite[] = "https://www.orvelle.example/";
inline constexpr char kSupportAddress[] = "support@orvelle.example";
inline constexpr char kSupportLink[] = "mailto:support@orvelle.example";

}  // namespace ui::maker
