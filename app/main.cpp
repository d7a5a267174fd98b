#include "app/modal_answerer.h"
#include "app/script_runner.h"
#include "app/translations.h"
#include "engine/design_record.h"
#include "screens/pictures/app_icon.h"
#include "screens/screen_flow.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// "--script FILE" (or "-" for standard input), or the path of a design file
// to open; anything else is refused.
struct Arguments {
    bool ok = true;
    std::optional<QString> script;
    std::optional<QString> design;
};

Arguments parseArguments(int argc, char* argv[])
{
    Arguments arguments;
    if (argc == 1)
        return arguments;
    if (argc == 3 && std::strcmp(argv[1], "--script") == 0) {
        arguments.script = QString::fromLocal8Bit(argv[2]);
        return arguments;
    }
    if (argc == 2 && argv[1][0] != '-') {
        arguments.design = QString::fromLocal8Bit(argv[1]);
        return arguments;
    }
    arguments.ok = false;
    return arguments;
}

std::optional<QStringList> readScript(const QString& path)
{
    QFile file;
    const bool opened = path == QLatin1String("-") ? file.open(stdin, QIODevice::ReadOnly)
                                                   : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened)
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text.split(u'\n');
}

}  // namespace

int main(int argc, char* argv[])
{
    const Arguments arguments = parseArguments(argc, argv);
    if (!arguments.ok) {
        std::fputs("usage: otcalc [--script FILE|-]\n       otcalc DESIGN.otcalc\n", stderr);
        return 2;
    }
    // Scripts run without a display unless told otherwise.
    if (arguments.script && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("otcalc"));
    QApplication::setApplicationVersion(QStringLiteral(OTCALC_VERSION));
    QApplication::setWindowIcon(otcalc::appIcon());
    otcalc::installTranslations(app);
    // Windows are hidden, not closed, as the design moves on; the program
    // ends through "Выход" or a close box that means it.
    QApplication::setQuitOnLastWindowClosed(false);

    otcalc::DesignRecord record;
    otcalc::ScreenFlow flow(record);

    // The design named on the command line: opened in the input screen after
    // the start screen's "OK".
    if (arguments.design)
        flow.openDesignAfterStart(*arguments.design);

    if (!arguments.script) {
        QObject::connect(&flow, &otcalc::ScreenFlow::ended, &app, &QApplication::quit, Qt::QueuedConnection);
        flow.start();
        return QApplication::exec();
    }

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    const std::optional<QStringList> lines = readScript(*arguments.script);
    if (!lines) {
        out << "error 0: cannot read " << *arguments.script << Qt::endl;
        return 2;
    }
    otcalc::ModalAnswerer answerer;
    answerer.setCallback([&out](const otcalc::ModalEvent& event) {
        const bool shown =
            event.kind == otcalc::ModalEvent::Kind::Message || event.kind == otcalc::ModalEvent::Kind::Question;
        if (shown && !event.quiet)
            out << event.toScriptLine() << Qt::endl;
    });
    answerer.start();
    otcalc::ScriptRunner runner(flow, answerer, record, out);
    int status = 0;
    QTimer::singleShot(0, &app, [&] {
        flow.start();
        QApplication::processEvents();
        status = runner.play(*lines);
        QApplication::exit(status);
    });
    QApplication::exec();
    return status;
}
