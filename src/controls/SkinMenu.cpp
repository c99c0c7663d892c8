/*
 * Gives a QMenu the skin's flat look through a proxy style that measures and paints only menu
 * items and the menu frame, leaving every other element to the application style. Colours are
 * worked out again on each paint from the option's palette through SystemColoursOf and ColoursOf.
 * Sizes and positions come from the SkinMenuLook functions, so sizeFromContents and DrawItem share
 * the same numbers. LoadMenu stores each command number as its action's data, which Track and
 * ActionOf read back.
 */
#include "controls/SkinMenu.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "controls/SkinBitmaps.h"
#include "controls/SkinMenuLook.h"

namespace controls {
namespace {

using namespace skin_menu;

// The height the desktop gives a menu bar for the menu font.
int MenuBarHeight(const QFontMetrics& metrics) { return metrics.height() + 6; }

// Window gives the menu colour and Button the 3D face, so ColoursOf treats the palette as the
// classic scheme when those two match.
SystemColours SystemColoursOf(const QPalette& palette) {
    return {
        .menu = palette.color(QPalette::Window),
        .face = palette.color(QPalette::Button),
        .highlight = palette.color(QPalette::Highlight),
        .menuText = palette.color(QPalette::WindowText),
        .grayText = palette.color(QPalette::Disabled, QPalette::WindowText),
    };
}

// Measures and draws the items of a SkinMenu; everything else is the
// application style's.
class SkinMenuStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        // Anything other than a menu item goes to the application style.
        if (type != CT_MenuItem || !item) return QProxyStyle::sizeFromContents(type, option, size, widget);
        // Example: a font 13 pixels high gives an item at least 19 high and a separator 9 high.
        const int menuHeight = MenuBarHeight(item->fontMetrics);
        // A separator takes no width of its own; an empty size would hide it.
        if (item->menuItemType == QStyleOptionMenuItem::Separator) return {1, SeparatorHeight(menuHeight)};
        const int textWidth = item->fontMetrics.size(Qt::TextSingleLine | Qt::TextShowMnemonic, item->text).width();
        // The character count is the caption's raw length, so any '&' or tab in it counts as a
        // character too.
        return ItemSize(textWidth, int(item->text.size()), menuHeight);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        // A one-pixel panel width matches the frame drawn in drawPrimitive, and zero margins put
        // the items right against it.
        case PM_MenuPanelWidth: return 1;
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth: return 0;
        default: return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelMenu && element != PE_FrameMenu) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const MenuColours colours = ColoursOf(SystemColoursOf(option->palette));
        // The frame element is only outlined; the panel is filled and then outlined.
        if (element == PE_PanelMenu) painter->fillRect(option->rect, colours.background);
        painter->setPen(option->palette.color(QPalette::Dark));
        painter->setBrush(Qt::NoBrush);
        // A 1-pixel pen's drawRect covers one pixel beyond the width and height, hence the -1.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element != CE_MenuItem || !item) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // DrawItem changes the pen and font, so the painter's state is restored for whatever the
        // menu draws next.
        painter->save();
        DrawItem(*item, *painter);
        painter->restore();
    }

private:
    static void DrawItem(const QStyleOptionMenuItem& item, QPainter& painter) {
        const MenuColours colours = ColoursOf(SystemColoursOf(item.palette));
        const QRect rect = item.rect;
        // A separator is never drawn as selected.
        const bool selected = (item.state & State_Selected) && item.menuItemType != QStyleOptionMenuItem::Separator;
        const bool enabled = item.state & State_Enabled;
        if (selected) {
            painter.fillRect(rect, colours.selectionFill);
            painter.setPen(colours.selectionBorder);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        } else {
            painter.fillRect(rect, colours.background);
            // Only unselected items show the image column; a selected item's fill covers it.
            painter.fillRect(QRect(rect.topLeft(), QSize(kImageColumnWidth, rect.height())), kImageColumnColour);
        }
        if (item.menuItemType == QStyleOptionMenuItem::Separator) {
            const QPoint start = SeparatorLineStart(rect);
            painter.setPen(item.palette.color(QPalette::Dark));
            // A dark line with a light one just below it gives the etched look.
            painter.drawLine(start, QPoint(rect.right(), start.y()));
            painter.setPen(item.palette.color(QPalette::Light));
            painter.drawLine(start + QPoint(0, 1), QPoint(rect.right(), start.y() + 1));
            return;
        }
        if (!item.icon.isNull())
            item.icon.paint(&painter, QRect(ImageOrigin(rect), QSize(kImageWidth, kImageHeight)), Qt::AlignCenter,
                            enabled ? QIcon::Normal : QIcon::Disabled);

        // A tab splits the caption from its accelerator text.
        const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
        const QRect textRect = TextRect(rect, tab >= 0);
        painter.setFont(item.font);
        painter.setPen(enabled ? colours.text : colours.disabledText);
        const int flags = Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
        // With no tab, indexOf gives -1 and left(-1) returns the whole caption.
        painter.drawText(textRect, flags | Qt::AlignLeft, item.text.left(tab));
        if (tab >= 0) painter.drawText(textRect, flags | Qt::AlignRight, item.text.mid(tab + 1));
    }
};

}  // namespace

SkinMenu::SkinMenu(QWidget* parent) : QMenu(parent) {
    // QWidget::setStyle does not take ownership, so the style is parented to the menu and deleted
    // along with it.
    auto* style = new SkinMenuStyle;
    style->setParent(this);
    setStyle(style);
}

void SkinMenu::LoadMenu(std::span<const SkinMenuItem> items) {
    // The parent's pixel ratio is used when there is a parent, and the menu's own otherwise.
    const qreal ratio = parentWidget() ? parentWidget()->devicePixelRatioF() : devicePixelRatioF();
    for (const SkinMenuItem& item : items) {
        if (item.IsSeparator()) {
            addSeparator();
            continue;
        }
        QAction* action = addAction(QString::fromUtf8(item.text));
        action->setData(item.command);
        // An image of 0 means none; the icon wraps a pixmap that already carries the ratio.
        if (item.image != 0) action->setIcon(QIcon(SkinBitmap(item.image, ratio)));
    }
}

int SkinMenu::Track(QPoint globalPosition) {
    const QAction* chosen = exec(globalPosition);
    // exec returns null when the menu is dismissed. An action whose data is not a number also
    // yields 0, and 0 is never emitted.
    const int command = chosen ? chosen->data().toInt() : 0;
    if (command != 0) emit Command(command);
    return command;
}

QAction* SkinMenu::ActionOf(int command) const {
    // Separators are skipped, and with duplicate commands the first match wins.
    for (QAction* action : actions())
        if (!action->isSeparator() && action->data().toInt() == command) return action;
    return nullptr;
}

// The button's height maps to the first row just below it.
QPoint SkinMenu::BelowButton(const QWidget& button) { return button.mapToGlobal(QPoint(0, button.height())); }

}  // namespace controls
