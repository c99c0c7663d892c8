#include "ui/OutputNameDialog.h"

#include <QLabel>
#include <QLineEdit>

namespace ui {

OutputNameDialog::OutputNameDialog(QWidget* parent)
    : SmallDialog(parent, "Set Output File Name", 187, 94), nameBox_(new QLineEdit(this)) {
    auto* prompt = new QLabel(QStringLiteral("Please input output file name:"), this);
    prompt->setGeometry(Units().Rect(13, 19, 98, 8));
    nameBox_->setGeometry(Units().Rect(28, 35, 138, 11));
    AddOkButton(79, 73, 50, 14);
    AddCancelButton(130, 73, 50, 14);
    nameBox_->setFocus();
}

std::string OutputNameDialog::FileName() const { return nameBox_->text().toStdString(); }

}  // namespace ui
