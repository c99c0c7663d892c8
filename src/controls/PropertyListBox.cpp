/*
 * PropertyListBox is a QListWidget that paints every row itself through RowDelegate, lets the
 * mouse drag the column splitter, and opens one in-place editor over the value cell of editRow_.
 * Each row's PropertyRow is stored in its item under kItemRole, and a problem reason under
 * kProblemRole. An edit flows from an editor's signal through ChoicePicked, ComboTyped, EditTyped
 * or BrowseClicked into StoreValue, which rewrites the row and emits ValueEdited. Post then queues
 * message events to the parent widget. The editors are children of the viewport, and the event
 * filter hides them on Enter or on loss of focus.
 */
#include "controls/PropertyListBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include "controls/PropertyListGeometry.h"
#include "controls/PropertyMessages.h"
#include "controls/PropertyValueText.h"

namespace controls {
namespace {

// Before any click the editor opens on the second row, as the window that
// hosts the list expects.
constexpr int kFirstEditRow = 1;
// Two separate roles, so that marking or clearing a problem never touches the stored row.
constexpr int kItemRole = Qt::UserRole;
constexpr int kProblemRole = Qt::UserRole + 1;
// With 20-pixel rows, the combo shows at most 300 / 20 = 15 choices at once.
constexpr int kDropDownHeight = 300;  // pixels the combo's list may take below the row
constexpr char kBrowseCaption[] = "...";
constexpr char kEditorFontFamily[] = "MS Sans Serif";
constexpr int kEditorFontPoints = 8;

const QColor kCellLine(200, 200, 200);
const QColor kProblemFill(255, 232, 228);
const QColor kProblemMark(205, 45, 35);
constexpr int kProblemMarkSize = 6;

// True when the focus went to `editor` itself or to a window of its own, such
// as a combo box's open drop-down list.
bool FocusWithin(const QWidget* editor) {
    // Walks up from the focused widget through its parents; with no focused widget at all the
    // answer is false.
    for (const QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
        if (widget == editor) return true;
    return false;
}

}  // namespace

// Rows are drawn by the list itself; the delegate only fixes their height.
class PropertyListBox::RowDelegate : public QStyledItemDelegate {
public:
    // Parented to the list, so Qt deletes the delegate with it.
    explicit RowDelegate(PropertyListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& /*option*/, const QModelIndex& index) const override {
        // The option's rectangle is ignored in favour of RowRect, which spans the whole viewport
        // width.
        list_.DrawRow(*painter, index.row(), list_.RowRect(index.row()));
    }
    QSize sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const override {
        // Only the height matters; with uniform item sizes set, the view can take this one height
        // for every row.
        return QSize(1, kPropertyRowHeight);
    }

private:
    PropertyListBox& list_;
};

PropertyListBox::PropertyListBox(QWidget* parent)
    : QListWidget(parent),
      dialogs_(std::make_unique<StandardPropertyDialogs>()),
      editorFont_(kEditorFontFamily, kEditorFontPoints),
      editRow_(kFirstEditRow) {
    setItemDelegate(new RowDelegate(*this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without mouse tracking, mouseMoveEvent would only arrive while a button is held, and
    // hovering over the splitter could not change the cursor.
    viewport()->setMouseTracking(true);
    // A scroll by the user takes the focus from the editors, which hides them.
    connect(verticalScrollBar(), &QAbstractSlider::actionTriggered, this, [this] {
        // The list taking the focus makes an open edit box or combo lose it, and the event filter
        // then hides it; the combo is also hidden directly.
        setFocus();
        if (combo_) combo_->hide();
    });
    // An editor left open over rows that are going away would write into
    // whatever row later takes its place.
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &PropertyListBox::HideEditors);
    // The editors are only hidden here, not deleted, so a signal connected to them still finds
    // them.
    connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, &PropertyListBox::HideEditors);
}

// The editors go first, while the list can still take their last events.
PropertyListBox::~PropertyListBox() {
    // The explicit resets fix the order in which the editors are deleted: combo, then edit box,
    // then button.
    combo_.reset();
    edit_.reset();
    browse_.reset();
}

int PropertyListBox::AddItem(PropertyRow item) {
    auto* entry = new QListWidgetItem(this);
    entry->setData(kItemRole, QVariant::fromValue(std::move(item)));
    // A new item constructed with the list as parent is appended, so it is always the last row.
    return count() - 1;
}

std::optional<PropertyRow> PropertyListBox::Item(int row) const {
    const QListWidgetItem* entry = item(row);
    if (!entry) return std::nullopt;
    // Returns a copy; changing it has no effect on the list until SetItem is called.
    return entry->data(kItemRole).value<PropertyRow>();
}

void PropertyListBox::SetItem(int row, PropertyRow item) {
    // A row that does not exist is ignored, and setData makes the view repaint the changed row.
    if (QListWidgetItem* entry = this->item(row)) entry->setData(kItemRole, QVariant::fromValue(std::move(item)));
}

void PropertyListBox::SetRowProblem(int row, const QString& reason) {
    if (QListWidgetItem* entry = item(row)) entry->setData(kProblemRole, reason);
}

void PropertyListBox::ClearRowProblem(int row) {
    // An empty QVariant reads back as an empty string, which RowProblem's callers treat as
    // unmarked; SetRowProblem with an empty reason has the same effect.
    if (QListWidgetItem* entry = item(row)) entry->setData(kProblemRole, QVariant());
}

QString PropertyListBox::RowProblem(int row) const {
    const QListWidgetItem* entry = item(row);
    return entry ? entry->data(kProblemRole).toString() : QString();
}

void PropertyListBox::SetDialogs(std::unique_ptr<PropertyDialogs> dialogs) { dialogs_ = std::move(dialogs); }

// Every row spans the whole viewport, whatever the view lays out.
QRect PropertyListBox::RowRect(int row) const {
    const QRect visual = visualItemRect(item(row));
    return QRect(0, visual.top(), viewport()->width(), kPropertyRowHeight);
}

void PropertyListBox::DrawRow(QPainter& painter, int row, QRect rect) {
    const std::optional<PropertyRow> record = Item(row);
    if (!record) return;
    // The splitter starts at half the first painted row's width, so a 400-pixel viewport puts it
    // at 200.
    if (splitter_ == 0) splitter_ = rect.width() / 2;
    const PropertyRowCells cells = RowCells(rect, splitter_);
    const QRect frame = cells.nameFrame;
    const bool refused = !RowProblem(row).isEmpty();
    painter.save();
    painter.fillRect(cells.nameFill, NameCellColour(record->caption));
    if (refused) painter.fillRect(cells.valueCell, kProblemFill);

    painter.setPen(kCellLine);
    // The one-pixel pen would draw one pixel past the right and bottom edges, so the rectangle is
    // shrunk by one pixel.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    // The frame's bottom is the next row's top, so neighbouring rows share these horizontal lines
    // and no double lines appear.
    painter.drawLine(cells.valueCell.left(), frame.bottom(), cells.valueCell.right(), frame.bottom());
    painter.drawLine(cells.valueCell.left(), frame.top(), cells.valueCell.right(), frame.top());
    if (refused) DrawProblemMark(painter, cells.valueCell);

    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(font());
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    painter.drawText(cells.nameText, flags, QString::fromStdString(record->caption));
    painter.drawText(cells.valueText, flags, QString::fromStdString(record->value));
    painter.restore();
}

// A small triangle in the value cell's top right corner, where the eye
// looks for a note on a cell.
void PropertyListBox::DrawProblemMark(QPainter& painter, QRect valueCell) {
    const QPoint corner = valueCell.topRight();
    const QPoint mark[] = {corner, corner - QPoint(kProblemMarkSize, 0), corner + QPoint(0, kProblemMarkSize)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kProblemMark);
    painter.drawPolygon(mark, 3);
}

void PropertyListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!tracking_) return;
    QPainter painter(viewport());
    // The tracking line inverts the pixels beneath it, so it shows on any background and is drawn
    // over the rows the base class has just painted.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    painter.setPen(Qt::black);
    painter.drawLine(trackX_, trackTop_, trackX_, trackBottom_);
}

