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

#define HELP(text) QT_TRANSLATE_NOOP("otcalc::HelpRows", text)

constexpr Row kRows[] = {
    {"Iam", HELP("пиковый анодный ток одной лампы"), HELP("мА"), "peak anode current",
     HELP("ток точки A, где нагрузочная прямая пересекает верхнюю характеристику (Uc = 0)")},
    {"Iao", HELP("анодный ток покоя"), HELP("мА"), "quiescent anode current",
     HELP("ток покоя при напряжении смещения, на оси тока под точкой B")},
    {"I'a", HELP("анодный ток при половинной раскачке"), HELP("мА"), "anode current at half drive",
     HELP("ток точки, где нагрузочная прямая пересекает характеристику половинного смещения")},
    {"I1", HELP("анодный ток первой точки для Ri"), HELP("мА"), "anode current, first point for Ri",
     HELP("первая точка на характеристике половинного смещения")},
    {"I2", HELP("анодный ток второй точки для Ri"), HELP("мА"), "anode current, second point for Ri",
     HELP("вторая точка на той же характеристике")},
    {"Iэ2", HELP("ток экранной сетки, вес 1 в среднем"), HELP("мА"), "screen-grid current, weight 1",
     HELP("по характеристике тока экранной сетки из справочника")},
    {"Iэ1", HELP("ток экранной сетки, вес 2 в среднем"), HELP("мА"), "screen-grid current, weight 2",
     HELP("по характеристике тока экранной сетки из справочника")},
    {"Uao", HELP("анодное напряжение покоя"), HELP("В"), "quiescent anode voltage",
     HELP("точка B, где нагрузочная прямая пересекает ось напряжения")},
    {"Uaмин", HELP("минимальное (остаточное) анодное напряжение"), HELP("В"), "minimum anode voltage",
     HELP("напряжение точки A")},
    {"U1", HELP("анодное напряжение первой точки для Ri"), HELP("В"), "anode voltage, first point for Ri",
     HELP("первая точка на характеристике половинного смещения")},
    {"U2", HELP("анодное напряжение второй точки для Ri"), HELP("В"), "anode voltage, second point for Ri",
     HELP("вторая точка на той же характеристике")},
    {"Uэ", HELP("напряжение экранной сетки"), HELP("В"), "screen-grid voltage",
     HELP("из справочника, как в подписи характеристик")},
    {"N", HELP("количество ламп в плече"), HELP("шт."), "valves per arm", HELP("выбирается")},
    {"Paдоп", HELP("допустимая мощность рассеяния на аноде одной лампы"), HELP("Вт"),
     "allowed anode dissipation of one valve", HELP("из справочника")},
    {"Rн1, Rн2", HELP("сопротивления нагрузок (отвод и вся вторичная обмотка)"), HELP("Ом"), "load resistances",
     HELP("сопротивления громкоговорителей")},
    {"Fнижн", HELP("нижняя граничная частота"), HELP("Гц"), "lowest frequency", HELP("задаётся")},
    {"M", HELP("снижение усиления на Fнижн"), HELP("дБ"), "gain drop at the lowest frequency",
     HELP("задаётся")},
    {"S", HELP("сечение сердечника"), HELP("см²"), "core cross-section",
     HELP("из таблицы сердечников («Показать таблицу»)")},
    {"Sок", HELP("площадь окна сердечника"), HELP("см²"), "window area", HELP("из таблицы сердечников")},
    {"lср", HELP("средняя длина витка"), HELP("см"), "mean turn length", HELP("из таблицы сердечников")},
    {"Кзап", HELP("коэффициент заполнения окна медью"), "", "copper fill factor",
     HELP("обычно 0.3")},
    {"Pвых", HELP("выходная мощность"), HELP("Вт"), "output power", HELP("окно расчёта трансформатора")},
    {"К.П.Д.", HELP("к.п.д. выходного трансформатора; можно изменить и пересчитать"), "",
     "transformer efficiency", HELP("окно расчёта трансформатора, верхняя кнопка «Пересчитать»")},
    {"Ra", HELP("сопротивление анодной нагрузки анод–анод"), HELP("Ом"), "anode-to-anode load",
     HELP("окно расчёта трансформатора")},
    {"Rэг", HELP("сопротивление эквивалентного генератора"), HELP("Ом"), "equivalent generator resistance",
     HELP("окно расчёта трансформатора")},
    {"Pрассеяния", HELP("мощность рассеяния на аноде одной лампы"), HELP("Вт"), "anode dissipation of one valve",
     HELP("окно расчёта трансформатора")},
    {"Кн", HELP("коэффициент нелинейных искажений"), "%", "harmonic distortion",
     HELP("окно расчёта трансформатора")},
    {"L1", HELP("требуемая индуктивность первичной обмотки"), HELP("Гн"), "required primary inductance",
     HELP("окно расчёта трансформатора")},
    {"Bm", HELP("допустимая индукция; можно изменить и пересчитать"), HELP("Гс"), "allowed induction",
     HELP("окно расчёта трансформатора, верхняя кнопка «Пересчитать»")},
    {"Pпотр", HELP("потребляемая мощность"), HELP("Вт"), "consumed power", HELP("окно расчёта трансформатора")},
    {"Sтреб", HELP("требуемое сечение сердечника"), HELP("см²"), "required core cross-section",
     HELP("окно расчёта трансформатора")},
    {"Ri", HELP("внутреннее сопротивление плеча"), HELP("Ом"), "internal resistance of an arm",
     HELP("окно расчёта трансформатора")},
    {"Pэср", HELP("средняя мощность рассеяния на экранной сетке"), HELP("Вт"), "mean screen-grid dissipation",
     HELP("окно расчёта трансформатора")},
    {"Ntrans1, Ntrans2", HELP("коэффициенты трансформации для Rн1 и Rн2"), "", "turns ratios",
     HELP("окно расчёта трансформатора")},
    {"r1, r2", HELP("сопротивления первичной и вторичной обмоток"), HELP("Ом"), "winding resistances",
     HELP("окно расчёта трансформатора")},
    {"E1", HELP("ЭДС всей первичной обмотки"), HELP("В"), "primary EMF", HELP("окно расчёта трансформатора")},
    {"Bc", HELP("индукция в выбранном сердечнике"), HELP("Гс"), "induction in the chosen core",
     HELP("окно расчёта трансформатора")},
    {"W1/2", HELP("витков в каждой половине первичной обмотки; можно изменить и пересчитать"), "",
     "turns of each primary half", HELP("окно расчёта трансформатора, нижняя кнопка «Пересчитать»")},
    {"W2a, W2b", HELP("витков во вторичной обмотке до отвода и после него"), "", "secondary turns",
     HELP("окно расчёта трансформатора")},
    {"d1, d2a, d2b", HELP("диаметры провода обмоток"), HELP("мм"), "wire diameters",
     HELP("окно расчёта трансформатора")},
};

#undef HELP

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
