// Adding many files at once with the real engine identifying each.
#include <QApplication>

#include <chrono>
#include <iostream>

#include "MediaFixtures.h"
#include "WindowFixture.h"
#include "ui/FileListModel.h"

namespace {

namespace fs = std::filesystem;

class ManyClipsTest : public window_testing::WindowTest {
protected:
    // Uses KESTRAVA_PROGRAM as the engine, so every file is really identified.
    ManyClipsTest() : WindowTest(KESTRAVA_PROGRAM) {}
};

TEST_F(ManyClipsTest, AHundredShortClipsGiveAHundredRowsInOrder) {
    constexpr int kClips = 100;
    // A single one-second clip is made once, with MPEG-4 video and PCM audio.
    const fs::path clip = testing_support::MakeClip(
        media.Path(), {.fileName = "clip.avi", .outputOptions = {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}, .seconds = 1.0});
    std::vector<std::string> paths;
    for (int number = 1; number <= kClips; ++number) {
        const fs::path copy = media / ("clip " + std::to_string(number) + ".avi");
        // Hard links give a hundred distinct names to the same file without copying its data.
        fs::create_hard_link(clip, copy);
        paths.push_back(copy.string());
    }

    const auto start = std::chrono::steady_clock::now();
    // Add returns the row count, so all hundred must have been identified and listed by the time
    // it returns.
    ASSERT_EQ(Add(paths), kClips);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Reported, not judged: the time depends on the machine.
    RecordProperty("milliseconds", static_cast<int>(took.count()));
    std::cout << "adding " << kClips << " clips took " << took.count() << " ms\n";

    for (int row = 0; row < kClips; ++row) {
        EXPECT_EQ(Cell(row, ui::FileListModel::kIdColumn), QString::number(row + 1));
        EXPECT_EQ(CellTip(row, ui::FileListModel::kSourceColumn), QString::fromStdString(paths[row]));
        // Every copy shares the same data, so each end time is one second.
        EXPECT_EQ(Cell(row, ui::FileListModel::kEndColumn), "00:00:01.00") << row;
    }
}

}  // namespace
