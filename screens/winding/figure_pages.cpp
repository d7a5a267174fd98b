// The pages of the layout, the losses, the response and the schedule.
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

void WindingWindow::buildLayoutPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* boxes = new QGridLayout;
    layout_ =
        addList(boxes, 0, 0, "coilLayout", "winding.layout",
                {tr("П – В (первичная, затем вторичная)"), tr("П/2 – В – П/2"), tr("чередование секций")},
                kLayoutCodes, tr("Раскладка обмоток"),
                tr("Порядок секций от гильзы (winding layout): П — первичная, В — вторичная; половины "
                   "первичной размещены симметрично, как нужно классу B"));
    connection_ =
        addList(boxes, 0, 2, "secondaryConnection", "winding.layout.secondaries",
                {tr("параллельно"), tr("последовательно")}, kConnectionCodes, tr("Секции вторичной"),
                tr("Как соединены секции вторичной (secondary sections): параллельно — каждая "
                   "несёт всю W2 со своим отводом; последовательно — вместе составляют W2, отвод на "
                   "стыке секций"));
    primarySections_ = addBox(boxes, 1, 0, "primarySections", "winding.layout.primary_sections",
                              QStringLiteral("3"), tr("Секций первичной n"),
                              tr("Число секций первичной при чередовании (primary sections), 1–8; n = m или "
                                 "m + 1"));
    secondarySections_ = addBox(boxes, 1, 2, "secondarySections", "winding.layout.secondary_sections",
                                QStringLiteral("2"), tr("Секций вторичной m"),
                                tr("Число секций вторичной при чередовании (secondary sections), 1–8"));
    primarySectionsCaption_ = qobject_cast<QLabel*>(boxes->itemAtPosition(1, 0)->widget());
    secondarySectionsCaption_ = qobject_cast<QLabel*>(boxes->itemAtPosition(1, 2)->widget());
    const Dielectrics dielectrics;
    addBox(boxes, 2, 0, "permittivityInterlayer", "winding.permittivity.interlayer",
           qt(pointText(dielectrics.interlayer)), tr("ε межслойной изоляции"),
           texts_.permittivityMeaning(true));
    addBox(boxes, 2, 2, "permittivityInterwinding", "winding.permittivity.interwinding",
           qt(pointText(dielectrics.interwinding)), tr("ε межобмоточной изоляции"),
           texts_.permittivityMeaning(false));
    addBox(boxes, 3, 0, "permittivityEnamel", "winding.permittivity.enamel",
           qt(pointText(dielectrics.enamel)), tr("ε эмали"),
           tr("Относительная диэлектрическая проницаемость эмали провода (enamel permittivity), 1–20: "
              "полиуретан, полиэфиримид — 3…4"));
    boxes->setColumnStretch(4, 1);
    layout->addLayout(boxes);
    layoutFigures_ = new MeasuredLabel;
    layoutFigures_->setObjectName(QStringLiteral("layoutFigures"));
    layoutFigures_->setWordWrap(true);
    layoutFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layoutFigures_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(layoutFigures_);
    auto* note = new MeasuredLabel(WindingTexts::layoutNote());
    note->setObjectName(QStringLiteral("layoutNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}

void WindingWindow::buildLossPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* boxes = new QGridLayout;
    const SteelGrade& steel = steelGrades()[0];
    QStringList steels;
    for (const SteelGrade& s : steelGrades()) steels << WindingTexts::steelName(s.name);
    steel_ = addList(boxes, 0, 0, "steelGrade", "winding.steel", steels, steelCodes(), tr("Сталь"),
                     tr("Марка стали пластин (steel grade): удельные потери P1,0/50 — наибольшие по ГОСТ "
                        "21427.3 (1511), ГОСТ 21427.1 (3411, 3413), EN 10106 (M330-50A); при выборе "
                        "подставляются в поля ниже"));
    steelLoss_ = addBox(boxes, 0, 2, "steelLoss", "winding.steel.loss_w_kg",
                        qt(pointText(steel.lossAt1T50Hz)), tr("P1,0/50, Вт/кг"),
                        tr("Удельные потери стали при 1 Тл и 50 Гц, Вт/кг (specific loss): пересчёт ∝ B² и "
                           "∝ f^1,3; от 0,05 до 30"));
    steelPermeability_ =
        addBox(boxes, 1, 0, "steelPermeability", "winding.steel.permeability",
               qt(pointText(steel.lowInductionPermeability)), tr("μ при малой индукции"),
               tr("Относительная проницаемость собранного сердечника при малой индукции (initial "
                  "permeability): 500 — измерено на собранном сердечнике M330-50A, для прочих марок принято "
                  "то же; от 10 до 10⁶"));
    connect(steel_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (updating_ || index < 0) return;
        const SteelGrade& chosen = steelGrades()[std::size_t(index)];
        updating_ = true;
        steelLoss_->setText(qt(pointText(chosen.lossAt1T50Hz)));
        steelPermeability_->setText(qt(pointText(chosen.lowInductionPermeability)));
        updating_ = false;
        decided();
    });
    addBox(
        boxes, 1, 2, "airGap", "winding.air_gap_mm", QStringLiteral("0"), tr("Зазор в сердечнике, мм"),
        tr("Суммарный немагнитный зазор в пути потока, мм (air gap): 0 для двухтактного каскада — пластины "
           "вперекрышку, постоянные токи анодов взаимно гасятся; от 0 до 10"));
    temperatureMode_ = addList(
        boxes, 2, 0, "temperatureMode", "winding.temperature.mode", {tr("задана"), tr("по потерям")},
        kTemperatureCodes, tr("Рабочая температура"),
        tr("Рабочая температура меди (working temperature): заданная, или окружающая плюс перегрев от "
           "потерь, найденный вместе с сопротивлениями"));
    workingTemperature_ =
        addBox(boxes, 2, 2, "workingTemperature", "winding.temperature.working_c", QStringLiteral("75"),
               tr("t раб., °C"),
               tr("Рабочая температура обмоток, °C (working temperature): 75 °C — условная температура, к "
                  "которой приводят потери трансформаторов (IEC 60076-1); от −40 до 200"));
    addBox(boxes, 3, 0, "ambientTemperature", "winding.temperature.ambient_c", QStringLiteral("25"),
           tr("t окружающая, °C"),
           tr("Температура воздуха вокруг трансформатора, °C (ambient), для температуры по потерям; от −40 "
              "до 60"));
    boxes->setColumnStretch(4, 1);
    layout->addLayout(boxes);
    lossFigures_ = new MeasuredLabel;
    lossFigures_->setObjectName(QStringLiteral("lossFigures"));
    lossFigures_->setWordWrap(true);
    lossFigures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lossFigures_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(lossFigures_);
    auto* note = new MeasuredLabel(WindingTexts::woundNote());
    note->setObjectName(QStringLiteral("lossNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch(1);
}

void WindingWindow::buildResponsePage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    plot_ = new ResponsePlot;
    plot_->setObjectName(QStringLiteral("responsePlot"));
    plot_->setDecimalSeparator(separator_);
    layout->addWidget(plot_, 1);
    responseNote_ = new MeasuredLabel;
    responseNote_->setObjectName(QStringLiteral("responseNote"));
    responseNote_->setWordWrap(true);
    responseNote_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(responseNote_);
    auto* row = new QGridLayout;
    targetUpper_ =
        addBox(row, 0, 0, "targetUpper", "winding.upper.target_hz", QStringLiteral("20000"),
               tr("Верхняя частота, Гц"),
               tr("Верхняя частота, которую надо пропустить, Гц (target upper frequency): на ней "
                  "уровень должен быть в пределах ± допустимого на Fn спада; 20 кГц — верх звукового "
                  "диапазона (IEC 60268); от 1000 до 200000"));
    savePlot_ = new QPushButton(tr("Сохранить график…"));
    savePlot_->setObjectName(QStringLiteral("savePlot"));
    row->addWidget(savePlot_, 0, 2);
    row->setColumnStretch(3, 1);
    layout->addLayout(row);
    connect(savePlot_, &QPushButton::clicked, this, &WindingWindow::savePlot);
}

void WindingWindow::buildSchedulePage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    schedule_ = new QTableWidget(0, 7);
    schedule_->setObjectName(QStringLiteral("windingSchedule"));
    schedule_->setHorizontalHeaderLabels({tr("Секция"), tr("Обмотка"), tr("Слой"), tr("Витков"),
                                          tr("Витки с … по"), tr("Отводы"), tr("Изоляция после")});
    schedule_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    schedule_->verticalHeader()->hide();
    schedule_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    schedule_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(schedule_, 1);
    auto* note = new MeasuredLabel(
        tr("Слой за слоем от гильзы: каждая секция начинается у одной щёчки, слои идут туда и обратно; "
           "все обмотки в одну сторону. Счёт витков: половина A — от анода A, половина B — от средней точки, "
           "вторичная — от общего вывода через отвод. Отвод после витка N — в конце N-го витка."));
    note->setWordWrap(true);
    layout->addWidget(note);
}

}  // namespace otcalc
