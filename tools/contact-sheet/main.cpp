// zelvane-contact-sheet OUT.png [--dpr RATIO]
// Renders every skin bitmap and every custom control in its states into
// OUT.png, and the window composed from its parts into OUT-window.png.
#include "BitmapCells.h"
#include "Sheet.h"
#include "WindowMock.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <cstdio>

namespace {

constexpr int kSheetWidth = 1100;

QString WindowMockPath(const QString& sheetPath) {
    const QFileInfo info(sheetPath);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-window.png");
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path)) return true;
    std::fprintf(stderr, "zelvane-contact-sheet: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    qreal dpr = 1;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--dpr")); at >= 0 && at + 1 < arguments.size()) {
        dpr = arguments.at(at + 1).toDouble();
        arguments.remove(at, 2);
    }
    if (arguments.size() != 1 || dpr <= 0) {
        std::fprintf(stderr, "usage: zelvane-contact-sheet OUT.png [--dpr RATIO]\n");
        return 2;
    }

    Sheet sheet(dpr);
    AddBitmapSections(sheet);
    const QString out = arguments.first();
    const bool saved = Save(sheet.Render(kSheetWidth), out);
    return saved && Save(RenderWindowMock(dpr), WindowMockPath(out)) ? 0 : 1;
}
