// The pages of the wire and the whole turns, and of the coil in the window.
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
#include "screens/winding/winding_window.h"
#include "screens/winding/window_parts.h"

namespace otcalc {

using namespace winding_parts;

void WindingWindow::buildWirePage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* top = new QGridLayout;
    grade_ =
        addList(top, 0, 0, "insulationGrade", "winding.grade",
                {tr("класс 1 (тонкая эмаль)"), tr("класс 2 (утолщённая эмаль)")}, kGradeCodes,
                tr("Эмалевая изоляция по IEC 60317-0-1:"),
                tr("Класс эмали провода (enamel grade): наибольший диаметр с изоляцией по IEC 60317-0-1, "
                   "табл. 1; класс 2 толще и надёжнее"));
    series_ = addList(top, 0, 2, "wireSeries", "winding.wire.series",
                      {tr("ряд R 20"), tr("ряды R 20 и R 40 (промежуточные)")}, kSeriesCodes, tr("Размеры:"),
                      tr("Ряд номинальных диаметров (wire sizes): R 20 — размеры, что есть у всех; R 40 — "
                         "промежуточные размеры IEC 60317-0-1 (их диаметр с изоляцией взят по следующему "
                         "размеру R 20, как верхняя граница)"));
    top->setColumnStretch(4, 1);
    layout->addLayout(top);
    connect(series_, &QComboBox::currentIndexChanged, this, [this] { fillWireLists(); });

    auto* grid = new QGridLayout;
    const QString headings[] = {tr("Обмотка"),
                                tr("Витков"),
                                tr("Расчётный\n⌀, мм"),
                                tr("Ближайший\nстандартный, мм"),
                                tr("⌀ с изоляцией\nне более, мм"),
                                tr("AWG"),
                                tr("Выбранный\nпровод, мм"),
                                tr("R цепи\nпри 20 °C, Ом"),
                                tr("R цепи при\nt раб., Ом"),
                                tr("R цепи\nв расчёте, Ом"),
                                tr("Ток, А"),
                                tr("Плотность\nтока, А/мм²")};
    for (int c = 0; c < int(std::size(headings)); ++c) {
        auto* heading = new QLabel(headings[c]);
        heading->setAlignment(Qt::AlignCenter);
        grid->addWidget(heading, 0, c);
    }
    for (std::size_t i = 0; i < kWindingCount; ++i) {
        WireWidgets& w = wires_[i];
        const int row = int(i) + 1;
        grid->addWidget(new QLabel(WindingTexts::windingName(i)), row, 0);
        w.turns = valueLabel(qPrintable(indexed("wire", i, "Turns")));
        w.computed = valueLabel(qPrintable(indexed("wire", i, "Computed")));
        w.nearest = valueLabel(qPrintable(indexed("wire", i, "Nearest")));
        w.overall = valueLabel(qPrintable(indexed("wire", i, "Overall")));
        w.awg = valueLabel(qPrintable(indexed("wire", i, "Awg")));
        w.awg->setMinimumWidth(w.awg->fontMetrics().horizontalAdvance(QStringLiteral("AWG 00 (0,000 мм)")) +
                               8);
        w.choice = new QComboBox;
        w.choice->setObjectName(indexed("wire", i, "Choice"));
        w.choice->setToolTip(
            tr("Провод этой обмотки (wire): «ближайший» — самый тонкий стандартный не тоньше "
               "расчётного (для параллельных вторичных — расчётного, делённого на √m)"));
        w.resistance = valueLabel(qPrintable(indexed("wire", i, "Resistance")));
        w.workingResistance = valueLabel(qPrintable(indexed("wire", i, "WorkingResistance")));
        w.designResistance = valueLabel(qPrintable(indexed("wire", i, "DesignResistance")));
        w.current = valueLabel(qPrintable(indexed("wire", i, "Current")));
        w.density = valueLabel(qPrintable(indexed("wire", i, "Density")));
        QWidget* const cells[] = {w.turns,  w.computed,   w.nearest,           w.overall,          w.awg,
                                  w.choice, w.resistance, w.workingResistance, w.designResistance, w.current,
                                  w.density};
        for (int c = 0; c < int(std::size(cells)); ++c) grid->addWidget(cells[c], row, c + 1);
        connect(w.choice, &QComboBox::currentIndexChanged, this, [this] { decided(); });
    }
    fillWireLists();
    layout->addLayout(grid);

