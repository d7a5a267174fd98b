#include "app/png_writer.h"

#include <zlib.h>

#include <QFile>
#include <QImage>
#include <cstring>
#include <vector>

namespace otcalc {

namespace {

void putBigEndian(std::vector<unsigned char>& out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// One chunk: length, type, data and the CRC of type and data.
void appendChunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t size)
{
    putBigEndian(out, static_cast<quint32>(size));
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    putBigEndian(out, static_cast<quint32>(crc32(0, out.data() + typeAt, static_cast<uInt>(size + 4))));
}

}  // namespace

std::optional<QString> writeOpaquePng(const QImage& image, const QString& path)
{
    if (image.isNull()) return QStringLiteral("no picture to write");
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const size_t width = static_cast<size_t>(rgb.width());
    const size_t height = static_cast<size_t>(rgb.height());
    const size_t rowBytes = width * 3;

    // Each row: filter type 0 (none), then its pixels.
    std::vector<unsigned char> raw((rowBytes + 1) * height);
    for (size_t y = 0; y < height; ++y) {
        unsigned char* row = raw.data() + y * (rowBytes + 1);
        row[0] = 0;
        std::memcpy(row + 1, rgb.constScanLine(static_cast<int>(y)), rowBytes);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 1) != Z_OK)
        return QStringLiteral("cannot compress the picture");

    std::vector<unsigned char> header;
    putBigEndian(header, static_cast<quint32>(width));
    putBigEndian(header, static_cast<quint32>(height));
    // 8 bits per sample, colour type 2 (RGB), deflate, no filter method
    // beyond the standard one, no interlace.
    header.insert(header.end(), {8, 2, 0, 0, 0});

    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> file(std::begin(kSignature), std::end(kSignature));
    file.reserve(packedSize + 64);
    appendChunk(file, "IHDR", header.data(), header.size());
    appendChunk(file, "IDAT", packed.data(), packedSize);
    appendChunk(file, "IEND", nullptr, 0);

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return out.errorString();
    if (out.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size())) !=
            static_cast<qint64>(file.size()) ||
        !out.flush())
        return out.errorString();
    return std::nullopt;
}

}  // namespace otcalc