// width() is the whole control's width, frame included, while x is a viewport position, hence the
// viewport's offset.
int PropertyListBox::ConfinedX(int x) const { return ConfineSplitter(x, width(), viewport()->x()); }

void PropertyListBox::UpdateTrackingLine(int x) {
    // Repaints the one-pixel column of the old line, which removes it, then moves the line and
    // repaints the new column, which draws it there.
    viewport()->update(QRect(trackX_, trackTop_, 1, trackBottom_ - trackTop_ + 1));
    trackX_ = x;
    viewport()->update(QRect(trackX_, trackTop_, 1, trackBottom_ - trackTop_ + 1));
}

void PropertyListBox::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // A left press within 5 pixels of the splitter starts dragging. The combo and edit box are
    // hidden because they cover the value cell at the old splitter position.
    if (event->button() == Qt::LeftButton && IsOnSplitterGrip(point.x(), splitter_)) {
        viewport()->setCursor(Qt::SizeHorCursor);
        if (combo_) combo_->hide();
        if (edit_) edit_->hide();
        trackTop_ = viewport()->rect().top();
        trackBottom_ = viewport()->rect().bottom();
        tracking_ = true;
        // trackX_ is set before UpdateTrackingLine, so both repaints cover the same column at the
        // start of a drag.
        trackX_ = ConfinedX(point.x());
        UpdateTrackingLine(trackX_);
        return;
    }
    // Any press away from the grip ends a drag and is handled as a normal list press.
    tracking_ = false;
    QListWidget::mousePressEvent(event);
}

void PropertyListBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (tracking_) {
        // While dragging, only the line moves; rows and editors stay as they were until the
        // release.
        UpdateTrackingLine(ConfinedX(point.x()));
        return;
    }
    // Hovering over the grip shows the resize cursor and keeps the event from the base class.
    if (IsOnSplitterGrip(point.x(), splitter_)) {
        viewport()->setCursor(Qt::SizeHorCursor);
        return;
    }
    viewport()->unsetCursor();
    QListWidget::mouseMoveEvent(event);
}

void PropertyListBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (tracking_) {
        tracking_ = false;
        // The new splitter is taken from the release point, clamped as during the drag, and a full
        // repaint redraws every row with it.
        splitter_ = ConfinedX(point.x());
        viewport()->update();
        return;
    }
    const bool left = event->button() == Qt::LeftButton;
    // The row is -1 for a release below the last row, and then no editor opens.
    const int row = indexAt(point).row();
    if (left && row >= 0) editRow_ = row;
    QListWidget::mouseReleaseEvent(event);
    // The editor opens after the base class has handled the release, so the selection change has
    // already happened.
    if (left && row >= 0) OpenEditor();
}

// A selection moved with the keys opens the editor again, on the row last
// clicked.
void PropertyListBox::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Keys change only the current row, not editRow_, which is why the editor reopens on the row
    // last clicked.
    if (currentRow() != before) OpenEditor();
}

QString PropertyListBox::ProblemAt(QPoint point) const {
    const int row = indexAt(point).row();
    // A mark shows its reason only over the value cell; the name cell and empty space return
    // nothing.
    if (row < 0 || !ValueCell(RowRect(row), splitter_).contains(point)) return {};
    return RowProblem(row);
}

bool PropertyListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString problem = ProblemAt(help->pos());
    if (problem.isEmpty()) {
        QToolTip::hideText();
    } else {
        const int row = indexAt(help->pos()).row();
        // Passing the value cell as the tooltip's area makes it close once the mouse leaves that
        // cell.
        QToolTip::showText(help->globalPos(), problem, viewport(), ValueCell(RowRect(row), splitter_));
    }
    // Every tooltip event is consumed here, so the base class shows no item tooltips.
    return true;
}

