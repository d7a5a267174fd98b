// The window itself: its pages and buttons, the grid rows every page is
// built of, and what it holds: the inputs, the chosen core and the sheet.
#include "screens/winding/winding_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <variant>

#include "engine/core_catalogue.h"
#include "engine/numeric_rules.h"
#include "magnetics/spice_netlist.h"
#include "report/design_sheet.h"
#include "report/file_writer.h"
#include "report/winding_report.h"
#include "screens/control_notes.h"
#include "screens/measured_label.h"
#include "screens/pictures/response_plot.h"
#include "screens/reading_mark.h"
#include "screens/stale_mark.h"
#include "screens/winding/window_parts.h"

namespace otcalc {

using namespace winding_parts;

namespace winding_parts {

const char* const kWireKeys[kWindingCount] = {"winding.wire.primary", "winding.wire.secondary_a",
                                              "winding.wire.secondary_b"};

const QStringList kGradeCodes{QStringLiteral("1"), QStringLiteral("2")};
const QStringList kSeriesCodes{QStringLiteral("r20"), QStringLiteral("r40")};
const QStringList kCornerCodes{QStringLiteral("radiused"), QStringLiteral("square")};
const QStringList kLayoutCodes{QStringLiteral("p-s"), QStringLiteral("p/2-s-p/2"),
                               QStringLiteral("interleaved")};
const QStringList kConnectionCodes{QStringLiteral("parallel"), QStringLiteral("series")};
const QStringList kTemperatureCodes{QStringLiteral("typed"), QStringLiteral("loss")};

QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

QString qtView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void showText(QLabel* label, const QString& text)
{
    if (label->text() != text) label->setText(text);
}

QLabel* valueLabel(const char* name)
{
    auto* label = new MeasuredLabel;
    label->setObjectName(QLatin1String(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(64);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString indexed(const char* stem, std::size_t i, const char* leaf)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(stem)).arg(i).arg(QLatin1String(leaf));
}

QStringList steelCodes()
{
    QStringList codes;
    // The grade's name up to its thickness: "1511", "M330-50A".
    for (const SteelGrade& steel : steelGrades())
        codes << qtView(steel.name).section(u' ', 0, 0).remove(u',');
    return codes;
}

int sectionCount(const QString& text)
{
    const double value = ParseNumber(text.toStdString());
    if (!(value >= 0.0 && value <= 99.0) || value != std::floor(value)) return 0;
    return static_cast<int>(value);
}

}  // namespace winding_parts

WindingWindow::WindingWindow(const DesignRecord& record, const QString& decimalSeparator, QWidget* parent)
    : FormWindow(Placement::CentredOnScreen, parent),
      record_(record),
      separator_(decimalSeparator),
      texts_(decimalSeparator)
{
    setObjectName(QStringLiteral("FormWinding"));
    setWindowTitle(tr("Намотка"));

    auto* layout = new QVBoxLayout(this);
    state_ = new MeasuredLabel;
    state_->setObjectName(QStringLiteral("windingState"));
    state_->setWordWrap(true);
    layout->addWidget(state_);

    pages_ = new QTabWidget;
    pages_->setObjectName(QStringLiteral("windingPages"));
    // Each page scrolls on its own, so that the window fits a small or
    // scaled screen with its buttons in sight.
    const auto scrolling = [](QWidget* page) {
        auto* area = new QScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(page);
        return area;
    };
    const std::pair<QString, void (WindingWindow::*)(QWidget*)> pageBuilders[] = {
        {tr("Провод и витки"), &WindingWindow::buildWirePage},
        {tr("Укладка в окно"), &WindingWindow::buildFitPage},
        {tr("Раскладка"), &WindingWindow::buildLayoutPage},
        {tr("Потери и нагрев"), &WindingWindow::buildLossPage},
        {tr("Частотная характеристика"), &WindingWindow::buildResponsePage},
        {tr("Порядок намотки"), &WindingWindow::buildSchedulePage},
    };
    for (const auto& [title, build] : pageBuilders) {
        auto* page = new QWidget;
        pages_->addTab(scrolling(page), title);
        (this->*build)(page);
    }
    layout->addWidget(pages_, 1);

    auto* buttons = new QHBoxLayout;
    saveReport_ = new QPushButton(tr("Сохранить отчёт намотки…"));
    saveReport_->setObjectName(QStringLiteral("saveWindingReport"));
    exportSpice_ = new QPushButton(tr("Экспорт SPICE…"));
    exportSpice_->setObjectName(QStringLiteral("exportSpice"));
    exportSpice_->setToolTip(
        tr("Записать трансформатор как подсхему SPICE с испытательной схемой вокруг неё (export for a "
           "circuit simulator): ngspice, LTspice"));
    hide_ = new QPushButton(tr("Скрыть"));
    hide_->setObjectName(QStringLiteral("hideWinding"));
    buttons->addWidget(saveReport_);
    buttons->addWidget(exportSpice_);
    buttons->addStretch(1);
    buttons->addWidget(hide_);
    layout->addLayout(buttons);
    connect(saveReport_, &QPushButton::clicked, this, &WindingWindow::saveReport);
    connect(exportSpice_, &QPushButton::clicked, this, &WindingWindow::exportSpice);
    connect(hide_, &QPushButton::clicked, this, &QWidget::hide);
    connect(this, &FormWindow::closeRequested, this, &QWidget::hide);
    setOpeningFocus(pages_);
    connect(pages_, &QTabWidget::currentChanged, this, &WindingWindow::showPage);

    // Wide enough for every page without scrolling across, where the
    // screen allows (a window larger than its screen is made to fit it).
    int width = 920;
    for (int i = 0; i < pages_->count(); ++i) {
        if (auto* area = qobject_cast<QScrollArea*>(pages_->widget(i)))
            width = std::max(width, area->widget()->minimumSizeHint().width() + 40);
    }
    resize(std::min(width, 1100), 640);
    refresh(false);
}

QLabel* WindingWindow::addCaptioned(QGridLayout* grid, int row, int column, QWidget* control,
                                    const QString& caption, const QString& meaning, int span)
{
    auto* label = new QLabel(caption);
    label->setToolTip(meaning);
    control->setToolTip(meaning);
    control->setAccessibleName(caption);
    control->setAccessibleDescription(meaning);
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1, 1, span);
    return label;
}

QLineEdit* WindingWindow::addBox(QGridLayout* grid, int row, int column, const char* name, const char* key,
                                 const QString& defaultText, const QString& caption, const QString& meaning)
{
    auto* edit = new QLineEdit(defaultText);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(90);
    addCaptioned(grid, row, column, edit, caption, meaning)->setBuddy(edit);
    markMisreadings(edit);
    connect(edit, &QLineEdit::textChanged, this, [this] { decided(); });
    if (key) keptBoxes_.push_back({key, edit, defaultText});
    return edit;
}

QComboBox* WindingWindow::addList(QGridLayout* grid, int row, int column, const char* name, const char* key,
                                  const QStringList& items, const QStringList& codes, const QString& caption,
                                  const QString& meaning)
{
    auto* list = new QComboBox;
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    addCaptioned(grid, row, column, list, caption, meaning)->setBuddy(list);
    connect(list, &QComboBox::currentIndexChanged, this, [this] { decided(); });
    if (key) keptLists_.push_back({key, list, codes});
    return list;
}

QLabel* WindingWindow::addValue(QGridLayout* grid, int row, int column, const char* name,
                                const QString& caption, const QString& meaning, int span)
{
    auto* value = valueLabel(name);
    value->setWordWrap(true);
    addCaptioned(grid, row, column, value, caption, meaning, span);
    return value;
}

void WindingWindow::fillWireLists()
{
    const bool intermediate = series_->currentIndex() == 1;
    const auto wires = roundWires();
    for (WireWidgets& w : wires_) {
        const int chosen = w.choice->currentData().isValid() ? w.choice->currentData().toInt() : -1;
        const bool wasUpdating = updating_;
        updating_ = true;
        w.choice->clear();
        w.choice->addItem(tr("ближайший"), -1);
        for (std::size_t k = 0; k < wires.size(); ++k) {
            if (intermediate || wires[k].series == WireSeries::R20)
                w.choice->addItem(texts_.wireText(k), int(k));
        }
        // A size of R 40 chosen by hand stays in the list while chosen.
        int index = std::max(0, w.choice->findData(chosen));
        if (chosen >= 0 && index == 0) {
            w.choice->addItem(texts_.wireText(std::size_t(chosen)), chosen);
            index = w.choice->count() - 1;
        }
        w.choice->setCurrentIndex(index);
        updating_ = wasUpdating;
    }
}

// ---- State ----

WindingInputs WindingWindow::inputs() const
{
    WindingInputs in;
    WindingChoices& c = in.winding;
    const auto read = [this](const char* name) {
        const auto* edit = findChild<QLineEdit*>(QLatin1String(name));
        return ParseNumber(edit->text().toStdString());
    };
    c.grade = grade_->currentIndex() == 1 ? InsulationGrade::Grade2 : InsulationGrade::Grade1;
    c.intermediateSizes = series_->currentIndex() == 1;
    for (std::size_t i = 0; i < kWindingCount; ++i) {
        const int wire = wires_[i].choice->currentData().toInt();
        if (wire >= 0) c.wires[i].row = std::size_t(wire);
    }
    if (!windowWidth_->text().trimmed().isEmpty())
        in.windowWidth = ParseNumber(windowWidth_->text().toStdString());
    if (!windowHeight_->text().trimmed().isEmpty())
        in.windowHeight = ParseNumber(windowHeight_->text().toStdString());
    BobbinAssumptions& b = c.coil.bobbin;
    b.cheek = read("cheek");
    b.tube = read("tube");
    b.interlayer = read("interlayer");
    b.interwinding = read("interwinding");
    b.buildFactor = read("buildFactor");
    c.coil.layingFactor = read("layingFactor");
    c.coil.outerWrap = read("outerWrap");
    c.coil.clearance = read("clearance");
    c.coil.corners = corners_->currentIndex() == 1 ? CornerModel::Square : CornerModel::Radiused;
    switch (layout_->currentIndex()) {
        case 1:
            c.layout = kSplitPrimary;
            break;
        case 2:
            c.layout.primarySections = sectionCount(primarySections_->text());
            c.layout.secondarySections = sectionCount(secondarySections_->text());
            break;
        default:
            c.layout = kPrimaryThenSecondary;
            break;
    }
    c.layout.connection =
        connection_->currentIndex() == 1 ? SecondaryConnection::Series : SecondaryConnection::Parallel;
    c.steel = steelGrades()[std::size_t(std::max(0, steel_->currentIndex()))];
    c.steel.lossAt1T50Hz = read("steelLoss");
    c.steel.lowInductionPermeability = read("steelPermeability");
    c.temperatureMode =
        temperatureMode_->currentIndex() == 1 ? TemperatureMode::FromLoss : TemperatureMode::Typed;
    c.workingTemperature = read("workingTemperature");
    c.ambientTemperature = read("ambientTemperature");
    c.airGap = read("airGap");
    c.ultralinearPercent = read("ultralinearPercent");
    in.topEnd.dielectrics.interlayer = read("permittivityInterlayer");
    in.topEnd.dielectrics.interwinding = read("permittivityInterwinding");
    in.topEnd.dielectrics.enamel = read("permittivityEnamel");
    in.topEnd.targetUpper = read("targetUpper");
    if (core_) in.core = catalogueGeometry(core_->type);
    return in;
}

void WindingWindow::setChosenCore(const std::optional<ChosenCore>& core)
{
    core_ = core;
    if (core) {
        updating_ = true;
        windowWidth_->setText(qt(pointText(core->b)));
        windowHeight_->setText(qt(pointText(core->h)));
        updating_ = false;
    }
    showCoreName();
    recompute();
}

void WindingWindow::showCoreName()
{
    coreName_->setText(texts_.coreName(core_));
}

void WindingWindow::refresh(bool windingsComputed)
{
    windingsComputed_ = windingsComputed;
    showCoreName();
    // The figures at once (the report, the export and the sheet read them);
    // the pages once the program is idle, and only while they are seen.
    sheet_ = makeWindingSheet(record_, windingsComputed_, inputs());
    showLater();
}

void WindingWindow::showLater()
{
    unshown_ = true;
    if (showQueued_ || !isVisible()) return;
    showQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            showQueued_ = false;
            if (unshown_ && isVisible()) showSheet();
        },
        Qt::QueuedConnection);
}

