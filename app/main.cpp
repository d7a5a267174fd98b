#include "app/modal_answerer.h"
#include "app/script_runner.h"
#include "app/script_source.h"
#include "app/translations.h"
#include "engine/design_record.h"
#include "screens/pictures/app_icon.h"
#include "screens/screen_flow.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// "--script FILE" (or "-" for standard input) is the one argument the program
// takes; anything else is refused.
struct Arguments {
    bool ok = true;
    std::optional<QString> script;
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
    arguments.ok = false;
    return arguments;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A write beyond a file-size limit fails with EFBIG, told like any other
    // write error, instead of ending the program and losing the work.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    const Arguments arguments = parseArguments(argc, argv);
    if (!arguments.ok) {
        std::fputs("usage: otcalc [--script FILE|-]\n", stderr);
        return 2;
    }
    // Read before anything else opens a file, so that a closed standard input
    // is not mistaken for whatever takes its place.
    const otcalc::ScriptSource script =
        arguments.script ? otcalc::readScriptSource(*arguments.script) : otcalc::ScriptSource{};
    // Scripts run without a display unless told otherwise.
    if (arguments.script && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("otcalc"));
    QApplication::setWindowIcon(otcalc::appIcon());
    otcalc::installTranslations(app);
    // Windows are hidden, not closed, as the design moves on; the program
    // ends through "Выход" or a close box that means it.
    QApplication::setQuitOnLastWindowClosed(false);

    otcalc::DesignRecord record;
    otcalc::ScreenFlow flow(record);

    if (!arguments.script) {
        QObject::connect(&flow, &otcalc::ScreenFlow::ended, &app, &QApplication::quit, Qt::QueuedConnection);
        flow.start();
        return QApplication::exec();
    }

    QTextStream out(stdout);
    out.setEncoding(QStringConverter::Utf8);
    if (script.error) {
        out << "error 0: " << *script.error << Qt::endl;
        return 2;
    }
    otcalc::ModalAnswerer answerer;
    answerer.setCallback([&out](const otcalc::ModalEvent& event) {
        if (event.kind == otcalc::ModalEvent::Kind::Message || event.kind == otcalc::ModalEvent::Kind::Question)
            out << event.toScriptLine() << Qt::endl;
    });
    answerer.start();
    QObject::connect(&flow, &otcalc::ScreenFlow::saved, &app, [&out](const QString& path) {
        out << "saved " << otcalc::scriptQuoted(QDir::toNativeSeparators(path)) << Qt::endl;
    });
    otcalc::ScriptRunner runner(flow, answerer, record, out);
    int status = 0;
    QTimer::singleShot(0, &app, [&] {
        flow.start();
        QApplication::processEvents();
        status = runner.play(script.lines);
        if (status == 0 && !flow.hasEnded() && script.badLine) {
            out << "error " << script.badLine->line << ": " << script.badLine->reason << Qt::endl;
            status = 2;
        }
        QApplication::exit(status);
    });
    QApplication::exec();
    return status;
}