void PropertyListBox::OpenEditor() {
    const std::optional<PropertyRow> record = Item(editRow_);
    if (!record) return;
    const QRect cell = ValueCell(RowRect(editRow_), splitter_);
    if (browse_) browse_->hide();
    // Colour, Font, File and Other all take the default branch and show the "..." button. An old
    // combo or edit box is not hidden here; the new editor taking the focus makes the old one lose
    // it, and the event filter then hides it.
    switch (record->editor) {
    case PropertyEditor::Combo: OpenCombo(*record, cell); break;
    case PropertyEditor::Edit: OpenEditBox(*record, cell); break;
    default: ShowBrowseButton(cell); break;
    }
}

void PropertyListBox::OpenCombo(const PropertyRow& item, QRect valueCell) {
    // The old combo is deleted first, and its signal connections with it, before a new one is
    // built for this row.
    combo_.reset();
    combo_ = std::make_unique<FlatComboBox>(viewport());
    // The object name is the control number as decimal text.
    combo_->setObjectName(QString::number(kPropertyComboId));
    combo_->setEditable(!item.listOnly);
    combo_->setInsertPolicy(QComboBox::NoInsert);  // Enter keeps the typed text without making it a choice
    combo_->setFont(editorFont_);
    combo_->setGeometry(valueCell);
    combo_->setMaxVisibleItems(kDropDownHeight / kPropertyRowHeight);
    const std::vector<std::string> choices = SplitChoices(item.choices);
    for (const std::string& choice : choices) combo_->addItem(QString::fromStdString(choice));
    combo_->show();
    combo_->setFocus();
    // The choice is matched ignoring ASCII case. With no match the index is -1, so no choice is
    // selected.
    combo_->setCurrentIndex(FindChoice(choices, item.value));
    // Set after the index, so an editable combo shows the row's value even when it is not among
    // the choices.
    if (combo_->isEditable()) combo_->setEditText(QString::fromStdString(item.value));
    connect(combo_.get(), &QComboBox::activated, this, &PropertyListBox::ChoicePicked);
    // Only an editable combo has a line edit to connect.
    if (combo_->isEditable()) connect(combo_->lineEdit(), &QLineEdit::textEdited, this, &PropertyListBox::ComboTyped);
    combo_->installEventFilter(this);
}

void PropertyListBox::OpenEditBox(const PropertyRow& item, QRect valueCell) {
    edit_.reset();
    edit_ = std::make_unique<QLineEdit>(viewport());
    edit_->setObjectName(QString::number(kPropertyEditId));
    edit_->setFont(editorFont_);
    edit_->setGeometry(EditBoxRect(valueCell));
    edit_->show();
    edit_->setFocus();
    // setText does not emit textEdited, so opening the editor stores nothing and posts nothing.
    edit_->setText(QString::fromStdString(item.value));
    connect(edit_.get(), &QLineEdit::textEdited, this, &PropertyListBox::EditTyped);
    edit_->installEventFilter(this);
}

void PropertyListBox::ShowBrowseButton(QRect valueCell) {
    // The button is built once and reused for every row, so its clicked signal is connected only
    // once.
    if (!browse_) {
        browse_ = std::make_unique<QPushButton>(kBrowseCaption, viewport());
        browse_->setObjectName(QString::number(kPropertyBrowseId));
        browse_->setFont(editorFont_);
        connect(browse_.get(), &QPushButton::clicked, this, &PropertyListBox::BrowseClicked);
    }
    browse_->setGeometry(BrowseButtonRect(valueCell));
    browse_->show();
    browse_->setFocus();
}

void PropertyListBox::HideEditors() {
    for (QWidget* editor : {static_cast<QWidget*>(combo_.get()), static_cast<QWidget*>(edit_.get()),
                            static_cast<QWidget*>(browse_.get())}) {
        // Editors that were never created are null and skipped.
        if (editor) editor->hide();
    }
}

