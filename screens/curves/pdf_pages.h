#pragma once

// Drawing a page of a PDF datasheet, in a module of its own
// (libotcalc_pdf.so) that is loaded the first time a PDF is opened.
//
// Qt's PDF module brings a dozen libraries with it (its renderer, Qt's
// network module, Kerberos, JPEG 2000, …). Linked into the program, all of
// them are loaded, relocated and partly paged in at every start, before the
// first window can be shown, though most designs never open a PDF. Loaded
// on demand they cost nothing until then.
//
// This header is the whole interface between the program and the module:
// the module defines the function below, the program finds it by name.

#include <QImage>
#include <QString>

namespace otcalc {

struct PdfPage {
    enum class Status {
        Drawn,       // `image` holds the page
        NotFound,    // no such file
        Locked,      // a password or an unknown security scheme
        Unreadable,  // damaged, or not a PDF after all
        NoPages,     // a document without pages
        NoSuchPage,  // `page` is beyond `pageCount`
        NotDrawn,    // the page could not be drawn
    };
    Status status = Status::Unreadable;
    int pageCount = 0;
    QImage image;  // as the renderer drew it: its background may be transparent
};

// Draws page `page` (from 1) of the PDF at `path` at `dotsPerInch`, or at a
// lower resolution where a side would exceed `largestSide` pixels.
using DrawPdfPage = void (*)(const QString& path, int page, double dotsPerInch, int largestSide,
                             PdfPage& out);

// The module's file, looked for in the program's folder for modules
// (../lib/…/otcalc from the program's own folder), then by the system's
// rules, and the name of its one function.
inline constexpr char kPdfModuleFile[] = "libotcalc_pdf.so";
inline constexpr char kDrawPdfPageName[] = "otcalc_draw_pdf_page";

}  // namespace otcalc
