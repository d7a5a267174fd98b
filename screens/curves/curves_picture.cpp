#include "screens/curves/curves_picture.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "report/file_writer.h"
#include "screens/curves/pdf_pages.h"

namespace otcalc {

namespace {

bool isPdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // The header may follow a few bytes of rubbish, as readers allow.
    return file.read(1024).contains("%PDF-");
}

// The page drawn on white: PDF pages may leave their background transparent.
QImage opaque(const QImage& image)
{
    QImage white(image.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    QPainter painter(&white);
    painter.drawImage(0, 0, image);
    painter.end();
    return white;
}

// The PDF module's drawing function, loaded at the first PDF; nothing, and
// the loader's reason, when the module cannot be loaded.
struct PdfModule {
    DrawPdfPage draw = nullptr;
    QString reason;
};

const PdfModule& pdfModule()
{
    static const PdfModule loaded = [] {
        // In the program's own folder for modules, relative to it; failing
        // that (a test, or a program built elsewhere) wherever the system
        // and the run path say.
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/") +
                               QStringLiteral(OTCALC_MODULES_FROM_BIN "/") + QLatin1String(kPdfModuleFile);
        const QByteArray file =
            QFileInfo::exists(beside) ? QFile::encodeName(beside) : QByteArray(kPdfModuleFile);
        // Its own symbols to itself, and all of them resolved now: a module
        // that does not match the program fails here, not halfway through.
        void* module = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
        auto* draw = module ? reinterpret_cast<DrawPdfPage>(dlsym(module, kDrawPdfPageName)) : nullptr;
        return draw ? PdfModule{draw, QString()} : PdfModule{nullptr, QString::fromLocal8Bit(dlerror())};
    }();
    return loaded;
}

std::variant<CurvesPicture, QString> loadPdfPage(const QString& path, const QString& shown, int page)
{
    const PdfModule& module = pdfModule();
    if (!module.draw)
        return QCoreApplication::translate("otcalc::CurvesPicture",
                                           "PDF «%1» не открыть: не загружается модуль чтения PDF (%2).")
            .arg(shown, boundedExcerpt(module.reason, 200));
    PdfPage drawn;
    module.draw(path, page, kPdfDotsPerInch, kLargestPdfPage, drawn);
    switch (drawn.status) {
        case PdfPage::Status::Drawn:
            return CurvesPicture{opaque(drawn.image), drawn.pageCount, page};
        case PdfPage::Status::NotFound:
            return QCoreApplication::translate("otcalc::CurvesPicture", "Файл «%1» не найден.").arg(shown);
        case PdfPage::Status::Locked:
            return QCoreApplication::translate("otcalc::CurvesPicture", "PDF «%1» защищён паролем.")
                .arg(shown);
        case PdfPage::Status::Unreadable:
            break;
        case PdfPage::Status::NoPages:
            return QCoreApplication::translate("otcalc::CurvesPicture", "В PDF «%1» нет страниц.").arg(shown);
        case PdfPage::Status::NoSuchPage:
            return QCoreApplication::translate("otcalc::CurvesPicture",
                                               "В PDF «%1» нет страницы %2: в нём %3 стр.")
                .arg(shown, QString::number(page), QString::number(drawn.pageCount));
        case PdfPage::Status::NotDrawn:
            return QCoreApplication::translate("otcalc::CurvesPicture", "Страница %2 PDF «%1» не рисуется.")
                .arg(shown, QString::number(page));
    }
    return QCoreApplication::translate("otcalc::CurvesPicture", "PDF «%1» повреждён или не читается.")
        .arg(shown);
}

QString readerError(const QImageReader& reader, const QString& shown)
{
    switch (reader.error()) {
        case QImageReader::UnsupportedFormatError:
            return QCoreApplication::translate("otcalc::CurvesPicture",
                                               "Файл «%1» — не рисунок (PNG, JPEG, BMP) и не PDF.")
                .arg(shown);
        case QImageReader::FileNotFoundError:
            return QCoreApplication::translate("otcalc::CurvesPicture", "Файл «%1» не найден.").arg(shown);
        case QImageReader::DeviceError:
            return QCoreApplication::translate("otcalc::CurvesPicture", "Файл «%1» не читается.").arg(shown);
        default:
            return QCoreApplication::translate("otcalc::CurvesPicture",
                                               "Рисунок «%1» повреждён или не читается.")
                .arg(shown);
    }
}

}  // namespace

std::variant<CurvesPicture, QString> loadCurvesPicture(const QString& path, int page)
{
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("otcalc::CurvesPicture", "Файл «%1» не найден.").arg(shown);
    if (!file.isFile())
        return QCoreApplication::translate("otcalc::CurvesPicture", "«%1» — не файл.").arg(shown);
    if (!file.isReadable())
        return QCoreApplication::translate("otcalc::CurvesPicture", "Файл «%1» не читается: нет доступа.")
            .arg(shown);
    if (isPdf(path)) return loadPdfPage(path, shown, page < 1 ? 1 : page);

    QImageReader reader(path);
    reader.setAutoTransform(true);  // a photograph taken on its side stands up
    const QSize size = reader.size();
    if (size.width() > kLargestPicture || size.height() > kLargestPicture)
        return QCoreApplication::translate(
                   "otcalc::CurvesPicture",
                   "Рисунок «%1» слишком велик: %2 × %3 точек, а читается не больше %4 на сторону.")
            .arg(shown, QString::number(size.width()), QString::number(size.height()),
                 QString::number(kLargestPicture));
    const QImage image = reader.read();
    if (image.isNull()) return readerError(reader, shown);
    return CurvesPicture{opaque(image), 0, 0};
}

}  // namespace otcalc
