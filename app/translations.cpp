#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace otcalc {

void installTranslations(QCoreApplication& app)
{
    auto* qtTexts = new QTranslator(&app);
    if (qtTexts->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    else
        delete qtTexts;

    // The Russian texts are the source texts; other languages come from
    // translations/ built into the program.
    auto* ownTexts = new QTranslator(&app);
    if (ownTexts->load(QLocale(), QStringLiteral("otcalc"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(ownTexts);
    else
        delete ownTexts;
}

}  // namespace otcalc
