// The module that draws PDF pages with Qt's PDF module (see pdf_pages.h).

#include <QPdfDocument>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "screens/curves/pdf_pages.h"

extern "C" Q_DECL_EXPORT void otcalc_draw_pdf_page(const QString& path, int page, double dotsPerInch,
                                                   int largestSide, otcalc::PdfPage& out);

// Checked against the type the program calls it through.
static_assert(std::is_same_v<decltype(&otcalc_draw_pdf_page), otcalc::DrawPdfPage>);

void otcalc_draw_pdf_page(const QString& path, int page, double dotsPerInch, int largestSide,
                          otcalc::PdfPage& out)
{
    using Status = otcalc::PdfPage::Status;
    out = otcalc::PdfPage{};
    QPdfDocument document;
    switch (document.load(path)) {
        case QPdfDocument::Error::None:
            break;
        case QPdfDocument::Error::FileNotFound:
            out.status = Status::NotFound;
            return;
        case QPdfDocument::Error::IncorrectPassword:
        case QPdfDocument::Error::UnsupportedSecurityScheme:
            out.status = Status::Locked;
            return;
        default:
            out.status = Status::Unreadable;
            return;
    }
    out.pageCount = document.pageCount();
    if (out.pageCount < 1) {
        out.status = Status::NoPages;
        return;
    }
    if (page < 1 || page > out.pageCount) {
        out.status = Status::NoSuchPage;
        return;
    }
    const QSizeF points = document.pagePointSize(page - 1);
    double scale = dotsPerInch / 72.0;
    const double longest = std::max(points.width(), points.height()) * scale;
    if (longest > largestSide) scale *= largestSide / longest;
    const QSize size(std::max(1, int(std::lround(points.width() * scale))),
                     std::max(1, int(std::lround(points.height() * scale))));
    out.image = document.render(page - 1, size);
    out.status = out.image.isNull() ? Status::NotDrawn : Status::Drawn;
}
