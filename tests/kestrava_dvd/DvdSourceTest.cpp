// dvd:// sources on a disc authored at test time: what identify reports,
// which chapters and streams a conversion reads, and how an unreadable or
// encrypted disc is refused.
#include "DvdFixture.h"
#include "KestravaExchange.h"
#include "MediaFixtures.h"
#include "Subprocess.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

using testing_support::DvdFixtureFacts;
using testing_support::DvdFixtureFolder;
using testing_support::RunResult;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// Every ConvertSound output is resampled to this rate. AudioIdPicksTheStreamByItsDvdStreamId uses
// it to turn a zero-crossing rate back into hertz.
constexpr int kSampleRate = 44100;
// Durations are compared within whole frames: one frame here, and three frames (0.12 s) after a
// conversion.
constexpr double kFrame = 0.04;   // one PAL frame

class DvdSourceTest : public testing::Test {
protected:
    // The engine path is put first and -currentfolder last, so the engine writes its record into
    // exchange_, where ReadEngineVideoInfo reads it. emplace leaves an existing key alone, so a
    // caller's ZELVANE_DVD_DRIVES table wins; otherwise the table is set empty.
    RunResult Engine(std::vector<std::string> arguments, std::map<std::string, std::string> environment = {}) {
        arguments.insert(arguments.begin(), KESTRAVA_PATH);
        arguments.insert(arguments.end(), {"-currentfolder", exchange_.Slash()});
        environment.emplace("ZELVANE_DVD_DRIVES", "");
        return testing_support::Run(arguments, environment);
    }

    // With -vo null and -nosound the run only reports; the facts are read afterwards from the
    // record in exchange_.
    RunResult Identify(int title, const std::string& device, std::map<std::string, std::string> environment = {}) {
        return Engine({"dvd://" + std::to_string(title), "-dvd-device", device, "-vo", "null", "-nosound", "-identify"},
                      std::move(environment));
    }

    // An MP3 of the chosen audio stream: quick to make, easy to measure.
    RunResult ConvertSound(std::vector<std::string> selection, const fs::path& output) {
        // The output is a constant 128 kbit/s MP3 at kSampleRate in a raw stream, so a
        // zero-crossing measure sees only the chosen audio stream.
        selection.insert(selection.end(), {"-ovc", "frameno", "-oac", "mp3lame", "-lameopts", "cbr:br=128:mode=0",
                                           "-of", "rawaudio", "-srate", std::to_string(kSampleRate), "-o",
                                           output.string()});
        return Engine(selection);
    }

    // The converter's MPEG-4 command line, or its picture alone.
    RunResult ConvertVideo(std::vector<std::string> selection, const fs::path& output, bool withSound = false) {
        // With sound, the AAC and MPEG-4 keys share one -lavcopts value; without sound, only the
        // video keys are given.
        const std::vector<std::string> sound = {"-oac", "lavc", "-lavcopts",
                                                "acodec=aac:abitrate=96:vcodec=mpeg4:vbitrate=800:vglobal=1:aglobal=1"};
        const std::vector<std::string> silent = {"-nosound", "-lavcopts", "vcodec=mpeg4:vbitrate=800:vglobal=1"};
        const auto& audio = withSound ? sound : silent;
        selection.insert(selection.end(), audio.begin(), audio.end());
        // The picture is scaled to 352 wide with an even height, then padded and centred in 352 x
        // 288. For example, a 720 x 576 source scales to 352 x 282 and gets 3 rows above and
        // below.
        selection.insert(selection.end(), {"-vf", "scale=352:-2,harddup,expand=352:288:-1:-1:1", "-ovc", "lavc",
                                           "-ffourcc", "mp4v", "-of", "lavf", "-lavfopts", "format=mp4", "-o",
                                           output.string()});
        return Engine(selection);
    }

    // This refers to the folder of the disc authored for the tests. Each test that uses it first
    // asserts that it is non-empty.
    const std::string& disc_ = DvdFixtureFolder();
    // exchange_ receives the engine's record. out_ holds conversion outputs, and in
    // UnreadableSelections it also serves as a folder with no DVD in it.
    TempFolder exchange_;
    TempFolder out_;
};

