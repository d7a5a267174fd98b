#include "screens/pictures/grid_characteristic_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "screens/pictures/anode_characteristics_picture.h"
#include "screens/pictures/canvas_drawing.h"

namespace otcalc {

namespace {

constexpr double kUcMin = -14.0;  // V, left end of the voltage axis
constexpr double kIaMax = 130.0;  // mA, top of the current axis

// The plot area on the 313 × 401 canvas. The current axis stands at
// Uc = 0 on the right, as grid characteristics are usually drawn.
constexpr double kLeft = 24.0;
constexpr double kRight = 262.0;
constexpr double kTop = 40.0;
constexpr double kBottom = 320.0;

// The sheet's colours.
using namespace sheet;

QPointF toCanvas(double uc, double ia)
{
    return QPointF(kRight - uc / kUcMin * (kRight - kLeft), kBottom - ia / kIaMax * (kBottom - kTop));
}

double curve(double uc)
{
    return SampleBeamValve::anodeCurrent(SampleBeamValve::kScreenVoltage, uc);
}

void drawGridAndAxes(QPainter& p)
{
    p.setPen(QPen(kMinorGrid, 0.8));
    for (int ia = 10; ia <= kIaMax; ia += 10)
        if (ia % 50 != 0) p.drawLine(toCanvas(kUcMin, ia), toCanvas(0, ia));
    p.setPen(QPen(kMajorGrid, 1.0));
    for (int uc = -2; uc >= kUcMin; uc -= 2)  // a grid line every 2 V
        p.drawLine(toCanvas(uc, 0), toCanvas(uc, kIaMax));
    for (int ia = 50; ia <= kIaMax; ia += 50) p.drawLine(toCanvas(kUcMin, ia), toCanvas(0, ia));

    p.setPen(QPen(kInk, 1.6));
    const QPointF origin = toCanvas(0, 0);
    const QPointF axisTop = toCanvas(0, kIaMax) + QPointF(0, -14);
    const QPointF axisRight = origin + QPointF(24, 0);
    p.drawLine(toCanvas(kUcMin, 0), axisRight);
    p.drawLine(origin, axisTop);
    drawArrowHead(p, axisTop, origin);
    drawArrowHead(p, axisRight, origin);

    p.setPen(kInk);
    p.setFont(pictureFont(11));
    const QFontMetricsF fm(p.font());
    for (int uc = -12; uc <= 0; uc += 4) {
        const QString t = uc == 0 ? QStringLiteral("0") : QChar(0x2212) + QString::number(-uc);
        const QPointF at = toCanvas(uc, 0);
        p.drawLine(at, at + QPointF(0, 4));
        p.drawText(QPointF(at.x() - fm.horizontalAdvance(t) / 2.0, at.y() + 5.0 + fm.ascent()), t);
    }
    for (int ia = 50; ia <= kIaMax; ia += 50) {
        const QString t = QString::number(ia);
        const QPointF at = toCanvas(0, ia);
        p.drawLine(at, at + QPointF(4, 0));
        p.drawText(QPointF(at.x() + 7.0, at.y() + (fm.ascent() - fm.descent()) / 2.0), t);
    }
    drawLabel(p, axisTop + QPointF(7, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("I"),
              QStringLiteral("a"), 12, false,
              QCoreApplication::translate("otcalc::GridCharacteristicPicture", ", мА"));
    drawLabel(p, origin + QPointF(7, -4), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("U"),
              QStringLiteral("c"), 12, false,
              QCoreApplication::translate("otcalc::GridCharacteristicPicture", ", В"));
}

void paintSheet(QPainter& p)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(GridCharacteristicPicture::kCanvas)), Qt::white);
    drawGridAndAxes(p);

    // The characteristic itself.
    QPainterPath path(toCanvas(kUcMin, curve(kUcMin)));
    for (double uc = kUcMin + 0.05; uc <= 1e-9; uc += 0.05) path.lineTo(toCanvas(uc, curve(uc)));
    path.lineTo(toCanvas(0, curve(0)));
    p.setPen(QPen(kInk, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);

    // The line laid along the straight upper part (through the curve at
    // -4 V and 0 V) and extended down to the voltage axis.
    const double slope = (curve(0.0) - curve(-4.0)) / 4.0;
    const double bias = 0.0 - curve(0.0) / slope;
    const double topUc = 0.7;
    p.setPen(QPen(kConstruction, 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(toCanvas(bias, 0), toCanvas(topUc, curve(0.0) + slope * topUc));
    const QPointF foot = toCanvas(bias, 0);
    drawDot(p, foot, 3.2);

    // Uc0: the distance from that foot to zero, under the axis.
    const QPointF origin = toCanvas(0, 0);
    const double row = origin.y() + 38.0;
    p.setPen(QPen(kConstruction, 0.8, Qt::DashLine));
    p.drawLine(foot, QPointF(foot.x(), row + 6));
    p.drawLine(QPointF(origin.x(), origin.y() + 18), QPointF(origin.x(), row + 6));
    p.setPen(QPen(kConstruction, 1.3));
    drawDimension(p, QPointF(foot.x(), row), QPointF(origin.x(), row));
    p.setPen(kConstruction);
    drawLabel(p, QPointF((foot.x() + origin.x()) / 2.0, row + 4), Qt::AlignHCenter | Qt::AlignTop,
              QStringLiteral("U"), QStringLiteral("c0"), 14, true);

    // The legend, in the empty upper left of the sheet.
    p.setPen(kInk);
    const QPointF at = toCanvas(kUcMin, kIaMax) + QPointF(8, 8);
    drawLabel(p, at, Qt::AlignLeft | Qt::AlignTop,
              QCoreApplication::translate("otcalc::GridCharacteristicPicture", "6П1П"), QString(), 15, true);
    const double x = drawLabel(p, at + QPointF(0, 22), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("U"),
                               QStringLiteral("a"), 12, false, QStringLiteral("\u2009="));
    drawLabel(p, QPointF(x + 4, at.y() + 22), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("U"),
              QCoreApplication::translate("otcalc::GridCharacteristicPicture", "э"), 12, false,
              QCoreApplication::translate("otcalc::GridCharacteristicPicture", "\u2009= 170 В"));
}

}  // namespace

GridCharacteristicPicture::GridCharacteristicPicture(QWidget* parent) : CanvasPicture(kCanvas, parent) {}

void GridCharacteristicPicture::paintCanvas(QPainter& p) const
{
    paintSheet(p);
}

}  // namespace otcalc
