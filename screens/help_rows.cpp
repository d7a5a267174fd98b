#include "help_rows.h"

#include <QCoreApplication>

namespace otcalc {

namespace {

struct Row {
    const char* symbol;
    const char* meaning;
    const char* unit;
    const char* english;
    const char* where;
};

constexpr Row kRows[] = {
    {"Iam", QT_TRANSLATE_NOOP("otcalc::HelpRows", "пиковый анодный ток одной лампы"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "peak anode current",
     QT_TRANSLATE_NOOP("otcalc::HelpRows",
                       "ток точки A, где нагрузочная прямая пересекает верхнюю характеристику (Uc = 0)")},
    {"Iao", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодный ток покоя"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "quiescent anode current",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "ток покоя при напряжении смещения, на оси тока под точкой B")},
    {"I'a", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодный ток при половинной раскачке"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "anode current at half drive",
     QT_TRANSLATE_NOOP("otcalc::HelpRows",
                       "ток точки, где нагрузочная прямая пересекает характеристику половинного смещения")},
    {"I1", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодный ток первой точки для Ri"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "anode current, first point for Ri",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "первая точка на характеристике половинного смещения")},
    {"I2", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодный ток второй точки для Ri"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "anode current, second point for Ri",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "вторая точка на той же характеристике")},
    {"Iэ2", QT_TRANSLATE_NOOP("otcalc::HelpRows", "ток экранной сетки, вес 1 в среднем"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "screen-grid current, weight 1",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "по характеристике тока экранной сетки из справочника")},
    {"Iэ1", QT_TRANSLATE_NOOP("otcalc::HelpRows", "ток экранной сетки, вес 2 в среднем"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мА"), "screen-grid current, weight 2",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "по характеристике тока экранной сетки из справочника")},
    {"Uao", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодное напряжение покоя"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "В"), "quiescent anode voltage",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "точка B, где нагрузочная прямая пересекает ось напряжения")},
    {"Uaмин", QT_TRANSLATE_NOOP("otcalc::HelpRows", "минимальное (остаточное) анодное напряжение"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "В"), "minimum anode voltage",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "напряжение точки A")},
    {"U1", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодное напряжение первой точки для Ri"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "В"), "anode voltage, first point for Ri",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "первая точка на характеристике половинного смещения")},
    {"U2", QT_TRANSLATE_NOOP("otcalc::HelpRows", "анодное напряжение второй точки для Ri"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "В"), "anode voltage, second point for Ri",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "вторая точка на той же характеристике")},
    {"Uэ", QT_TRANSLATE_NOOP("otcalc::HelpRows", "напряжение экранной сетки"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "В"), "screen-grid voltage",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "из справочника, как в подписи характеристик")},
    {"N", QT_TRANSLATE_NOOP("otcalc::HelpRows", "количество ламп в плече"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "шт."), "valves per arm",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "выбирается")},
    {"Paдоп", QT_TRANSLATE_NOOP("otcalc::HelpRows", "допустимая мощность рассеяния на аноде одной лампы"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Вт"), "allowed anode dissipation of one valve",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "из справочника")},
    {"Rн1, Rн2",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "сопротивления нагрузок (отвод и вся вторичная обмотка)"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Ом"), "load resistances",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "сопротивления громкоговорителей")},
    {"Fнижн", QT_TRANSLATE_NOOP("otcalc::HelpRows", "нижняя граничная частота"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Гц"), "lowest frequency",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "задаётся")},
    {"M", QT_TRANSLATE_NOOP("otcalc::HelpRows", "снижение усиления на Fнижн"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "дБ"), "gain drop at the lowest frequency",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "задаётся")},
    {"S", QT_TRANSLATE_NOOP("otcalc::HelpRows", "сечение сердечника"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "см²"), "core cross-section",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "из таблицы сердечников («Показать таблицу»)")},
    {"Sок", QT_TRANSLATE_NOOP("otcalc::HelpRows", "площадь окна сердечника"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "см²"), "window area",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "из таблицы сердечников")},
    {"lср", QT_TRANSLATE_NOOP("otcalc::HelpRows", "средняя длина витка"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "см"), "mean turn length",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "из таблицы сердечников")},
    {"Кзап", QT_TRANSLATE_NOOP("otcalc::HelpRows", "коэффициент заполнения окна медью"), "",
     "copper fill factor", QT_TRANSLATE_NOOP("otcalc::HelpRows", "обычно 0.3")},
    {"Pвых", QT_TRANSLATE_NOOP("otcalc::HelpRows", "выходная мощность"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Вт"), "output power",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"К.П.Д.",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "к.п.д. выходного трансформатора; можно изменить и пересчитать"),
     "", "transformer efficiency",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора, верхняя кнопка «Пересчитать»")},
    {"Ra", QT_TRANSLATE_NOOP("otcalc::HelpRows", "сопротивление анодной нагрузки анод–анод"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Ом"), "anode-to-anode load",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Rэг", QT_TRANSLATE_NOOP("otcalc::HelpRows", "сопротивление эквивалентного генератора"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Ом"), "equivalent generator resistance",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Pрассеяния", QT_TRANSLATE_NOOP("otcalc::HelpRows", "мощность рассеяния на аноде одной лампы"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Вт"), "anode dissipation of one valve",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Кн", QT_TRANSLATE_NOOP("otcalc::HelpRows", "коэффициент нелинейных искажений"), "%",
     "harmonic distortion", QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"L1", QT_TRANSLATE_NOOP("otcalc::HelpRows", "требуемая индуктивность первичной обмотки"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Гн"), "required primary inductance",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Bm", QT_TRANSLATE_NOOP("otcalc::HelpRows", "допустимая индукция; можно изменить и пересчитать"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Гс"), "allowed induction",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора, верхняя кнопка «Пересчитать»")},
    {"Pпотр", QT_TRANSLATE_NOOP("otcalc::HelpRows", "потребляемая мощность"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Вт"), "consumed power",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Sтреб", QT_TRANSLATE_NOOP("otcalc::HelpRows", "требуемое сечение сердечника"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "см²"), "required core cross-section",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Ri", QT_TRANSLATE_NOOP("otcalc::HelpRows", "внутреннее сопротивление плеча"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Ом"), "internal resistance of an arm",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Pэср", QT_TRANSLATE_NOOP("otcalc::HelpRows", "средняя мощность рассеяния на экранной сетке"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Вт"), "mean screen-grid dissipation",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Ntrans1, Ntrans2", QT_TRANSLATE_NOOP("otcalc::HelpRows", "коэффициенты трансформации для Rн1 и Rн2"),
     "", "turns ratios", QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"r1, r2", QT_TRANSLATE_NOOP("otcalc::HelpRows", "сопротивления первичной и вторичной обмоток"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Ом"), "winding resistances",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"E1", QT_TRANSLATE_NOOP("otcalc::HelpRows", "ЭДС всей первичной обмотки"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "В"), "primary EMF",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"Bc", QT_TRANSLATE_NOOP("otcalc::HelpRows", "индукция в выбранном сердечнике"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "Гс"), "induction in the chosen core",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"W1/2",
     QT_TRANSLATE_NOOP("otcalc::HelpRows",
                       "витков в каждой половине первичной обмотки; можно изменить и пересчитать"),
     "", "turns of each primary half",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора, нижняя кнопка «Пересчитать»")},
    {"W2a, W2b", QT_TRANSLATE_NOOP("otcalc::HelpRows", "витков во вторичной обмотке до отвода и после него"),
     "", "secondary turns", QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
    {"d1, d2a, d2b", QT_TRANSLATE_NOOP("otcalc::HelpRows", "диаметры провода обмоток"),
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "мм"), "wire diameters",
     QT_TRANSLATE_NOOP("otcalc::HelpRows", "окно расчёта трансформатора")},
};

QString translated(const char* text)
{
    return QCoreApplication::translate("otcalc::HelpRows", text);
}

}  // namespace

QList<HelpRow> designHelpRows()
{
    QList<HelpRow> rows;
    for (const Row& row : kRows)
        rows.append(HelpRow{QString::fromUtf8(row.symbol), translated(row.meaning), translated(row.unit),
                            QString::fromLatin1(row.english), translated(row.where)});
    return rows;
}

}  // namespace otcalc