// Copies the first CountListed(ids) entries of a fixed-size stream table; the tests check the slot
// after them separately.
std::vector<int> Listed(const std::int32_t (&ids)[exchange::kMaxStreams]) {
    return {std::begin(ids), std::begin(ids) + exchange::CountListed(ids)};
}

// Turns the first count fixed-size text slots into strings, each one read up to its terminating
// NUL.
std::vector<std::string> Texts(const char (&texts)[exchange::kMaxStreams][exchange::kTextSize], std::size_t count) {
    return {std::begin(texts), std::begin(texts) + count};
}

TEST_F(DvdSourceTest, IdentifyListsTitlesChaptersAndTheTitlesStreams) {
    ASSERT_FALSE(disc_.empty());
    RunResult run = Identify(1, disc_);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto info = testing_support::ReadEngineVideoInfo(exchange_.Path());
    ASSERT_TRUE(info);

    EXPECT_EQ(info->titleCount, DvdFixtureFacts::kTitleCount);
    EXPECT_EQ(info->chapterCounts[0], DvdFixtureFacts::kTitle1Chapters);
    EXPECT_EQ(info->chapterCounts[1], DvdFixtureFacts::kTitle2Chapters);
    // Title 1 has two AC-3 streams with DVD ids 128 and 129 and one subtitle stream with id 0. Its
    // duration must equal its chapter count times the chapter length, within one frame.
    EXPECT_EQ(Listed(info->audioIds), (std::vector<int>{128, 129}));
    EXPECT_EQ(info->audioIds[2], -1);
    EXPECT_EQ(Texts(info->audioLanguages, 2), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(Texts(info->audioFormats, 2), (std::vector<std::string>{"ac3", "ac3"}));
    EXPECT_EQ(Listed(info->subtitleIds), (std::vector<int>{0}));
    EXPECT_EQ(info->subtitleIds[1], -1);
    EXPECT_EQ(Texts(info->subtitleLanguages, 1), (std::vector<std::string>{DvdFixtureFacts::kSubtitleLanguage}));
    EXPECT_NEAR(info->duration, DvdFixtureFacts::kTitle1Chapters * DvdFixtureFacts::kChapterSeconds, kFrame);
    // 4:3 display size of the half-size PAL picture
    EXPECT_EQ(info->height, DvdFixtureFacts::kCodedHeight);
    // For example, a coded height of 288 must be reported with a width of 384.
    EXPECT_EQ(info->width, DvdFixtureFacts::kCodedHeight * 4 / 3);
    // Besides the record file, -identify must also print ID_LENGTH= on standard output.
    EXPECT_NE(run.out.find("ID_LENGTH="), std::string::npos);
}

TEST_F(DvdSourceTest, IdentifyOfTheSecondTitleGivesItsLengthAndNoSubtitle) {
    ASSERT_FALSE(disc_.empty());
    // Title 2 lists the same audio ids as title 1 but no subtitle, so the first subtitle slot must
    // hold -1.
    ASSERT_EQ(Identify(2, disc_).exitCode, 0);
    auto info = testing_support::ReadEngineVideoInfo(exchange_.Path());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->titleCount, DvdFixtureFacts::kTitleCount);
    EXPECT_NEAR(info->duration, DvdFixtureFacts::kTitle2Seconds, kFrame);
    EXPECT_EQ(Listed(info->audioIds), (std::vector<int>{128, 129}));
    EXPECT_EQ(info->subtitleIds[0], -1);
}

