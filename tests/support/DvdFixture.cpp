/*
 * Authors a small PAL DVD folder from generated media, using ffmpeg for two titles and a subtitle
 * image, spumux to add the subtitle to the first title, and dvdauthor to build the disc from an
 * XML description. Each step runs only if the one before succeeded, and a failed step records a
 * test failure with the tool's error output. The disc is built once per test process, on the first
 * call to DvdFixtureFolder, and every later call returns the same folder, or an empty string when
 * authoring failed.
 */
#include "DvdFixture.h"

#include "FileText.h"
#include "Subprocess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <vector>

namespace testing_support {
namespace {

using Facts = DvdFixtureFacts;

// MPEG-2 program stream with two AC-3 tracks, as a DVD title set expects it.
// Ten-frame groups of pictures put a VOBU boundary on every chapter start.
std::vector<std::string> TitleCommand(const std::string& pattern, double seconds, const std::string& out) {
    // The same length string is used for the picture and both tones, so all three streams end
    // together.
    std::string length = std::to_string(seconds);
    auto tone = [&](int hz) {
        return "sine=frequency=" + std::to_string(hz) + ":sample_rate=48000:duration=" + length;
    };
    return {"ffmpeg", "-y", "-hide_banner", "-loglevel", "error",
            "-f", "lavfi", "-i", pattern + "=size=352x288:rate=25:duration=" + length,
            "-f", "lavfi", "-i", tone(Facts::kFirstAudioHz),
            "-f", "lavfi", "-i", tone(Facts::kSecondAudioHz),
            "-map", "0", "-map", "1", "-map", "2",
            "-target", "pal-dvd", "-s", "352x288", "-g", "10", "-b:v", "300k", "-maxrate", "1500k",
            "-bufsize", "224k", "-b:a", "64k", "-ac", "2", out};
}

// hh:mm:ss.ff as the authoring tools read it.
std::string Clock(double seconds) {
    char text[32];
    // Hours and minutes are written as zero and seconds padded to two digits: 7.5 becomes
    // "00:00:07.50".
    std::snprintf(text, sizeof text, "00:00:%05.2f", seconds);
    return text;
}

// Chapter c starts at c times kChapterSeconds, comma-separated; were kChapterSeconds 2 with three
// chapters, this gives "00:00:00.00,00:00:02.00,00:00:04.00".
std::string ChapterStarts() {
    std::string list;
    for (int c = 0; c < Facts::kTitle1Chapters; ++c)
        list += (c ? "," : "") + Clock(c * Facts::kChapterSeconds);
    return list;
}

bool Ok(const RunResult& r, const std::string& what) {
    // EXPECT records the failure without stopping the test, and the returned value lets Author
    // give up at the first failed step.
    EXPECT_EQ(r.exitCode, 0) << what << ": " << r.err;
    return r.exitCode == 0;
}

class Disc {
public:
    Disc() { ok_ = Author(); }
    // A failed disc reports an empty folder, so callers never get a path to a half-built disc.
    const std::string& Folder() const { return ok_ ? folder_ : empty_; }

private:
    bool Author() {
        auto at = [&](const char* name) { return (temp_ / name).string(); };
        // Title 1 lasts exactly its chapters end to end, so the last chapter runs to the title's
        // end.
        double title1 = Facts::kTitle1Chapters * Facts::kChapterSeconds;
        if (!Ok(Run(TitleCommand("testsrc", title1, at("t1.mpg"))), "title 1")) return false;
        if (!Ok(Run(TitleCommand("testsrc2", Facts::kTitle2Seconds, at("t2.mpg"))), "title 2")) return false;
        if (!Ok(Run({"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                     "color=c=black:size=352x288,drawbox=x=60:y=200:w=232:h=40:color=white:t=fill,"
                     "format=rgb24",
                     "-frames:v", "1", at("sub.png")}),
                "subtitle image"))
            return false;

        // The subpicture covers all of title 1, and black is marked transparent so only the white
        // box shows.
        WriteText(temp_ / "spu.xml",
                  "<subpictures format=\"PAL\"><stream><spu start=\"00:00:00.00\" end=\"" + Clock(title1) +
                      "\" image=\"" + at("sub.png") + "\" transparent=\"000000\"/></stream></subpictures>\n");
        // Run through sh so the XML and the stream can be redirected; the paths are passed as
        // positional arguments and quoted, so no path is split on spaces.
        if (!Ok(Run({"sh", "-c", "spumux -s 0 \"$1\" < \"$2\" > \"$3\"", "spumux", at("spu.xml"), at("t1.mpg"),
                     at("t1s.mpg")}),
                "spumux"))
            return false;

        // Title 1 takes the subtitled stream with its chapter list; title 2 has no chapters or
        // subtitles.
        WriteText(temp_ / "dvd.xml",
                  "<dvdauthor dest=\"" + folder_ + "\">\n"
                  " <vmgm/>\n"
                  " <titleset><titles>\n"
                  "  <video format=\"pal\" aspect=\"4:3\"/>\n"
                  "  <audio lang=\"en\"/><audio lang=\"fr\"/>\n"
                  "  <subpicture lang=\"" + std::string(Facts::kSubtitleLanguage) + "\"/>\n"
                  "  <pgc><vob file=\"" + at("t1s.mpg") + "\" chapters=\"" + ChapterStarts() + "\"/></pgc>\n"
                  "  <pgc><vob file=\"" + at("t2.mpg") + "\"/></pgc>\n"
                  " </titles></titleset>\n"
                  "</dvdauthor>\n");
        return Ok(Run({"dvdauthor", "-x", at("dvd.xml")}, {{"VIDEO_FORMAT", "PAL"}}), "dvdauthor");
    }

    TempFolder temp_;
    // Declared after temp_, so temp_ already exists when this path is made from it.
    std::string folder_ = (temp_ / "disc").string();
    std::string empty_;
    bool ok_ = false;
};

}  // namespace

const std::string& DvdFixtureFolder() {
    // A function-local static, so the disc is authored once, on the first call, and shared by
    // every test afterwards.
    static const Disc disc;
    // Checked on every call, so each test that uses a disc that could not be authored fails, not
    // only the first.
    EXPECT_FALSE(disc.Folder().empty()) << "the DVD fixture could not be authored";
    return disc.Folder();
}

}  // namespace testing_support
