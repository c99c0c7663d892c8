/*
 * Tests EngineExchange, which shares three files in a bound folder: a 32-byte control record
 * holding a command, a progress file holding a double, and a videoinfo record. Bind sets the paths
 * and resets the cached records. The Send methods write the control file, and the Read methods
 * fill the cached Progress, Info and Duration. Put, Get and PutText write and inspect raw bytes at
 * fixed offsets with memcpy, so the tests pin the binary layout byte by byte.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <future>

#include "FileText.h"
#include "TempFolder.h"
#include "engine/EngineExchange.h"

using engine::EngineExchange;
namespace fs = std::filesystem;

namespace {

using Bytes = std::string;
using testing_support::ReadText;
using testing_support::WriteText;

template <typename T>
void Put(Bytes& bytes, std::size_t offset, T value) {
    // memcpy avoids misaligned and type-punned access; bytes must already reach offset plus sizeof
    // value.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

template <typename T>
T Get(const Bytes& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// strcpy also copies the terminating zero, so the text and one more byte must fit.
void PutText(Bytes& bytes, std::size_t offset, const char* text) { std::strcpy(bytes.data() + offset, text); }

class EngineExchangeTest : public ::testing::Test {
protected:
    // Slash() gives the folder text with a trailing separator, and the expected paths are that
    // text plus a file name.
    void SetUp() override { exchange.Bind(folder.Slash()); }

    testing_support::TempFolder folder;
    EngineExchange exchange;
};

// Unbound, the paths are empty, the reads report nothing with progress -1, and sending fails.
TEST(EngineExchangeUnboundTest, HoldsNoPathsAndReadsNothing) {
    EngineExchange exchange;
    EXPECT_EQ(exchange.VideoInfoPath(), "");
    EXPECT_FALSE(exchange.ReadVideoInfo());
    EXPECT_EQ(exchange.ReadProgress(), -1.0);
    EXPECT_FALSE(exchange.SendStop());
}

TEST_F(EngineExchangeTest, BindSetsThePathsAndResetsTheRecords) {
    EXPECT_EQ(exchange.Folder(), folder.Slash());
    EXPECT_EQ(exchange.VideoInfoPath(), folder.Slash() + "videoinfo.dat");
    EXPECT_EQ(exchange.ControlPath(), folder.Slash() + "vctrl.dat");
    EXPECT_EQ(exchange.ProgressPath(), folder.Slash() + "vprog.dat");
    // Before any file is read, Bind leaves the command Run, the duration 0 and the preset 1.0.
    EXPECT_EQ(exchange.Control().command, exchange::Run);
    EXPECT_EQ(exchange.Duration(), 0.0);
    EXPECT_EQ(exchange.Info().preset, 1.0);
}

struct CommandCase {
    // A pointer to member function, so one loop can call each Send method on the fixture's
    // exchange.
    bool (EngineExchange::*send)();
    std::int32_t value;
};

TEST_F(EngineExchangeTest, EachCommandWritesTheWhole32ByteRecord) {
    const CommandCase kCommands[] = {
        {&EngineExchange::SendRun, 0}, {&EngineExchange::SendPause, 1}, {&EngineExchange::SendStop, 2}};
    for (const auto& [send, value] : kCommands) {
        ASSERT_TRUE((exchange.*send)());
        const Bytes bytes = ReadText(folder / "vctrl.dat");
        ASSERT_EQ(bytes.size(), 32u);
        EXPECT_EQ(Get<std::int32_t>(bytes, 0), value);
        // Only the first int differs between commands: bytes 4 to 15 stay zero and the fields from
        // byte 16 on keep the same values.
        for (std::size_t i = 4; i < 16; ++i) EXPECT_EQ(bytes[i], 0) << "byte " << i;
        EXPECT_EQ(Get<float>(bytes, 16), 1.0f);
        EXPECT_EQ(Get<std::int32_t>(bytes, 20), 0);
        EXPECT_EQ(Get<std::int32_t>(bytes, 24), 1);
        EXPECT_EQ(Get<std::int32_t>(bytes, 28), 0);
    }
}

// A folder that cannot take the file gives up within the bound.
TEST(EngineExchangeSendTest, UnwritableFolderGivesUp) {
    testing_support::TempFolder folder;
    EngineExchange exchange;
    exchange.Bind(folder.Slash() + "missing/");
    const auto start = std::chrono::steady_clock::now();
    // The folder does not exist, so the send must fail and return within the 10 s bound.
    EXPECT_FALSE(exchange.SendRun());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(EngineExchangeTest, ProgressIsMinusOneWithoutAWholeValue) {
    EXPECT_EQ(exchange.ReadProgress(), -1.0);
    // Four bytes are short of a whole double, so both the read and the cached Progress give -1.
    WriteText(folder / "vprog.dat", Bytes(4, '\x11'));
    EXPECT_EQ(exchange.ReadProgress(), -1.0);
    EXPECT_EQ(exchange.Progress(), -1.0);
}

TEST_F(EngineExchangeTest, ProgressReadsTheEnginesPosition) {
    Bytes bytes(8, '\0');
    Put(bytes, 0, 12.5);
    WriteText(folder / "vprog.dat", bytes);
    EXPECT_EQ(exchange.ReadProgress(), 12.5);
    // The file keeps its 8 bytes after a read, and once it is deleted the value falls back to -1.
    EXPECT_EQ(fs::file_size(folder / "vprog.dat"), 8u) << "reading must not change the file";
    fs::remove(folder / "vprog.dat");
    EXPECT_EQ(exchange.ReadProgress(), -1.0);
}

TEST_F(EngineExchangeTest, MissingVideoInfoLeavesDurationZero) {
    EXPECT_FALSE(exchange.ReadVideoInfo());
    EXPECT_EQ(exchange.Duration(), 0.0);
}

Bytes FullVideoInfo() {
    // Each value sits at the offset the next test expects to find in the matching member. The
    // 512-byte steps pick text slots; for example, 2592 + 512 * 1 is audioLanguages[1].
    Bytes bytes(199712, 0);
    Put(bytes, 0, 93.25);
    Put(bytes, 8, 1.0);
    Put<std::int32_t>(bytes, 16, 720);
    Put<std::int32_t>(bytes, 20, 576);
    Put<std::int32_t>(bytes, 28, 3);
    Put<std::int32_t>(bytes, 32 + 4 * 2, 17);        // chapters of title 3
    Put<std::int32_t>(bytes, 32 + 4 * 511, 5);       // chapters of title 512
    Put<std::int32_t>(bytes, 2080, 128);
    Put<std::int32_t>(bytes, 2080 + 4, 129);
    Put<std::int32_t>(bytes, 2080 + 8, 130);
    Put<std::int32_t>(bytes, 2080 + 12, -1);
    PutText(bytes, 2592 + 512 * 1, "de");
    PutText(bytes, 68128 + 512 * 2, "ac3");
    // Subtitle id 0 is listed, since only a negative entry ends a list; the -1 after it gives one
    // subtitle.
    Put<std::int32_t>(bytes, 133664, 0);
    Put<std::int32_t>(bytes, 133664 + 4, -1);
    PutText(bytes, 134176 + 512 * 127, "fr");
    return bytes;
}

TEST_F(EngineExchangeTest, VideoInfoFieldsAtTheirOffsets) {
    WriteText(folder / "videoinfo.dat", FullVideoInfo());
    ASSERT_TRUE(exchange.ReadVideoInfo());
    const auto& info = exchange.Info();
    EXPECT_EQ(exchange.Duration(), 93.25);
    EXPECT_EQ(info.width, 720);
    EXPECT_EQ(info.height, 576);
    EXPECT_EQ(info.titleCount, 3);
    EXPECT_EQ(info.chapterCounts[2], 17);
    EXPECT_EQ(info.chapterCounts[511], 5);
    EXPECT_EQ(exchange::CountListed(info.audioIds), 3);
    EXPECT_EQ(info.audioIds[2], 130);
    EXPECT_STREQ(info.audioLanguages[1], "de");
    EXPECT_STREQ(info.audioFormats[2], "ac3");
    EXPECT_EQ(exchange::CountListed(info.subtitleIds), 1);
    EXPECT_STREQ(info.subtitleLanguages[127], "fr");
}

TEST_F(EngineExchangeTest, ShortVideoInfoIsReadAsFarAsItGoes) {
    WriteText(folder / "videoinfo.dat", FullVideoInfo());
    ASSERT_TRUE(exchange.ReadVideoInfo());

    Bytes shorter(24, 0);
    Put(shorter, 0, 5.5);
    Put<std::int32_t>(shorter, 16, 320);
    Put<std::int32_t>(shorter, 20, 240);
    // Only the first 24 bytes change. After Bind and the read, the expected values past them are
    // the ones left by the earlier full read.
    WriteText(folder / "videoinfo.dat", shorter);
    exchange.Bind(folder.Slash());
    ASSERT_TRUE(exchange.ReadVideoInfo());
    EXPECT_EQ(exchange.Duration(), 5.5);
    EXPECT_EQ(exchange.Info().width, 320);
    EXPECT_EQ(exchange.Info().height, 240);
    EXPECT_EQ(exchange.Info().titleCount, 3) << "bytes past the end keep what they held";
    EXPECT_STREQ(exchange.Info().audioFormats[2], "ac3");
}

TEST(ExchangeListsTest, IdListsEndAtTheFirstNegativeEntryOrAfter128) {
    exchange::VideoInfo info;
    for (int i = 0; i < exchange::kMaxStreams; ++i) info.audioIds[i] = i;
    // With no negative entry, all 128 ids count. A negative at index 3 stops the count at 3, and
    // one at index 0 gives none, whatever its value.
    EXPECT_EQ(exchange::CountListed(info.audioIds), 128);
    info.audioIds[3] = -1;
    EXPECT_EQ(exchange::CountListed(info.audioIds), 3);
    info.audioIds[0] = -5;
    EXPECT_EQ(exchange::CountListed(info.audioIds), 0);
}

}  // namespace

namespace {

// A FIFO under an exchange file's name, with no writer: reading it would wait
// for ever. Every read gives up at once and reads it as missing.
TEST_F(EngineExchangeTest, FifosAtTheExchangeFilesNeverBlockAReader) {
    for (const char* name : {exchange::kProgressFileName, exchange::kVideoInfoFileName, exchange::kControlFileName})
        ASSERT_EQ(::mkfifo((folder / name).c_str(), 0600), 0) << name;
    std::future<void> reads = std::async(std::launch::async, [this] {
        EXPECT_EQ(exchange.ReadProgress(), -1.0);
        EXPECT_FALSE(exchange.ReadVideoInfo());
        EXPECT_EQ(exchange.ReadCommand(), std::nullopt);
    });
    // A read that blocked would make wait_for time out and fail this assertion.
    ASSERT_EQ(reads.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "a read blocked on a FIFO";
}

TEST_F(EngineExchangeTest, ReadCommandTellsWhatTheControlFileHolds) {
    // With no control file ReadCommand gives no value; each sent command then reads back as sent,
    // ending on Run.
    EXPECT_EQ(exchange.ReadCommand(), std::nullopt);
    for (const engine::EngineCommand command : {exchange::Pause, exchange::Stop, exchange::Run}) {
        ASSERT_TRUE(exchange.SendCommand(command));
        EXPECT_EQ(exchange.ReadCommand(), command);
    }
}

}  // namespace
