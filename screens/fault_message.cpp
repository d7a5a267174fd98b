#include "fault_message.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <iterator>
#include <string_view>

#include "field_help.h"

namespace otcalc {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("otcalc::FaultMessage", text);
}

using Test = bool (*)(const DesignRecord&);

// A cause that the record shows, and what to say then.
struct Cause {
    Test holds;
    const char* line;
};

// What to say about a fault at one step: the first cause that holds, else
// the general line of the step.
struct StepHelp {
    const char* where;
    const char* line;
    Cause causes[3];
};

constexpr StepHelp kSteps[] = {
    // The stage.
    {"UaSwing",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте размаха анодного напряжения Uao − Uaмин. Проверьте Uao и Uaмин."),
     {}},
    {"Pac",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте колебательной мощности Iam × (Uao − Uaмин). Проверьте Iam, Uao и Uaмин."),
     {}},
    {"IaDC",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте постоянной составляющей анодного тока (2 × Iao + Iam) ÷ 4. Проверьте Iam и Iao."),
     {}},
    {"IamA", QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При переводе Iam в амперы. Проверьте Iam."), {}},
    {"Ra",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте Ra = (Uao − Uaмин) ÷ Iam. Проверьте Iam, Uao и Uaмин."),
     {{[](const DesignRecord& r) { return r.Iam == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Ra: Iam = 0. Проверьте Iam.")},
      {[](const DesignRecord& r) { return r.Ntubes == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте Ra на плечо: количество ламп в плече = 0. Проверьте количество ламп в плече.")}}},
    {"Raa",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Raa = 4 × Ra. Проверьте Iam, Uao и Uaмин."),
     {{[](const DesignRecord& r) { return r.Ntubes == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте Raa на плечо: количество ламп в плече = 0. Проверьте количество ламп в плече.")}}},
    {"Ri",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте Ri = (U2 − U1) ÷ (I2 − I1). Проверьте I1, I2, U1 и U2."),
     {{[](const DesignRecord& r) { return r.I2 == r.I1; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Ri: I2 − I1 = 0. Проверьте I1 и I2.")},
      {[](const DesignRecord& r) { return r.Ntubes == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте Ri: количество ламп в плече = 0. Проверьте количество ламп в плече.")}}},
    {"Xi",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте Xi = (Uao − Uaмин) ÷ Uao. Проверьте Uao и Uaмин."),
     {{[](const DesignRecord& r) { return r.Ua0 == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Xi: Uao = 0. Проверьте Uao.")}}},
    {"IeAvg",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте среднего тока экранной сетки (2 × Iэ1 + Iэ2) ÷ 6. Проверьте Iэ1 и Iэ2."),
     {}},
    {"PeAvg", QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Pэср. Проверьте Uэ, Iэ1 и Iэ2."), {}},
    {"Pa",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Pa. Проверьте Iam, Uao и Uaмин."),
     {{[](const DesignRecord& r) { return r.Ra == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При расчёте Pa: Ra = 0, так как Uao = Uaмин. Проверьте Uao и Uaмин.")}}},

    // The transformer.
    {"Pout",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте Pвых = К.П.Д. × Pac. Проверьте К.П.Д. и Iam, Uao, Uaмин."),
     {}},
    {"Kh",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Кн. Проверьте Iam и I'a."),
     {{[](const DesignRecord& r) { return r.Iam + r.IaPrime == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Кн: Iam + I'a = 0. Проверьте Iam и I'a.")}}},
    {"I0",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте среднего анодного тока плеча. Проверьте Iam."),
     {}},
    {"Pcons",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте Pпотр. Проверьте Uao, Iam и количество ламп в плече."),
     {}},
    {"Ntrans1",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте Ntrans1 = √(Rн1 ÷ (К.П.Д. × Raa)). Проверьте сопротивление нагрузки 1 и К.П.Д."),
     {{[](const DesignRecord& r) { return r.Eta == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте Ntrans1: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).")},
      {[](const DesignRecord& r) { return r.Raa == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Ntrans1: Raa = 0. Проверьте Uao и Uaмин.")}}},
    {"Ntrans2",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте Ntrans2 = √(Rн2 ÷ (К.П.Д. × Raa)). Проверьте сопротивление нагрузки 2 и К.П.Д."),
     {{[](const DesignRecord& r) { return r.Eta == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте Ntrans2: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).")},
      {[](const DesignRecord& r) { return r.Raa == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Ntrans2: Raa = 0. Проверьте Uao и Uaмин.")}}},
    {"r1half",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте сопротивления первичной обмотки. Проверьте К.П.Д."),
     {}},
    {"r1",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте сопротивления первичной обмотки. Проверьте К.П.Д."),
     {}},
    {"r2a",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте r2 до отвода. Проверьте К.П.Д. и сопротивление нагрузки 1."),
     {{[](const DesignRecord& r) { return r.Eta == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При расчёте r2: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).")}}},
    {"r2b",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте r2 всей вторичной обмотки. Проверьте К.П.Д. и сопротивление нагрузки 2."),
     {{[](const DesignRecord& r) { return r.Eta == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При расчёте r2: К.П.Д. = 0. Проверьте К.П.Д. (десятичный разделитель — точка).")}}},
    {"Reg",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Rэг. Проверьте К.П.Д., I1, I2, U1 и U2."),
     {{[](const DesignRecord& r) { return r.Ri + r.Ra == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При расчёте Rэг: Ri + Ra = 0. Проверьте I1, I2, U1, U2, Uao и Uaмин.")}}},
    {"M2",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте Мн. Проверьте снижение усиления на Fнижн."),
     {}},
    {"FnK",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте L1. Проверьте Fнижн и снижение усиления на Fнижн."),
     {{[](const DesignRecord& r) { return r.Db < 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте L1: снижение усиления на Fнижн меньше нуля. Проверьте снижение усиления на "
           "Fнижн.")}}},
    {"L1",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте L1. Проверьте Fнижн и снижение усиления на Fнижн."),
     {{[](const DesignRecord& r) { return r.Fn == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте L1: Fнижн = 0. Проверьте Fнижн.")},
      {[](const DesignRecord& r) { return r.Db == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте L1: снижение усиления на Fнижн = 0. Проверьте снижение усиления на Fнижн.")}}},
    {"ScReq",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте требуемого сечения сердечника. Проверьте Fнижн."),
     {{[](const DesignRecord& r) { return r.Fn == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При расчёте требуемого сечения сердечника: Fнижн = 0. Проверьте Fнижн.")}}},

    // The core check.
    {"CoreK1",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При проверке сердечника. Проверьте сечение сердечника."),
     {{[](const DesignRecord& r) { return r.S == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При проверке сердечника: сечение = 0. Проверьте сечение сердечника (десятичный "
                         "разделитель — точка).")},
      {[](const DesignRecord& r) { return r.Fn == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При проверке сердечника: Fнижн = 0. Проверьте Fнижн.")}}},
    {"CoreK2",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При проверке сердечника. Проверьте площадь окна, среднюю длину витка и Кзап."),
     {{[](const DesignRecord& r) { return r.Sw == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При проверке сердечника: площадь окна = 0. Проверьте площадь окна (десятичный "
                         "разделитель — точка).")},
      {[](const DesignRecord& r) { return r.Kfill == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При проверке сердечника: Кзап = 0. Проверьте Кзап (десятичный разделитель — точка).")},
      {[](const DesignRecord& r) { return r.Eta == 1; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При проверке сердечника: К.П.Д. = 1. Проверьте К.П.Д.")}}},
    {"Bcore",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте индукции в сердечнике. Проверьте данные сердечника и число витков."),
     {{[](const DesignRecord& r) { return r.S == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте индукции: сечение = 0. Проверьте сечение сердечника (десятичный разделитель "
           "— точка).")},
      {[](const DesignRecord& r) { return r.W1half == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте индукции: число витков = 0. Проверьте число витков первичной обмотки.")}}},
    {"E1",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте E1. Проверьте сопротивление нагрузки 1 и К.П.Д."),
     {{[](const DesignRecord& r) { return r.Rn1 == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте E1: сопротивление нагрузки 1 = 0. Проверьте сопротивление нагрузки 1.")},
      {[](const DesignRecord& r) { return r.Ntrans1 == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                         "При расчёте E1: Ntrans1 = 0. Проверьте сопротивление нагрузки 1.")}}},
    {"W1",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте числа витков первичной обмотки. Проверьте Bm, сечение сердечника и число витков."),
     {{[](const DesignRecord& r) { return r.Bmax == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте числа витков: Bm = 0. Проверьте Bm (десятичный разделитель — точка).")}}},
    {"W1half",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте числа витков половины первичной обмотки. Проверьте Bm и сечение сердечника."),
     {}},
    {"W2a",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте витков вторичной обмотки. Проверьте число витков первичной обмотки."),
     {}},
    {"W2",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте витков вторичной обмотки. Проверьте число витков первичной обмотки."),
     {}},
    {"W2b",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При расчёте витков вторичной обмотки. Проверьте число витков первичной обмотки."),
     {}},
    {"D1",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте диаметра провода первичной обмотки. Проверьте среднюю длину витка и число витков."),
     {{[](const DesignRecord& r) { return r.r1 == 0; },
       QT_TRANSLATE_NOOP("otcalc::FaultMessage", "При расчёте диаметра провода: r1 = 0. Проверьте К.П.Д.")}}},
    {"D2a",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте диаметра провода вторичной обмотки. Проверьте среднюю длину витка и число витков."),
     {{[](const DesignRecord& r) { return r.r2a == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте диаметра провода: r2 = 0. Проверьте К.П.Д. и сопротивление нагрузки 1.")}}},
    {"D2b",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При расчёте диаметра провода вторичной обмотки. Проверьте среднюю длину витка и число витков."),
     {{[](const DesignRecord& r) { return r.r2b == 0; },
       QT_TRANSLATE_NOOP(
           "otcalc::FaultMessage",
           "При расчёте диаметра провода: r2 = 0. Проверьте К.П.Д. и сопротивление нагрузки 2.")}}},

    // The numeric rules.
    {"RoundTenths",
     QT_TRANSLATE_NOOP("otcalc::FaultMessage",
                       "При округлении результата: значение слишком велико. Проверьте введённые значения."),
     {}},
    {"CutThousandths",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "При округлении диаметра провода: значение слишком велико. Проверьте среднюю длину витка и "
         "число витков."),
     {}},
    {"Ntubes",
     QT_TRANSLATE_NOOP(
         "otcalc::FaultMessage",
         "Количество ламп в плече должно быть от −32768 до 32767. Проверьте количество ламп в плече."),
     {}},
};

// The steps of the stage, the only calculation the empty form can start.
constexpr std::string_view kStageSteps[] = {"UaSwing", "Pac", "IaDC",  "IamA",  "Ra", "Raa",
                                            "Ri",      "Xi",  "IeAvg", "PeAvg", "Pa", "RoundTenths"};

// The fields that the input screen's load empties, in the order of its boxes
// on the screen.
const std::pair<const char*, float DesignRecord::*> kClearedFields[] = {
    {"Iam", &DesignRecord::Iam},     {"Ia0", &DesignRecord::Ia0}, {"IaPrime", &DesignRecord::IaPrime},
    {"I1", &DesignRecord::I1},       {"I2", &DesignRecord::I2},   {"Ua0", &DesignRecord::Ua0},
    {"Uamin", &DesignRecord::Uamin}, {"U1", &DesignRecord::U1},   {"U2", &DesignRecord::U2},
    {"PaMax", &DesignRecord::PaMax}, {"Fn", &DesignRecord::Fn},
};

// Nothing typed: every field the load empties still 0.
bool formIsEmpty(const DesignRecord& record)
{
    if (record.Ntubes != 0) return false;
    return std::all_of(std::begin(kClearedFields), std::end(kClearedFields),
                       [&record](const auto& field) { return record.*field.second == 0; });
}

QString emptyFormLine()
{
    QStringList symbols;
    for (const auto& [field, member] : kClearedFields) {
        symbols << fieldSymbol(field);
        if (std::string_view(field) == "U2") symbols << fieldSymbol("Ntubes");
    }
    return QCoreApplication::translate("otcalc::FaultMessage", "Не заполнены: %1.")
        .arg(symbols.join(QStringLiteral(", ")));
}

}  // namespace

QString faultPhrase(FaultKind kind)
{
    switch (kind) {
        case FaultKind::DivisionByZero:
            return QCoreApplication::translate("otcalc::FaultMessage", "Деление на ноль");
        case FaultKind::Overflow:
            return QCoreApplication::translate("otcalc::FaultMessage", "Переполнение");
        case FaultKind::InvalidOperation:
            break;
    }
    return QCoreApplication::translate("otcalc::FaultMessage", "Недопустимая операция");
}

QString faultDetail(const Fault& fault, const DesignRecord& record)
{
    const bool stage =
        std::find(std::begin(kStageSteps), std::end(kStageSteps), fault.where) != std::end(kStageSteps);
    if (stage && formIsEmpty(record)) return emptyFormLine();
    for (const StepHelp& step : kSteps) {
        if (fault.where != step.where) continue;
        for (const Cause& cause : step.causes) {
            if (cause.holds && cause.holds(record)) return tr(cause.line);
        }
        return tr(step.line);
    }
    return QCoreApplication::translate("otcalc::FaultMessage",
                                       "При расчёте %1. Проверьте введённые значения.")
        .arg(fieldSymbol(fault.where));
}

QString faultMessageText(const Fault& fault, const DesignRecord& record)
{
    return faultPhrase(fault.kind) + u'\n' + faultDetail(fault, record);
}

void showFaultMessage(QWidget* parent, const Fault& fault, const DesignRecord& record)
{
    const QString title = QCoreApplication::translate("otcalc::FaultMessage", "Ошибка вычисления");
    QMessageBox box(QMessageBox::Critical, title, faultMessageText(fault, record), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // A message box takes the width of its text; the title bar needs room
    // for the title besides its buttons.
    const int titleWidth = box.fontMetrics().horizontalAdvance(title) * 3 / 2 + 160;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

}  // namespace otcalc
