/*
 * Shows an edit box holding the present output name and a red label for refusals; OK runs the
 * caller's check on the typed name and closes the dialog only when the check raises no problem.
 */
#include "ui/OutputNameDialog.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace ui {

OutputNameDialog::OutputNameDialog(QWidget* parent, const std::string& presentName, NameCheck check)
    : SmallDialog(parent, "Set Output File Name", 187, 94),
      nameBox_(new QLineEdit(QString::fromStdString(presentName), this)),
      refusal_(new QLabel(this)),
      check_(std::move(check)) {
    auto* prompt = new QLabel(QStringLiteral("Please input output file name:"), this);
    prompt->setGeometry(Units().Rect(13, 19, 160, 8));
    nameBox_->setGeometry(Units().Rect(28, 35, 138, 11));
    refusal_->setGeometry(Units().Rect(28, 48, 152, 22));
    refusal_->setWordWrap(true);
    refusal_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    refusal_->setStyleSheet(QStringLiteral("color: #b00000"));
    AddOkButton(79, 73, 50, 14);
    AddCancelButton(130, 73, 50, 14);
    // Selecting the whole name lets the first keystroke replace it rather than add to it.
    nameBox_->selectAll();
    nameBox_->setFocus();
}

std::string OutputNameDialog::FileName() const { return nameBox_->text().toStdString(); }

QString OutputNameDialog::Refusal() const { return refusal_->text(); }

void OutputNameDialog::accept() {
    // A returned string is a refusal: it is shown under the box, focus goes back to the box, and
    // the dialog stays open for another try.
    if (const std::optional<std::string> problem = check_(FileName())) {
        refusal_->setText(QString::fromStdString(*problem));
        nameBox_->setFocus();
        return;
    }
    SmallDialog::accept();
}

}  // namespace ui
