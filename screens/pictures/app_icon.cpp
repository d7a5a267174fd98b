#include "screens/pictures/app_icon.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <tuple>

namespace otcalc {

namespace {

// The drawing is laid out on a 32 × 32 grid of units. Main lines sit on even
// units so that at 16, 32 and 64 pixels they fall on whole pixels.
constexpr double kGrid = 32.0;

// Draws a size the first time it is asked for and keeps it: the window
// system asks for every available size of every window's icon, and the
// windows share one icon.
class TransformerIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override { return new TransformerIconEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override;
    QString key() const override { return QStringLiteral("otcalc.transformer"); }

private:
    std::map<std::tuple<int, int, int>, QPixmap> drawn_;  // (width, height, mode)
};

// A coil along a vertical axis at x from y0 to y1, in `turns` half-circles
// bulging to the left (side = -1) or to the right (side = +1).
void addCoil(QPainterPath& path, double x, double y0, double y1, int turns, int side, double scale,
             double offset)
{
    const double step = (y1 - y0) / turns;
    const double r = step / 2.0 * scale;
    path.moveTo(x * scale + offset, y0 * scale + offset);
    for (int i = 0; i < turns; ++i) {
        const double top = (y0 + i * step) * scale + offset;
        const QRectF box(x * scale + offset - r, top, 2 * r, 2 * r);
        // From the top of the box round the bulging side to its bottom.
        path.arcTo(box, 90.0, side < 0 ? 180.0 : -180.0);
    }
}

// A broken line through the given points, in units.
void addPolyline(QPainterPath& path, std::initializer_list<QPointF> units, double scale, double offset)
{
    bool first = true;
    for (const QPointF& u : units) {
        const QPointF at(u.x() * scale + offset, u.y() * scale + offset);
        if (first)
            path.moveTo(at);
        else
            path.lineTo(at);
        first = false;
    }
}

// The drawing for 24 pixels and more, on the 32-unit grid.
QPainterPath fullDrawing(double s, double offset)
{
    const auto at = [&](double ux, double uy) { return QPointF(ux * s + offset, uy * s + offset); };
    QPainterPath lines;
    // Primary: four turns left of the core, leads to the left.
    addCoil(lines, 10, 6, 26, 4, -1, s, offset);
    addPolyline(lines, {{10, 6}, {2, 6}}, s, offset);
    addPolyline(lines, {{10, 26}, {2, 26}}, s, offset);
    // The core: two parallel lines between the windings.
    addPolyline(lines, {{12, 4}, {12, 28}}, s, offset);
    addPolyline(lines, {{14, 4}, {14, 28}}, s, offset);
    // Secondary: three turns right of the core.
    addCoil(lines, 16, 8, 24, 3, +1, s, offset);
    // Leads from the secondary to the loudspeaker.
    addPolyline(lines, {{16, 8}, {22, 8}, {22, 12}}, s, offset);
    addPolyline(lines, {{16, 24}, {22, 24}, {22, 20}}, s, offset);
    // The loudspeaker: magnet and cone.
    lines.addRect(QRectF(at(20, 12), at(24, 20)));
    addPolyline(lines, {{24, 12}, {30, 6}, {30, 26}, {24, 20}}, s, offset);
    return lines;
}

// The same picture reduced to what 16 pixels can carry, on a 16-unit grid
// with one unit per pixel at 16: turns are one-pixel bumps.
QPainterPath smallDrawing(double s, double offset)
{
    const auto at = [&](double ux, double uy) { return QPointF(ux * s + offset, uy * s + offset); };
    const auto polyline = [&](QPainterPath& path, std::initializer_list<QPointF> units) {
        addPolyline(path, units, s, offset);
    };
    QPainterPath lines;
    // Primary with its leads, three turns.
    polyline(
        lines,
        {{0, 3}, {3, 3}, {2, 4}, {2, 5}, {3, 6}, {2, 7}, {2, 8}, {3, 9}, {2, 10}, {2, 11}, {3, 12}, {0, 12}});
    // Core.
    polyline(lines, {{5, 1}, {5, 14}});
    polyline(lines, {{7, 1}, {7, 14}});
    // Secondary, two turns, its leads running over and under it to the magnet.
    polyline(lines, {{12, 6},
                     {12, 3},
                     {9, 3},
                     {9, 5},
                     {10, 6},
                     {10, 7},
                     {9, 8},
                     {10, 9},
                     {10, 10},
                     {9, 11},
                     {9, 13},
                     {12, 13},
                     {12, 10}});
    // Loudspeaker: a two-pixel magnet and the cone.
    lines.addRect(QRectF(at(12, 6), at(13, 10)));
    polyline(lines, {{13, 6}, {15, 4}, {15, 12}, {13, 10}});
    return lines;
}

}  // namespace

void paintAppIcon(QPainter& painter, const QRect& rect, QIcon::Mode mode)
{
    const int size = std::min(rect.width(), rect.height());
    if (size <= 0) return;
    const bool disabled = mode == QIcon::Disabled;
    const QColor background = disabled ? QColor(150, 154, 170) : QColor(24, 72, 255);
    const QColor ink = disabled ? QColor(70, 70, 70) : QColor(0, 0, 0);

    painter.save();
    // Small sizes are drawn pixel-exact: smoothed one-pixel arcs only blur.
    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    // Whole pixels: the icon is centred on the pixel grid.
    painter.translate(QPoint(rect.x() + (rect.width() - size) / 2, rect.y() + (rect.height() - size) / 2));
    painter.fillRect(QRect(0, 0, size, size), background);

    // Line width in whole pixels; odd widths are centred on pixel centres.
    const int penWidth = std::max(1, int(std::lround(size / 32.0)));
    const double offset = penWidth % 2 ? 0.5 : 0.0;
    const QPainterPath lines =
        size < 24 ? smallDrawing(size / 16.0, offset) : fullDrawing(size / kGrid, offset);

    painter.setPen(QPen(ink, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lines);
    painter.restore();
}

namespace {

void TransformerIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    paintAppIcon(*painter, rect, mode);
}

QPixmap TransformerIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    const auto key = std::make_tuple(size.width(), size.height(), int(mode));
    if (const auto found = drawn_.find(key); found != drawn_.end()) return found->second;
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    if (!size.isEmpty()) {
        QPainter p(&pm);
        paintAppIcon(p, QRect(QPoint(0, 0), size), mode);
    }
    drawn_.emplace(key, pm);
    return pm;
}

QList<QSize> TransformerIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {QSize(16, 16), QSize(24, 24),   QSize(32, 32),  QSize(48, 48),
            QSize(64, 64), QSize(128, 128), QSize(256, 256)};
}

QIcon& sharedIcon()
{
    static QIcon icon;
    return icon;
}

}  // namespace

QIcon appIcon()
{
    QIcon& icon = sharedIcon();
    if (icon.isNull()) {
        icon = QIcon(new TransformerIconEngine);
        // The drawn pixmaps go with the application that drew them.
        qAddPostRoutine([] { sharedIcon() = QIcon(); });
    }
    return icon;
}

}  // namespace otcalc
