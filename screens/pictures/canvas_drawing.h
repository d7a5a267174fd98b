#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>
#include <Qt>

class QPainter;

namespace otcalc {

// Drawing helpers shared by the pictures, all in the units of the logical
// canvas a picture paints on.

// The colours the two characteristic sheets have in common.
namespace sheet {
inline constexpr QColor kInk(0, 0, 0);
inline constexpr QColor kMinorGrid(226, 226, 226);
inline constexpr QColor kMajorGrid(176, 176, 176);
inline constexpr QColor kConstruction(176, 0, 0);  // what is drawn over the curves to read them
}  // namespace sheet

// The type of the pictures: DejaVu Sans at a size in canvas pixels, unhinted
// so that it scales with the canvas.
QFont pictureFont(int pixelSize, bool bold = false);

// A filled arrow head in the pen's colour with its tip at `tip`, pointing
// away from `from`.
void drawArrowHead(QPainter& p, QPointF tip, QPointF from);

// A dimension arrow between a and b, with a head at each end.
void drawDimension(QPainter& p, QPointF a, QPointF b);

// A filled dot in the pen's colour.
void drawDot(QPainter& p, QPointF at, double radius = 3.4);

// A label "main" with a lowered "sub" and an optional "tail" after it, in the
// pen's colour on a white patch so that it reads over the grid and the
// curves. The anchor is placed by the alignment. Returns the x just after the
// label.
double drawLabel(QPainter& p, QPointF anchor, Qt::Alignment align, const QString& main,
                 const QString& sub = QString(), int pixelSize = 12, bool bold = false,
                 const QString& tail = QString());

}  // namespace otcalc