TEST_F(DvdSourceTest, DriveRootsAreResolvedThroughTheDriveTable) {
    ASSERT_FALSE(disc_.empty());
    // These are three spellings of one drive root: with a backslash, without one, and in lower
    // case. Each must resolve through the E= entry to the fixture folder.
    for (const char* root : {"E:\\", "e:", "E:"}) {
        RunResult run = Identify(1, root, {{"ZELVANE_DVD_DRIVES", "E=" + disc_}});
        EXPECT_EQ(run.exitCode, 0) << root << ": " << run.err;
        auto info = testing_support::ReadEngineVideoInfo(exchange_.Path());
        ASSERT_TRUE(info) << root;
        EXPECT_EQ(info->titleCount, DvdFixtureFacts::kTitleCount) << root;
        // The record is removed so that the next spelling is checked only against the record its
        // own run wrote.
        fs::remove(exchange_ / exchange::kVideoInfoFileName);
    }
}

TEST_F(DvdSourceTest, UnreadableSelectionsEndWithOneLineAndNoRecord) {
    ASSERT_FALSE(disc_.empty());
    // Each case must fail before any record is written, leaving exactly one line on standard
    // error.
    const std::vector<std::vector<std::string>> cases = {
        {"dvd://3", "-dvd-device", disc_},                      // no such title
        {"dvd://1", "-dvd-device", "Q:\\"},                     // no such drive
        {"dvd://1", "-dvd-device", out_.Path().string()},       // no DVD there
        {"dvd://1"},                                            // no device
        {"dvd://1", "-dvd-device", disc_, "-chapter", "4-5"},   // no such chapters
    };
    for (auto arguments : cases) {
        // These are the same identify options as in Identify, added after each case's own source
        // and device.
        arguments.insert(arguments.end(), {"-vo", "null", "-nosound", "-identify"});
        RunResult run = Engine(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments[0] << " " << (arguments.size() > 2 ? arguments[2] : "");
        // Exactly one newline means a single message line, not several lines of output.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(fs::exists(exchange_ / exchange::kVideoInfoFileName));
    }
}

// libdvdread takes any device or file it can open for an image; the engine
// hands it only folders, files and block devices.
TEST_F(DvdSourceTest, SpecialFilesAsTheDeviceAreRefusedByTheirType) {
    // The FIFO carries an image-like name, so only its file type can set it apart.
    const std::string fifo = (out_ / "disc.iso").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "it is a FIFO"},
        {"/dev/zero", "it is a character device"},
    };
    for (const auto& [device, reason] : cases) {
        RunResult run = Engine({"dvd://1", "-dvd-device", device, "-vo", "null", "-nosound", "-identify"});
        // Both the exit code of 1 and the whole text of standard error are fixed, so any rewording
        // of the message fails this test.
        EXPECT_EQ(run.exitCode, 1) << device;
        EXPECT_EQ(run.err, "kestrava: cannot open the DVD " + device + ": " + reason + "\n");
    }
}

TEST_F(DvdSourceTest, ConvertingChaptersTwoToThreeGivesTheirLength) {
    ASSERT_FALSE(disc_.empty());
    const fs::path output = out_ / "chapters.mp4";
    // Chapters 2 to 3 of title 1 are converted with sound. The output must last two chapters,
    // within three frames.
    RunResult run = ConvertVideo({"dvd://1", "-dvd-device", disc_, "-chapter", "2-3"}, output, true);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NEAR(testing_support::Probe(output).duration, 2 * DvdFixtureFacts::kChapterSeconds, 3 * kFrame);
}

TEST_F(DvdSourceTest, AudioIdPicksTheStreamByItsDvdStreamId) {
    ASSERT_FALSE(disc_.empty());
    struct Case {
        const char* aid;
        int hertz;
    };
    // Each audio stream of the fixture is a tone of its own frequency. -aid 128 must yield the
    // first tone and 129 the second.
    for (Case c : {Case{"128", DvdFixtureFacts::kFirstAudioHz}, Case{"129", DvdFixtureFacts::kSecondAudioHz}}) {
        const fs::path output = out_ / (std::string(c.aid) + ".mp3");
        RunResult run = ConvertSound({"dvd://1", "-dvd-device", disc_, "-chapter", "1-1", "-aid", c.aid}, output);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        auto rate = testing_support::ZeroCrossingRate(output);
        ASSERT_TRUE(rate) << c.aid;
        // A pure tone crosses zero twice per cycle, so hertz = rate * 44100 / 2. For example, a
        // rate of 0.02 gives 441 Hz, which is then checked within 5%.
        EXPECT_NEAR(*rate * kSampleRate / 2, c.hertz, c.hertz * 0.05) << "-aid " << c.aid;
    }
}

