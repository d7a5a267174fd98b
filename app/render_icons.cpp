// Writes the application icon for an icon theme, drawn by the program's own
// icon code: OUTDIR/NxN/apps/NAME.png for each size N and
// OUTDIR/scalable/apps/NAME.svg.
//
//   render_icons OUTDIR NAME SIZE...

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "screens/pictures/app_icon.h"

namespace {

bool writePng(const QString& dir, const QString& name, int size)
{
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        otcalc::paintAppIcon(painter, image.rect());
    }
    return QDir().mkpath(folder) && image.save(QStringLiteral("%1/%2.png").arg(folder, name), "PNG");
}

bool writeSvg(const QString& dir, const QString& name)
{
    // Drawn at the largest size: the full drawing with smoothed lines.
    constexpr int kSide = 256;
    const QString folder = dir + QStringLiteral("/scalable/apps");
    if (!QDir().mkpath(folder)) return false;
    QSvgGenerator svg;
    svg.setFileName(QStringLiteral("%1/%2.svg").arg(folder, name));
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("otcalc"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    otcalc::paintAppIcon(painter, QRect(0, 0, kSide, kSide));
    return painter.end();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fputs("usage: render_icons OUTDIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QString& dir = args[1];
    const QString& name = args[2];
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0 || !writePng(dir, name, size)) {
            std::fprintf(stderr, "render_icons: cannot write the %s px icon in %s\n", qPrintable(args[i]),
                         qPrintable(dir));
            return 1;
        }
    }
    if (!writeSvg(dir, name)) {
        std::fprintf(stderr, "render_icons: cannot write the scalable icon in %s\n", qPrintable(dir));
        return 1;
    }
    return 0;
}