// An editor that loses the focus closes; its own drop-down list taking the
// focus does not count. Enter ends the edit (the value is already stored,
// as typed) and gives the focus back to the list.
bool PropertyListBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == combo_.get() || watched == edit_.get())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The focus moves to the list before the editor is hidden, and returning true keeps
            // the editor from handling the Enter key itself.
            setFocus(Qt::OtherFocusReason);
            static_cast<QWidget*>(watched)->hide();
            viewport()->update();
            return true;
        }
    }
    // A focus change caused by a popup, or focus moving to a widget inside the editor, leaves the
    // editor open.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        (watched == combo_.get() || watched == edit_.get()) && !FocusWithin(static_cast<QWidget*>(watched))) {
        static_cast<QWidget*>(watched)->hide();
        viewport()->update();
    }
    return QListWidget::eventFilter(watched, event);
}

void PropertyListBox::ChoicePicked(int index) {
    const std::optional<PropertyRow> record = Item(editRow_);
    if (!record || !combo_) return;
    StoreValue(combo_->itemText(index).toStdString());
    // Messages are posted after the store, so a pick in a row named "Output format" stores the
    // value, emits ValueEdited, then posts that row's message followed by the general property
    // change.
    Post(ChoicePickedMessages(record->caption));
}

void PropertyListBox::ComboTyped() {
    if (!Item(editRow_) || !combo_) return;
    // Reads the whole current text rather than a signal argument, so the stored value is what the
    // combo shows.
    StoreValue(combo_->currentText().toStdString());
    viewport()->update();
    Post(ComboTypedMessages());
}

void PropertyListBox::EditTyped(const QString& text) {
    const std::optional<PropertyRow> record = Item(editRow_);
    if (!record) return;
    const std::string value = text.toStdString();
    // Every keystroke stores and reports the value, so the parent sees each partial text as it is
    // typed.
    StoreValue(value);
    viewport()->update();
    Post(EditTypedMessages(record->caption, value));
}

void PropertyListBox::BrowseClicked() {
    const std::optional<PropertyRow> record = Item(editRow_);
    if (!record) return;
    std::optional<std::string> chosen;
    switch (record->editor) {
    case PropertyEditor::Colour:
        // The current value seeds the dialog, so "RGB(255,0,0)" opens on red, and a colour chosen
        // there is stored back in the same RGB(r,g,b) form.
        if (const auto colour = dialogs_->PickColour(ParseColourValue(record->value), this)) {
            chosen = ColourValueText(*colour);
        }
        break;
    case PropertyEditor::Font: chosen = dialogs_->PickFontFace(this); break;
    case PropertyEditor::File: chosen = dialogs_->PickFile(FileDialogFolder(record->value), this); break;
    default: break;
    }
    // A cancelled dialog leaves the value and the button as they were. This path posts no
    // messages; only ValueEdited is emitted.
    if (!chosen) return;
    StoreValue(*chosen);
    browse_->hide();
    viewport()->update();
}

// The row is read again: a dialog may have run since the editor opened.
void PropertyListBox::StoreValue(const std::string& value) {
    std::optional<PropertyRow> edited = Item(editRow_);
    if (!edited) return;
    edited->value = value;
    SetItem(editRow_, std::move(*edited));
    // The signal carries editRow_, the row actually written.
    emit ValueEdited(editRow_, value);
}

void PropertyListBox::Post(const std::vector<int>& messages) {
    QWidget* receiver = parentWidget();
    // Without a parent nothing is posted, though ValueEdited has already been emitted.
    if (!receiver) return;
    // Each event is queued and handled after the current event completes; Qt takes ownership of
    // posted events.
    for (int message : messages) QCoreApplication::postEvent(receiver, new QEvent(static_cast<QEvent::Type>(message)));
}

}  // namespace controls
