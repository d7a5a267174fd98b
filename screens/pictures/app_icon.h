#pragma once

#include <QIcon>

class QPainter;
class QRect;

namespace otcalc {

// The application icon: a black line drawing on blue of an output
// transformer (primary and secondary on a core) with a loudspeaker on its
// secondary. Each size is drawn for that size, so it stays sharp, and only
// when it is first asked for; the drawn sizes are kept. Every call returns
// the same icon, so windows share what has been drawn.
QIcon appIcon();

// Paints the icon into the largest square centred in rect, in device
// pixels of the painter. What appIcon() draws, for painting it elsewhere
// (the icon theme files, a vector picture).
void paintAppIcon(QPainter& painter, const QRect& rect, QIcon::Mode mode = QIcon::Normal);

}  // namespace otcalc
