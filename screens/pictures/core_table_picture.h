#pragma once

#include "screens/pictures/canvas_picture.h"

#include <QSize>

#include <span>

namespace otcalc {

// One row of the reference table of standard shell cores, every value as
// the printed table gives it (decimal comma, its own number of decimals).
struct CoreRow {
    const char* type;         // "УШ a×c": centre-limb width a, stack thickness c, mm
    const char* section;      // active cross-section, cm²
    const char* window;       // window area, cm²
    const char* b;            // window width, mm
    const char* h;            // window height, mm
    const char* plateWidth;   // L, mm
    const char* plateHeight;  // H, mm
    const char* magneticPath; // mean length of the magnetic path, cm
    const char* meanTurn;     // mean length of a turn of the windings, cm
};

// The page "dimensions of standard shell cores of stamped plates", drawn
// from the rows below on a logical 529 × 641 canvas scaled to fill the
// widget.
class CoreTablePicture : public CanvasPicture {
    Q_OBJECT
public:
    explicit CoreTablePicture(QWidget* parent = nullptr);

    static constexpr QSize kCanvas{529, 641};

    // The rows of the table, from the smallest core to the largest.
    static std::span<const CoreRow> rows();

protected:
    void paintCanvas(QPainter& p) const override;
};

}  // namespace otcalc