    auto* note = new MeasuredLabel(WindingTexts::currentsNote());
    note->setObjectName(QStringLiteral("wireNote"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* wholeBox = new QGroupBox(tr("Целые витки"));
    auto* wholeGrid = new QGridLayout(wholeBox);
    const QString wholeNames[] = {tr("Половина первичной W1/2"), tr("Первичная W1 = 2 × W1/2"),
                                  tr("Вторичная, часть 1 W2a"), tr("Вторичная, часть 2 W2b"),
                                  tr("Вторичная W2 = W2a + W2b")};
    const char* const wholeIds[] = {"HalfPrimary", "Primary", "SecondaryA", "SecondaryB", "Secondary"};
    wholeGrid->addWidget(new QLabel(tr("в расчёте")), 0, 1);
    wholeGrid->addWidget(new QLabel(tr("наматывать")), 0, 2);
    for (std::size_t i = 0; i < whole_.size(); ++i) {
        wholeGrid->addWidget(new QLabel(wholeNames[i]), int(i) + 1, 0);
        whole_[i].design = valueLabel(qPrintable(QStringLiteral("design%1").arg(QLatin1String(wholeIds[i]))));
        whole_[i].whole = valueLabel(qPrintable(QStringLiteral("whole%1").arg(QLatin1String(wholeIds[i]))));
        wholeGrid->addWidget(whole_[i].design, int(i) + 1, 1);
        wholeGrid->addWidget(whole_[i].whole, int(i) + 1, 2);
    }
    ratio1Error_ = valueLabel("ratio1Error");
    ratio2Error_ = valueLabel("ratio2Error");
    impedance1Error_ = valueLabel("impedance1Error");
    impedance2Error_ = valueLabel("impedance2Error");
    wholeGrid->addWidget(new QLabel(tr("Ошибка Ntrans1 = W2a/W1, %")), 1, 3);
    wholeGrid->addWidget(ratio1Error_, 1, 4);
    wholeGrid->addWidget(new QLabel(tr("Ошибка Ntrans2 = W2/W1, %")), 2, 3);
    wholeGrid->addWidget(ratio2Error_, 2, 4);
    wholeGrid->addWidget(new QLabel(tr("Ошибка Raa с нагрузкой 1, %")), 3, 3);
    wholeGrid->addWidget(impedance1Error_, 3, 4);
    wholeGrid->addWidget(new QLabel(tr("Ошибка Raa с нагрузкой 2, %")), 4, 3);
    wholeGrid->addWidget(impedance2Error_, 4, 4);
    ultralinear_ =
        addBox(wholeGrid, 5, 3, "ultralinearPercent", "winding.ultralinear_percent", QStringLiteral("0"),
               tr("Ультралинейный отвод, % W1/2"),
               tr("Отвод экранной сетки на каждой половине первичной, % её витков от средней точки "
                  "(ultralinear tap, % of each half from the centre tap); 0 — без отводов"));
    ultralinearTurns_ = valueLabel("ultralinearTurns");
    wholeGrid->addWidget(ultralinearTurns_, 6, 3, 1, 2);
    auto* wholeNote = new MeasuredLabel(
        tr("Сначала округляется вся вторичная W2 (половина — вверх), затем на ней ставится отвод W2a: "
           "округление частей порознь не прибавляет витка к W2. Ошибка Raa — отклонение сопротивления "
           "нагрузки, приведённого к аноду, от расчётного: Raa·((Nрасч/Nнамот)² − 1), примерно вдвое больше "
           "ошибки отношения и обратного знака."));
    wholeNote->setWordWrap(true);
    wholeGrid->addWidget(wholeNote, 7, 0, 1, 5);
    layout->addWidget(wholeBox);
    layout->addStretch(1);
}

void WindingWindow::buildFitPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* boxes = new QGridLayout;
    const CoilAssumptions defaults;
    const BobbinAssumptions& bobbin = defaults.bobbin;
    coreName_ = new MeasuredLabel;
    coreName_->setObjectName(QStringLiteral("coreName"));
    coreName_->setWordWrap(true);
    boxes->addWidget(new QLabel(tr("Сердечник:")), 0, 0);
    boxes->addWidget(coreName_, 0, 1, 1, 3);
    windowWidth_ =
        addBox(boxes, 1, 0, "windowWidth", "winding.window.b_mm", QString(), tr("Окно b (ширина), мм"),
               tr("b — ширина окна сердечника, мм (core window width, mm): из таблицы при выборе "
                  "сердечника, или введите"));
    windowHeight_ =
        addBox(boxes, 1, 2, "windowHeight", "winding.window.h_mm", QString(), tr("Окно h (высота), мм"),
               tr("h — высота окна сердечника, мм (core window height, mm): из таблицы при выборе "
                  "сердечника, или введите"));
    addBox(boxes, 2, 0, "cheek", "winding.bobbin.cheek_mm", qt(pointText(bobbin.cheek)),
           tr("Щёчка каркаса, мм (каждая)"),
           tr("Толщина каждой из двух щёчек каркаса, мм (bobbin cheek, mm): слой занимает высоту окна h без "
              "двух щёчек; от 0 до 10 мм"));
    addBox(boxes, 2, 2, "tube", "winding.bobbin.tube_mm", qt(pointText(bobbin.tube)),
           tr("Гильза каркаса, мм"),
           tr("Толщина гильзы каркаса, мм (bobbin tube, mm): катушка входит в ширину окна b без гильзы; "
              "от 0 до 10 мм"));
    addBox(boxes, 3, 0, "clearance", "winding.coil.clearance_mm", qt(pointText(defaults.clearance)),
           tr("Зазор до стержня, мм"),
           tr("Зазор между катушкой и крайним стержнем, чтобы катушка надевалась и пластины входили, мм "
              "(clearance, mm): на практике 0,5–1 мм, больший — для ручной намотки; от 0 до 10 мм"));
    addBox(boxes, 4, 0, "interlayer", "winding.insulation.interlayer_mm", qt(pointText(bobbin.interlayer)),
           tr("Межслойная изоляция, мм"),
           tr("Изоляция между слоями одной обмотки, мм (insulation between layers, mm); от 0 до 2 мм"));
    addBox(boxes, 4, 2, "interwinding", "winding.insulation.interwinding_mm",
           qt(pointText(bobbin.interwinding)), tr("Межобмоточная изоляция, мм"),
           tr("Изоляция после каждой секции, мм (insulation between windings, mm); от 0 до 5 мм"));
    addBox(boxes, 3, 2, "outerWrap", "winding.coil.outer_wrap_mm", qt(pointText(defaults.outerWrap)),
           tr("Наружная изоляция, мм"),
           tr("Бумага или лента поверх последней секции, мм (outer wrap, mm): те же 2–4 витка, что между "
              "обмотками; от 0 до 5 мм"));
    addBox(boxes, 5, 0, "buildFactor", "winding.build_factor", qt(pointText(bobbin.buildFactor)),
           tr("Коэффициент разбухания намотки"),
           tr("Во сколько раз слой толще диаметра провода с изоляцией, без единиц (winding build factor): "
              "неплотная укладка витков; от 1 до 2"));
    addBox(boxes, 5, 2, "layingFactor", "winding.coil.laying_factor", qt(pointText(defaults.layingFactor)),
           tr("Коэффициент укладки по оси"),
           tr("Шаг витка в слое к диаметру провода с изоляцией, без единиц (axial laying factor): около 1,05 "
              "для провода 0,3–1,5 мм (Белопольский, Каретникова, Пикалова, «Расчёт трансформаторов и "
              "дросселей малой мощности»); от 1 до 2"));
    corners_ = addList(boxes, 6, 0, "turnCorners", "winding.coil.corners",
                       {tr("скруглённые"), tr("прямые (с запасом)")}, kCornerCodes, tr("Углы витка"),
                       tr("Как виток огибает углы гильзы (turn corners): скруглённые — средний виток "
                          "2(a + c) + 8·гильза + 2π·x (McLyman, MLT), прямые — + 8·x, оценка сверху"));
    boxes->setColumnStretch(4, 1);
    layout->addLayout(boxes);

    sections_ = new QTableWidget(0, 7);
    sections_->setObjectName(QStringLiteral("coilSections"));
    sections_->setHorizontalHeaderLabels({tr("Секция"), tr("⌀ с изоляцией, мм"), tr("Витков"),
                                          tr("Витков в слое"), tr("Слоёв"), tr("Толщина, мм"),
                                          tr("Средний виток, см")});
    sections_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sections_->verticalHeader()->hide();
    sections_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sections_->setMinimumHeight(150);
    layout->addWidget(sections_);

    auto* grid = new QGridLayout;
    totalBuildUp_ = addValue(grid, 0, 0, "fitBuildUp", tr("Вся катушка с изоляцией, мм"),
                             tr("Толщина катушки над гильзой с наружной изоляцией, мм (coil build-up)"));
    available_ = addValue(grid, 0, 2, "fitAvailable", tr("Есть места (b − гильза − зазор), мм"),
                          tr("Ширина окна без гильзы и зазора, мм (room for the coil)"));
    fill_ = addValue(grid, 1, 0, "fitFill", tr("Заполнение ширины окна (b − гильза), %"),
                     tr("Толщина катушки в долях ширины окна без гильзы, % (build-up over window width)"));
    copperFill_ = addValue(grid, 1, 2, "copperFill", tr("Медь в окне / Кзап"),
                           tr("Сечение меди всех витков к площади окна b·h, рядом — коэффициент заполнения, "
                              "принятый при проверке сердечника (copper fill vs Kfill)"));
    meanTurns_ =
        addValue(grid, 2, 0, "meanTurns", tr("Средний виток каждой обмотки, см"),
                 tr("Длина провода обмотки, делённая на её витки (each winding's own mean turn), см: "
                    "по слоям от размеров a × c сердечника, гильзы и толщины под обмоткой"),
                 3);
    thickerWire_ = addValue(grid, 3, 0, "thickerWire", tr("Толще провод"),
                            tr("Самый толстый размер ряда, с которым катушка ещё помещается с зазором, если "
                               "утолщить только этот провод (a thicker wire that still fits)"),
                            3);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);

    verdict_ = new MeasuredLabel;
    verdict_->setObjectName(QStringLiteral("fitVerdict"));
    QFont big = verdict_->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    verdict_->setFont(big);
    // An error in place of the verdict may be longer than the window is wide.
    verdict_->setWordWrap(true);
    margin_ = new QLabel;
    margin_->setObjectName(QStringLiteral("fitMargin"));
    margin_->setFont(big);
    verdictRow_ = new QHBoxLayout;
    verdictRow_->addWidget(verdict_);
    verdictRow_->addSpacing(24);
    verdictRow_->addWidget(margin_);
    verdictRow_->addStretch(1);
    layout->addLayout(verdictRow_);

    auto* note = new MeasuredLabel(texts_.fitAssumptionsNote());
    note->setObjectName(QStringLiteral("fitNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}

}  // namespace otcalc
