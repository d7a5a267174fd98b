#pragma once

#include <QString>
#include <optional>

class QImage;

namespace otcalc {

// Writes an opaque image (any alpha is dropped) as an 8-bit RGB PNG file,
// without row filters and at zlib level 1. A window's picture is written
// several times faster than through Qt's PNG writer, whose choice of row
// filters costs more than the compression, and comes out about as large.
// Returns the reason when the file cannot be written.
std::optional<QString> writeOpaquePng(const QImage& image, const QString& path);

}  // namespace otcalc
