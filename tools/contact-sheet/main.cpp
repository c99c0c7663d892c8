// zelvane-contact-sheet OUT.png [--dpr RATIO]
// Renders every skin bitmap and every custom control in its states into
// OUT.png, and the window composed from its parts into OUT-window.png.
#include "BitmapCells.h"
#include "ControlCells.h"
#include "Sheet.h"
#include "WindowMock.h"

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <algorithm>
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

// The ratio after --dpr, 1 without it, 0 when it is not a number.
qreal RequestedRatio(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--dpr"));
    if (at < 0) return 1;
    const qreal ratio = at + 1 < arguments.size() ? arguments.at(at + 1).toDouble() : 0;
    arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    return ratio;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const qreal dpr = RequestedRatio(arguments);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The controls draw themselves at the screen's ratio, the bitmaps at the one asked for.
    if (dpr > 0) qputenv("QT_SCALE_FACTOR", QByteArray::number(dpr));
    QApplication app(argc, argv);
    if (arguments.size() != 1 || dpr <= 0) {
        std::fprintf(stderr, "usage: zelvane-contact-sheet OUT.png [--dpr RATIO]\n");
        return 2;
    }

    Sheet sheet(dpr);
    AddBitmapSections(sheet);
    AddControlSections(sheet);
    const QString out = arguments.first();
    const bool saved = Save(sheet.Render(kSheetWidth), out);
    return saved && Save(RenderWindowMock(dpr), WindowMockPath(out)) ? 0 : 1;
}
