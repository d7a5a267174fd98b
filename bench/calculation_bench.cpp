// One calculation ("Дальше" on the transformer screen, the windings of the
// tour's design) with the winding window open against the same calculation
// with the window hidden, in one process on Qt's offscreen platform. A
// calculation is the click and the turn of the event loop after it, in
// which the windows show what it computed.
//   windingWirePageAgainstHidden   the window open on its first page;
//   windingPlotPageAgainstHidden   the window open on its response plot;
//   ...Changing                    the same, but each calculation gives new
//                                  figures (the core's height alternates
//                                  between two values), so that the page in
//                                  sight lays out its new texts.
// A and B take turns, round by round; the figure to quote is the median of
// the ratios, in processor time of this thread.

#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/modal_answerer.h"
#include "app/script_runner.h"
#include "engine/design_record.h"
#include "screens/screen_flow.h"

namespace {

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// The tour's design up to its windings, without pictures.
const QStringList kDesign{
    QStringLiteral("click Form1.Press"),           QStringLiteral("paste Form2.Text1 \"230\""),
    QStringLiteral("paste Form2.Text2 \"30\""),    QStringLiteral("paste Form2.Text3 \"120\""),
    QStringLiteral("paste Form2.Text4 \"100\""),   QStringLiteral("paste Form2.Text5 \"110\""),
    QStringLiteral("paste Form2.Text17 \"4\""),    QStringLiteral("paste Form2.Text18 \"12\""),
    QStringLiteral("paste Form2.Text7 \"360\""),   QStringLiteral("paste Form2.Text6 \"60\""),
    QStringLiteral("paste Form2.Text8 \"150\""),   QStringLiteral("paste Form2.Text9 \"300\""),
    QStringLiteral("paste Form2.Text16 \"225\""),  QStringLiteral("paste Form2.Text10 \"1\""),
    QStringLiteral("paste Form2.Text11 \"19\""),   QStringLiteral("paste Form2.Text13 \"40\""),
    QStringLiteral("paste Form2.Text14 \"1\""),    QStringLiteral("click Form2.Command1"),
    QStringLiteral("paste Form4.Text1 \"12.15\""), QStringLiteral("paste Form4.Text2 \"10.1\""),
    QStringLiteral("paste Form4.Text3 \"20.6\""),  QStringLiteral("paste Form4.Text4 \"0.3\""),
    QStringLiteral("click Form4.Command1"),
};

class Program {
public:
    Program() : out_(&sink_), flow_(record_), runner_(flow_, answerer_, record_, out_)
    {
        sink_.open(QIODevice::WriteOnly);
        answerer_.start();
        flow_.start();
        QApplication::processEvents();
        run(kDesign);
    }

    void run(const QStringList& lines)
    {
        if (runner_.play(lines) != 0) std::abort();
        QApplication::processEvents();
    }

    // One calculation and the turn after it; the processor time. When
    // `changing`, a box is set first (untimed) so that the figures change.
    double calculate(bool changing)
    {
        if (changing) {
            flip_ = !flip_;
            run({QStringLiteral("paste Form4.Text3 \"%1\"").arg(flip_ ? u"21.4" : u"20.6")});
        }
        const double start = threadSeconds();
        run({QStringLiteral("click Form4.Command1")});
        return threadSeconds() - start;
    }

private:
    QFile sink_{QStringLiteral("/dev/null")};
    QTextStream out_;
    otcalc::DesignRecord record_;
    otcalc::ScreenFlow flow_;
    otcalc::ModalAnswerer answerer_;
    otcalc::ScriptRunner runner_;
    bool flip_ = false;
};

void pairs(benchmark::State& state, const QString& page, bool changing)
{
    Program program;
    const QStringList show{QStringLiteral("menu Form4 \"Окна/Намотка…\""),
                           QStringLiteral("choose FormWinding.windingPages \"%1\"").arg(page)};
    const QStringList hide{QStringLiteral("click FormWinding.hideWinding")};
    program.run(show);
    program.calculate(changing);  // warm-up
    std::vector<double> a, b, ratios;
    for (auto _ : state) {
        program.run(show);
        double ta = 0;
        for (int i = 0; i < 5; ++i) ta += program.calculate(changing);
        program.run(hide);
        double tb = 0;
        for (int i = 0; i < 5; ++i) tb += program.calculate(changing);
        state.SetIterationTime(ta / 5);
        a.push_back(ta / 5);
        b.push_back(tb / 5);
        ratios.push_back(ta / std::max(tb, 1e-9));
    }
    state.counters["A_ms"] = median(a) * 1e3;
    state.counters["B_ms"] = median(b) * 1e3;
    state.counters["A/B_cpu"] = median(ratios);
}

void windingWirePageAgainstHidden(benchmark::State& state)
{
    pairs(state, QStringLiteral("Провод и витки"), false);
}

void windingWirePageAgainstHiddenChanging(benchmark::State& state)
{
    pairs(state, QStringLiteral("Провод и витки"), true);
}

void windingPlotPageAgainstHidden(benchmark::State& state)
{
    pairs(state, QStringLiteral("Частотная характеристика"), false);
}

void windingPlotPageAgainstHiddenChanging(benchmark::State& state)
{
    pairs(state, QStringLiteral("Частотная характеристика"), true);
}

}  // namespace

BENCHMARK(windingWirePageAgainstHidden)->Iterations(31)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(windingPlotPageAgainstHidden)->Iterations(31)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(windingWirePageAgainstHiddenChanging)
    ->Iterations(31)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(windingPlotPageAgainstHiddenChanging)
    ->Iterations(31)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("LC_ALL", "C.UTF-8", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
