/*
 * Lets the user pick how many conversions run at once, from Auto and a numbered list, and reports
 * the pick through a callback only when OK is pressed.
 */
#include "ui/ConversionsDialog.h"

#include <algorithm>

#include <QComboBox>
#include <QLabel>

#include "model/Settings.h"

namespace ui {
namespace {

constexpr char kCaption[] = "Conversions at once";
constexpr char kLabel[] = "Files converted at the same time:";
constexpr char kAuto[] = "Auto (as many as the processors keep up with)";
// The box offers at least this many, so a small machine can still be tried.
constexpr int kFewestOffered = 4;

}  // namespace

ConversionsDialog::ConversionsDialog(int count, int processors, std::function<void(int)> choose, QWidget* parent)
    : SmallDialog(parent, kCaption, 168, 70), choose_(std::move(choose)), choices_(new QComboBox(this)) {
    auto* label = new QLabel(QString::fromLatin1(kLabel), this);
    label->setGeometry(Units().Rect(7, 9, 154, 10));
    choices_->setGeometry(Units().Rect(7, 22, 154, 60));
    choices_->addItem(QString::fromLatin1(kAuto), model::kAutoConversions);
    // The list also reaches the processor count and the current count; for example, processors 2
    // and count 6 offer Auto, then 1 to 6.
    const int most = std::max({kFewestOffered, processors, count});
    for (int each = 1; each <= most; ++each) choices_->addItem(QString::number(each), each);
    // A count that is not in the list makes findData return -1, which falls back to row 0, Auto.
    choices_->setCurrentIndex(std::max(0, choices_->findData(count)));
    AddOkButton(53, 47, 50, 14);
    AddCancelButton(105, 47, 50, 14);
}

void ConversionsDialog::accept() {
    choose_(choices_->currentData().toInt());
    QDialog::accept();
}

}  // namespace ui
