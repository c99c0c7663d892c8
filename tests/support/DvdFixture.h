// A tiny video DVD authored at test time: title 1 has three chapters, two
// audio streams (English and French, told apart by their tone) and one
// subtitle stream showing a white bar; title 2 has one chapter. Built once
// per test program on first use and removed when the program ends.
#pragma once

#include <string>

namespace testing_support {

struct DvdFixtureFacts {
    static constexpr int kTitleCount = 2;
    static constexpr int kTitle1Chapters = 3;
    static constexpr int kTitle2Chapters = 1;
    static constexpr double kChapterSeconds = 2.0;      // every chapter of title 1
    static constexpr double kTitle2Seconds = 3.0;
    static constexpr int kCodedWidth = 352;             // PAL half size, 4:3
    static constexpr int kCodedHeight = 288;
    static constexpr int kFirstAudioHz = 440;           // AC-3 stream 128, "en"
    static constexpr int kSecondAudioHz = 2000;         // AC-3 stream 129, "fr"
    static constexpr char kSubtitleLanguage[] = "de";
};

// The folder that holds VIDEO_TS. Fails the calling test (and returns an empty
// text) when the tools could not author the disc.
const std::string& DvdFixtureFolder();

}  // namespace testing_support
