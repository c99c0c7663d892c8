/*
 * Checks that controls::KeylessEdit ignores typed and editing keys, swallows Tab, Enter and
 * Escape, blocks Ctrl window shortcuts while letting Alt ones through, and still edits through its
 * standard context menu. The fixture puts the edit and a plain QLineEdit in a dialog, so Tab has
 * somewhere to move the focus, and it seeds the text that every test compares against. Tests that
 * send keys call ShowWithFocus first, because key clicks only reach a visible, active window with
 * the edit focused.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "controls/KeylessEdit.h"

namespace {

class KeylessEditTest : public testing::Test {
protected:
    KeylessEditTest() {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(&edit);
        layout->addWidget(&other);
        edit.setText("/home/user/Videos");
    }

    void ShowWithFocus() {
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        edit.setFocus();
        ASSERT_TRUE(edit.hasFocus());
    }

    // Runs the context menu command captioned `name` ("Paste", "Undo" ...).
    void ContextCommand(const QString& name) {
        // The caller owns the menu that createStandardContextMenu returns, so unique_ptr deletes
        // it once the command has run.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QAction* command = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == name) command = action;
        ASSERT_NE(command, nullptr) << name.toStdString();
        // A disabled command would trigger nothing, so the test stops here rather than report a
        // misleading text.
        ASSERT_TRUE(command->isEnabled()) << name.toStdString();
        command->trigger();
    }

    QDialog dialog;
    controls::KeylessEdit edit{&dialog};
    QLineEdit other{&dialog};
};

TEST_F(KeylessEditTest, TypingAndEditingKeysChangeNothing) {
    ShowWithFocus();
    // Puts something on the clipboard, so Ctrl+V and Shift+Insert would visibly change the text if
    // they got through.
    QApplication::clipboard()->setText("/pasted");
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    QTest::keyClicks(&edit, "abc");
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Key& key : {Key{Qt::Key_Backspace, {}}, Key{Qt::Key_Delete, {}}, Key{Qt::Key_V, Qt::ControlModifier},
                           Key{Qt::Key_X, Qt::ControlModifier}, Key{Qt::Key_A, Qt::ControlModifier},
                           Key{Qt::Key_Backspace, {}}, Key{Qt::Key_Insert, Qt::ShiftModifier}})
        QTest::keyClick(&edit, key.key, key.modifiers);
    EXPECT_EQ(edit.text(), "/home/user/Videos");
    // A zero count shows that no edit happened even briefly, not merely that the text ended up
    // restored.
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(KeylessEditTest, TabEnterAndEscapeNeitherMoveTheFocusNorCloseTheWindow) {
    ShowWithFocus();
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Tab would move the focus to `other`, Escape would reject the dialog and Enter could accept
    // it, and finished fires for both.
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) QTest::keyClick(&edit, key);
    EXPECT_TRUE(edit.hasFocus());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(KeylessEditTest, TheWindowsShortcutsStaySilentButAltCombinationsPass) {
    ShowWithFocus();
    QAction save("Save", &dialog);
    save.setShortcut(Qt::CTRL | Qt::Key_S);
    QAction file("File", &dialog);
    file.setShortcut(Qt::ALT | Qt::Key_F);
    dialog.addAction(&save);
    dialog.addAction(&file);
    QSignalSpy saved(&save, &QAction::triggered);
    QSignalSpy filed(&file, &QAction::triggered);
    QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(saved.count(), 0);
    EXPECT_EQ(filed.count(), 1);
}

TEST_F(KeylessEditTest, TheContextMenuStillPastesDeletesAndUndoes) {
    // The dialog is never shown here, because context menu commands act on the edit directly.
    QSignalSpy changes(&edit, &QLineEdit::textChanged);
    QApplication::clipboard()->setText("/media/films");
    edit.selectAll();
    ContextCommand("Paste");
    EXPECT_EQ(edit.text(), "/media/films");
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().front().toString(), "/media/films");

    edit.selectAll();
    ContextCommand("Delete");
    EXPECT_EQ(edit.text(), "");
    ContextCommand("Undo");
    EXPECT_EQ(edit.text(), "/media/films");
    // Three changes: the paste, the delete to empty, and the undo back to "/media/films".
    EXPECT_EQ(changes.count(), 3);
}

}  // namespace