TEST_F(DvdSourceTest, SubtitleIdDrawsTheSubtitleIntoThePicture) {
    ASSERT_FALSE(disc_.empty());
    const fs::path plain = out_ / "plain.mp4", subtitled = out_ / "subtitled.mp4";
    // The same chapter is converted without and with -sid 0. The two pictures should differ only
    // where the subtitle is drawn, plus coding noise.
    ASSERT_EQ(ConvertVideo({"dvd://1", "-dvd-device", disc_, "-chapter", "1-1"}, plain).exitCode, 0);
    RunResult run = ConvertVideo({"dvd://1", "-dvd-device", disc_, "-chapter", "1-1", "-sid", "0"}, subtitled);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // Both pictures are taken at 1.0 s as 8-bit grey, one byte per pixel, so the two buffers can
    // be compared byte by byte.
    const std::string before = testing_support::GrayFrame(plain, 1.0);
    const std::string after = testing_support::GrayFrame(subtitled, 1.0);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_FALSE(before.empty());
    int changed = 0;
    // Counts the pixels whose grey level moved by more than 40. The threshold is half the bar's
    // area: 232 * 40 / 2 = 4640 pixels.
    for (std::size_t i = 0; i < before.size(); ++i)
        changed += std::abs(static_cast<unsigned char>(before[i]) - static_cast<unsigned char>(after[i])) > 40;
    // The subtitle is a 232 x 40 bar; coding noise alone changes far fewer pixels.
    EXPECT_GT(changed, 232 * 40 / 2);
}

// Sets the scrambling bits of every video packet, as CSS leaves them.
void ScrambleVideo(const fs::path& vob) {
    // Each 2048-byte sector is read, patched in memory, and written back at the same offset.
    std::fstream file(vob, std::ios::in | std::ios::out | std::ios::binary);
    std::string block(2048, '\0');
    for (std::streamoff at = 0; file.seekg(at) && file.read(block.data(), 2048); at += 2048) {
        auto* bytes = reinterpret_cast<unsigned char*>(block.data());
        // Skips the 14-byte MPEG-2 pack header and its stuffing bytes, whose count is the low
        // three bits of byte 13.
        std::size_t i = 14 + (bytes[13] & 7);
        // Walks the PES packets while a start code and its first flags byte (7 bytes in all) still
        // fit inside the sector.
        while (i + 7 <= block.size() && bytes[i] == 0 && bytes[i + 1] == 0 && bytes[i + 2] == 1) {
            // Stream id 0xE0 marks video. OR-ing 0x10 into the first flags byte makes the PES
            // scrambling-control field nonzero.
            if (bytes[i + 3] == 0xe0) bytes[i + 6] |= 0x10;
            // Moves to the next packet: 6 header bytes plus the 16-bit PES packet length. For
            // example, a length of 0x07EC (2028) advances i by 2034.
            i += 6 + (bytes[i + 4] << 8 | bytes[i + 5]);
        }
        file.seekp(at);
        file.write(block.data(), 2048);
    }
}

TEST_F(DvdSourceTest, AnEncryptedDiscIsRefusedWithOneClearLine) {
    ASSERT_FALSE(disc_.empty());
    const fs::path copy = out_ / "encrypted";
    // A recursive copy is scrambled, so the shared fixture stays intact for the other tests.
    fs::copy(disc_, copy, fs::copy_options::recursive);
    // Only the first video object file of title set 1 is scrambled.
    ScrambleVideo(copy / "VIDEO_TS" / "VTS_01_1.VOB");

    RunResult run = Identify(1, copy.string());
    EXPECT_NE(run.exitCode, 0);
    // The single line must mention both encryption and libdvdcss.
    EXPECT_NE(run.err.find("encrypted"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("libdvdcss"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

}  // namespace
