// The window keeps its list beside its settings after every change.
#include "WindowFixture.h"
#include "app/ListRecovery.h"
#include "model/ByteStream.h"
#include "model/ProjectFile.h"

namespace {

using window_testing::BoxAnswerer;
using window_testing::WaitUntil;

class ListKeptTest : public window_testing::WindowTest {
protected:
    // Reads the whole list file back as text, all remaining bytes at once.
    std::string Kept() const {
        std::string bytes;
        model::ReadFile(recovery.ListFile(),
                        [&bytes](model::ByteReader& reader) { return reader.ReadText(bytes, reader.Remaining()); });
        return bytes;
    }
    // The kept file must match, byte for byte, the serialization of the session's present Jobs.
    bool KeptIsTheList() { return Kept() == model::SerializeProject(Window().Session().Jobs()); }

    app::ListRecovery recovery{home.Path()};
};

TEST_F(ListKeptTest, EveryChangeOfTheListIsKept) {
    BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    // Begin comes before the window is told to keep its list in this recovery.
    recovery.Begin();
    Window().KeepList(recovery);
    EXPECT_TRUE(KeptIsTheList());

    ASSERT_EQ(Add({Source("a.avi", 2), Source("b.avi", 2)}), 2);
    ASSERT_TRUE(WaitUntil([this] { return KeptIsTheList(); }, 10));
    // A non-empty kept list is what recovery offers at the next start.
    EXPECT_TRUE(recovery.ListLeftBehind());

    // A new output name changes a Job in place.
    Window().Session().SetOutputFileName(0, "renamed");
    ASSERT_TRUE(WaitUntil([this] { return KeptIsTheList(); }, 10));
    EXPECT_NE(Kept().find("renamed.mp4"), std::string::npos);

    // 1009 is the command the selection tests name kClear; it empties the list.
    ASSERT_TRUE(Window().Dispatch(1009));
    ASSERT_TRUE(WaitUntil([this] { return KeptIsTheList(); }, 10));
    EXPECT_FALSE(recovery.ListLeftBehind()) << "an emptied list is nothing to offer";
}

}  // namespace
