// "Shut down PC when finished": the countdown box and when the computer
// stays on. The power control is a fake that only counts.
#include <QCheckBox>

#include "WindowFixture.h"
#include "app/RunEndChoices.h"
#include "ui/PowerOffCountdown.h"

namespace {

namespace fs = std::filesystem;
using window_testing::BoxAnswerer;
using window_testing::WaitUntil;

// The countdown box's text begins with this; the seconds left follow.
const QString kCountdownStart = QStringLiteral("Converting is finished. The computer shuts down in");

class PowerOffTest : public window_testing::WindowTest {
protected:
    // Converts with the box ticked, answering the boxes with `answer`, until
    // the end-of-run message has shown.
    void ConvertToTheEnd(BoxAnswerer& boxes) {
        // The shutdown box is ticked before converting, so the end of the run is what decides
        // whether the computer powers off.
        Controls().shutdownBox->setChecked(true);
        ASSERT_TRUE(Window().Dispatch(1010));
        // The end-of-run box can take up to two minutes to show; the run must also be over before
        // the counts are checked.
        ASSERT_TRUE(WaitUntil([&] { return boxes.SawEndOfRun(); }, 120));
        ASSERT_TRUE(WaitForRunEnd());
    }
};

TEST_F(PowerOffTest, CancelInTheCountdownKeepsTheComputerOnAndShowsTheEnd) {
    // Only the countdown is cancelled; every other box gets OK.
    BoxAnswerer boxes([](const QString& text) {
        return text.startsWith(kCountdownStart) ? QMessageBox::Cancel : QMessageBox::Ok;
    });
    ASSERT_EQ(Add({Source("a.avi", 1)}), 1);
    ConvertToTheEnd(boxes);
    // The countdown starts at 60 seconds.
    EXPECT_EQ(boxes.StartingWith(kCountdownStart), kCountdownStart + " 60 seconds.");
    // The fake power control counts its requests; zero means the computer stayed on.
    EXPECT_EQ(power.requests, 0);
}

TEST_F(PowerOffTest, AFailedJobKeepsTheComputerOnAndTheEndSaysWhy) {
    BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    ASSERT_EQ(Add({Source("good.avi", 1), Source("bad.avi", 1)}), 2);
    // The script makes the engine fail on bad.avi, so the run ends with one failed Job.
    Script({"fail bad.avi"});
    ConvertToTheEnd(boxes);
    EXPECT_TRUE(boxes.StartingWith(kCountdownStart).isEmpty()) << "no countdown";
    // The end message gives the failure as the reason the computer stayed on.
    EXPECT_TRUE(boxes.StartingWith("Finished:").endsWith(app::kKeptOnFailed)) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(power.requests, 0);
}

TEST_F(PowerOffTest, AStoppedRunKeepsTheComputerOnAndTheEndSaysWhy) {
    BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    ASSERT_EQ(Add({Source("held.avi", 30)}), 1);
    Script({"hold held.avi"});
    Controls().shutdownBox->setChecked(true);
    ASSERT_TRUE(Window().Dispatch(1010));
    // The engine writes this file once it is holding the conversion, so the run is surely under
    // way before it is stopped.
    ASSERT_TRUE(WaitUntil([this] { return fs::exists(home / "engine_waiting.txt"); }, 60));
    ASSERT_TRUE(Window().Dispatch(1017));
    ASSERT_TRUE(WaitForRunEnd(60));
    // The end message may come after the run has ended, so the test waits for it.
    ASSERT_TRUE(WaitUntil([&] { return boxes.Texts().size() > 0; }, 30));
    EXPECT_TRUE(boxes.StartingWith(kCountdownStart).isEmpty());
    // The last box is the end message, which gives stopping as the reason the computer stayed on.
    EXPECT_TRUE(boxes.Texts().back().endsWith(app::kKeptOnStopped)) << boxes.Texts().join('|').toStdString();
    EXPECT_EQ(power.requests, 0);
}

TEST(PowerOffCountdownTest, TheTimeRunningOutPowersOffAndCancelDoesNot) {
    {
        // A one-second countdown with no parent runs out by itself, and Run reports that as true.
        ui::PowerOffCountdown countdown(nullptr, 1);
        EXPECT_TRUE(countdown.Run());
    }
    ui::PowerOffCountdown countdown(nullptr, 5);
    // After 100 ms, inside Run's own loop, Cancel is clicked, so Run reports false.
    QTimer::singleShot(100, &countdown, [&countdown] { countdown.button(QMessageBox::Cancel)->click(); });
    EXPECT_FALSE(countdown.Run());
}

}  // namespace
