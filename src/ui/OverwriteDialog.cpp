/*
 * Offers the three overwrite rules as radio buttons whose button-group ids are the rule values
 * themselves, so the checked id is the rule; OK passes it to the caller's callback.
 */
#include "ui/OverwriteDialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include "model/Settings.h"

namespace ui {
namespace {

struct RuleButton {
    model::OverwriteRule rule;
    const char* text;
    int x, y, width, height;
};

constexpr RuleButton kRuleButtons[] = {
    {model::OverwriteExisting, "Overwrite", 19, 24, 47, 10},
    {model::AskBeforeOverwrite, "Not overwrite (remind me)", 19, 37, 98, 10},
    {model::SkipExisting, "Not overwrite (ignore the selected file)", 19, 51, 137, 10},
};

}  // namespace

OverwriteDialog::OverwriteDialog(int rule, std::function<void(int)> choose, QWidget* parent)
    : SmallDialog(parent, "Output File Overwrite", 168, 102),
      choose_(std::move(choose)),
      choices_(new QButtonGroup(this)) {
    auto* group = new QGroupBox(QStringLiteral("Output file overwrite type"), this);
    group->setGeometry(Units().Rect(7, 7, 153, 64));
    for (const RuleButton& entry : kRuleButtons) {
        auto* button = new QRadioButton(QString::fromLatin1(entry.text), this);
        button->setGeometry(Units().Rect(entry.x, entry.y, entry.width, entry.height));
        // The rule value serves as the button's id, which Choice() reads back through checkedId().
        choices_->addButton(button, entry.rule);
    }
    // A rule with no button, such as 0, leaves every button unchecked.
    if (QAbstractButton* current = choices_->button(rule)) current->setChecked(true);
    AddOkButton(53, 79, 50, 14);
    AddCancelButton(105, 79, 50, 14);
}

int OverwriteDialog::Choice() const { return choices_->checkedId(); }

void OverwriteDialog::accept() {
    // checkedId() is -1 when no button is checked, so OK then closes without calling choose_.
    if (Choice() > 0) choose_(Choice());
    QDialog::accept();
}

}  // namespace ui
