// A contact sheet: captioned pictures in titled sections, flowed into rows
// and rendered into one image.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <vector>

class Sheet {
public:
    explicit Sheet(qreal devicePixelRatio) : dpr_(devicePixelRatio) {}

    qreal DevicePixelRatio() const { return dpr_; }

    void AddSection(const QString& title);
    // A picture with its caption under it, in the current section.
    void AddCell(const QPixmap& picture, const QString& caption);

    // The sheet `width` pixels wide (at 1x), as tall as its content.
    QImage Render(int width) const;

private:
    struct Cell {
        QPixmap picture;
        QString caption;
    };
    struct Section {
        QString title;
        std::vector<Cell> cells;
    };

    qreal dpr_;
    std::vector<Section> sections_;
};