void WindingWindow::showEvent(QShowEvent* event)
{
    if (unshown_) showSheet();
    FormWindow::showEvent(event);
}

void WindingWindow::retranslate()
{
    if (auto* note = findChild<QLabel*>(QStringLiteral("fitNote")))
        note->setText(texts_.fitAssumptionsNote());
    if (auto* note = findChild<QLabel*>(QStringLiteral("wireNote")))
        note->setText(WindingTexts::currentsNote());
    // The meanings that name the insulating materials.
    for (const bool betweenLayers : {true, false}) {
        auto* box = findChild<QLineEdit*>(betweenLayers ? QStringLiteral("permittivityInterlayer")
                                                        : QStringLiteral("permittivityInterwinding"));
        if (!box) continue;
        const QString meaning = texts_.permittivityMeaning(betweenLayers);
        box->setToolTip(meaning);
        box->setAccessibleDescription(meaning);
        for (QLabel* label : findChildren<QLabel*>()) {
            if (label->buddy() == box) label->setToolTip(meaning);
        }
    }
    showCoreName();
    plotShown_.reset();  // the plot's own captions are in the new language too
    // The pages say their figures again: at once while they are seen.
    if (isVisible())
        showSheet();
    else
        unshown_ = true;
}

void WindingWindow::decided()
{
    if (updating_) return;
    recompute();
    emit decisionsChanged();
}

void WindingWindow::recompute()
{
    if (updating_) return;
    // The one place the figures come from; each page shows its part.
    sheet_ = makeWindingSheet(record_, windingsComputed_, inputs());
    showSheet();
}

}  // namespace otcalc
