#include "field_help.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <iterator>

namespace otcalc {

namespace {

#define OTCALC_HELP(text) QT_TRANSLATE_NOOP("otcalc::FieldHelp", text)

// The catalogue. Meanings and units follow the design record; the sources of
// the typed values follow the marks on the input screen's picture.
constexpr FieldHelp kEntries[] = {
    // Typed on the input screen.
    {"Iam", OTCALC_HELP("Iam"), OTCALC_HELP("пиковый анодный ток одной лампы"), OTCALC_HELP("мА"),
     OTCALC_HELP("peak anode current of one valve"), OTCALC_HELP("mA"),
     OTCALC_HELP("Точка A, где нагрузочная прямая пересекает верхнюю характеристику: её ток.")},
    {"Ia0", OTCALC_HELP("Iao"), OTCALC_HELP("анодный ток покоя одной лампы"), OTCALC_HELP("мА"),
     OTCALC_HELP("quiescent anode current of one valve"), OTCALC_HELP("mA"),
     OTCALC_HELP("Ток покоя при выбранном смещении (короткая стрелка Iao).")},
    {"IaPrime", OTCALC_HELP("I'a"), OTCALC_HELP("анодный ток при половине напряжения возбуждения"),
     OTCALC_HELP("мА"), OTCALC_HELP("anode current at half the grid drive"), OTCALC_HELP("mA"),
     OTCALC_HELP("Точка, где нагрузочная прямая пересекает характеристику половины смещения: её ток.")},
    {"I1", OTCALC_HELP("I1"), OTCALC_HELP("анодный ток первой точки для внутреннего сопротивления"),
     OTCALC_HELP("мА"), OTCALC_HELP("anode current of the first point for the internal resistance"),
     OTCALC_HELP("mA"), OTCALC_HELP("Первая точка на характеристике половины смещения: её ток.")},
    {"I2", OTCALC_HELP("I2"), OTCALC_HELP("анодный ток второй точки для внутреннего сопротивления"),
     OTCALC_HELP("мА"), OTCALC_HELP("anode current of the second point for the internal resistance"),
     OTCALC_HELP("mA"), OTCALC_HELP("Вторая точка на характеристике половины смещения: её ток.")},
    {"Ie2", OTCALC_HELP("Iэ2"), OTCALC_HELP("ток экранной сетки, входит в среднее с весом 1"),
     OTCALC_HELP("мА"), OTCALC_HELP("screen-grid current, weight 1 in the mean"), OTCALC_HELP("mA"),
     OTCALC_HELP("По характеристикам тока экранной сетки.")},
    {"Ie1", OTCALC_HELP("Iэ1"), OTCALC_HELP("ток экранной сетки, входит в среднее с весом 2"),
     OTCALC_HELP("мА"), OTCALC_HELP("screen-grid current, weight 2 in the mean"), OTCALC_HELP("mA"),
     OTCALC_HELP("По характеристикам тока экранной сетки.")},
    {"Ua0", OTCALC_HELP("Uao"), OTCALC_HELP("напряжение на аноде в точке покоя"), OTCALC_HELP("В"),
     OTCALC_HELP("quiescent anode voltage"), OTCALC_HELP("V"),
     OTCALC_HELP("Точка B, где нагрузочная прямая пересекает ось напряжений.")},
    {"Uamin", OTCALC_HELP("Uaмин"),
     OTCALC_HELP("наименьшее (остаточное) напряжение на аноде на пике возбуждения"), OTCALC_HELP("В"),
     OTCALC_HELP("minimum (residual) anode voltage at the peak of the drive"), OTCALC_HELP("V"),
     OTCALC_HELP("Точка A: её напряжение.")},
    {"U1", OTCALC_HELP("U1"), OTCALC_HELP("анодное напряжение первой точки для внутреннего сопротивления"),
     OTCALC_HELP("В"), OTCALC_HELP("anode voltage of the first point for the internal resistance"),
     OTCALC_HELP("V"), OTCALC_HELP("Первая точка на характеристике половины смещения: её напряжение.")},
    {"U2", OTCALC_HELP("U2"), OTCALC_HELP("анодное напряжение второй точки для внутреннего сопротивления"),
     OTCALC_HELP("В"), OTCALC_HELP("anode voltage of the second point for the internal resistance"),
     OTCALC_HELP("V"), OTCALC_HELP("Вторая точка на характеристике половины смещения: её напряжение.")},
    {"Ue", OTCALC_HELP("Uэ"), OTCALC_HELP("напряжение на экранной сетке"), OTCALC_HELP("В"),
     OTCALC_HELP("screen-grid voltage"), OTCALC_HELP("V"), OTCALC_HELP("Из легенды характеристик.")},
    {"Ntubes", OTCALC_HELP("Nл"), OTCALC_HELP("количество ламп, включённых параллельно в одном плече"),
     OTCALC_HELP("шт."), OTCALC_HELP("valves in parallel per arm"), OTCALC_HELP("pcs"),
     OTCALC_HELP("Целое число; дробное округляется до ближайшего чётного.")},
    {"PaMax", OTCALC_HELP("Paдоп"), OTCALC_HELP("допустимая мощность рассеяния на аноде одной лампы"),
     OTCALC_HELP("Вт"), OTCALC_HELP("allowed anode dissipation of one valve"), OTCALC_HELP("W"),
     OTCALC_HELP("Из справочных данных лампы.")},
    {"Fn", OTCALC_HELP("Fнижн"), OTCALC_HELP("нижняя граничная частота"), OTCALC_HELP("Гц"),
     OTCALC_HELP("lowest frequency to be passed"), OTCALC_HELP("Hz"), OTCALC_HELP("Задаётся разработчиком.")},
    {"Db", OTCALC_HELP("Мн"), OTCALC_HELP("допустимое снижение усиления на нижней частоте"),
     OTCALC_HELP("дБ"), OTCALC_HELP("allowed drop of gain at the lowest frequency"), OTCALC_HELP("dB"),
     OTCALC_HELP("Задаётся разработчиком.")},
    {"Rn1", OTCALC_HELP("Rн1"), OTCALC_HELP("сопротивление нагрузки на отводе вторичной обмотки"),
     OTCALC_HELP("Ом"), OTCALC_HELP("load resistance of the first secondary tap"), OTCALC_HELP("ohm"),
     OTCALC_HELP("Сопротивление громкоговорителя.")},
    {"Rn2", OTCALC_HELP("Rн2"), OTCALC_HELP("сопротивление нагрузки на всей вторичной обмотке"),
     OTCALC_HELP("Ом"), OTCALC_HELP("load resistance of the whole secondary"), OTCALC_HELP("ohm"),
     OTCALC_HELP("Сопротивление громкоговорителя.")},

    // The stage.
    {"Pa", OTCALC_HELP("Pa"), OTCALC_HELP("мощность рассеяния на аноде одной лампы"), OTCALC_HELP("Вт"),
     OTCALC_HELP("anode dissipation of one valve"), OTCALC_HELP("W"),
     OTCALC_HELP("Рассчитывается по Iam, Uao и Uaмин; сравнивается с Paдоп.")},
    {"Ra", OTCALC_HELP("Ra"), OTCALC_HELP("сопротивление анодной нагрузки плеча"), OTCALC_HELP("Ом"),
     OTCALC_HELP("anode load of one arm"), OTCALC_HELP("ohm"), OTCALC_HELP("(Uao − Uaмин) ÷ Iam, на плечо.")},
    {"Ri", OTCALC_HELP("Ri"), OTCALC_HELP("внутреннее сопротивление плеча"), OTCALC_HELP("Ом"),
     OTCALC_HELP("internal resistance of one arm"), OTCALC_HELP("ohm"),
     OTCALC_HELP("(U2 − U1) ÷ (I2 − I1), делённое на число ламп в плече.")},
    {"PeAvg", OTCALC_HELP("Pэср"), OTCALC_HELP("средняя мощность рассеяния на экранной сетке"),
     OTCALC_HELP("Вт"), OTCALC_HELP("mean screen-grid dissipation"), OTCALC_HELP("W"),
     OTCALC_HELP("Uэ × (2 × Iэ1 + Iэ2) ÷ 6.")},

    // The transformer.
    {"Pout", OTCALC_HELP("Pвых"), OTCALC_HELP("выходная мощность"), OTCALC_HELP("Вт"),
     OTCALC_HELP("output power"), OTCALC_HELP("W"), OTCALC_HELP("К.П.Д. × колебательная мощность.")},
    {"Eta", OTCALC_HELP("К.П.Д."), OTCALC_HELP("коэффициент полезного действия выходного трансформатора"), "",
     OTCALC_HELP("efficiency of the output transformer"), "",
     OTCALC_HELP(
         "Из таблицы по мощности; можно исправить и нажать «Пересчитать». Десятичный разделитель — точка.")},
    {"Kh", OTCALC_HELP("Кн"), OTCALC_HELP("коэффициент нелинейных искажений"), OTCALC_HELP("%"),
     OTCALC_HELP("harmonic distortion"), OTCALC_HELP("%"), OTCALC_HELP("По Iam и I'a.")},
    {"Pcons", OTCALC_HELP("Pпотр"), OTCALC_HELP("мощность, потребляемая каскадом от анодного источника"),
     OTCALC_HELP("Вт"), OTCALC_HELP("anode supply power of the whole stage"), OTCALC_HELP("W"),
     OTCALC_HELP("По Uao и Iam.")},
    {"Ntrans1", OTCALC_HELP("Ntrans1"), OTCALC_HELP("коэффициент трансформации для нагрузки Rн1"), "",
     OTCALC_HELP("transformation ratio for the load Rn1"), "", OTCALC_HELP("√(Rн1 ÷ (К.П.Д. × Raa)).")},
    {"Ntrans2", OTCALC_HELP("Ntrans2"), OTCALC_HELP("коэффициент трансформации для нагрузки Rн2"), "",
     OTCALC_HELP("transformation ratio for the load Rn2"), "", OTCALC_HELP("√(Rн2 ÷ (К.П.Д. × Raa)).")},
    {"r1", OTCALC_HELP("r1"), OTCALC_HELP("сопротивление всей первичной обмотки"), OTCALC_HELP("Ом"),
     OTCALC_HELP("resistance of the whole primary"), OTCALC_HELP("ohm"), OTCALC_HELP("По К.П.Д. и Ra.")},
    {"r2a", OTCALC_HELP("r2"), OTCALC_HELP("сопротивление вторичной обмотки до отвода Rн1"),
     OTCALC_HELP("Ом"), OTCALC_HELP("resistance of the secondary up to the Rn1 tap"), OTCALC_HELP("ohm"),
     OTCALC_HELP("По К.П.Д. и Rн1.")},
    {"r2b", OTCALC_HELP("r2"), OTCALC_HELP("сопротивление всей вторичной обмотки"), OTCALC_HELP("Ом"),
     OTCALC_HELP("resistance of the whole secondary"), OTCALC_HELP("ohm"), OTCALC_HELP("По К.П.Д. и Rн2.")},
    {"Reg", OTCALC_HELP("Rэг"),
     OTCALC_HELP("сопротивление эквивалентного генератора со стороны первичной обмотки"), OTCALC_HELP("Ом"),
     OTCALC_HELP("resistance of the equivalent generator seen by the primary"), OTCALC_HELP("ohm"),
     OTCALC_HELP("По Ri, Ra и сопротивлению половины первичной обмотки.")},
    {"L1", OTCALC_HELP("L1"), OTCALC_HELP("требуемая индуктивность первичной обмотки"), OTCALC_HELP("Гн"),
     OTCALC_HELP("required inductance of the primary"), OTCALC_HELP("H"),
     OTCALC_HELP("По Rэг, Fнижн и допустимому снижению усиления.")},
    {"ScReq", OTCALC_HELP("Sтреб"), OTCALC_HELP("требуемое сечение сердечника"), OTCALC_HELP("см²"),
     OTCALC_HELP("required core cross-section"), OTCALC_HELP("cm²"), OTCALC_HELP("По Pвых и Fнижн.")},
    {"Bmax", OTCALC_HELP("Bm"), OTCALC_HELP("допустимая индукция в сердечнике"), OTCALC_HELP("Гс"),
     OTCALC_HELP("allowed induction in the core"), OTCALC_HELP("Gs"),
     OTCALC_HELP(
         "Из таблицы по мощности; можно исправить и нажать «Пересчитать». Десятичный разделитель — точка.")},

    // The chosen core.
    {"S", OTCALC_HELP("S"), OTCALC_HELP("сечение выбранного сердечника с учётом заполнения сталью"),
     OTCALC_HELP("см²"), OTCALC_HELP("cross-section of the chosen core, steel fill included"),
     OTCALC_HELP("cm²"),
     OTCALC_HELP("Из таблицы сердечников: «Активная площадь сечения». Десятичный разделитель — точка.")},
    {"Sw", OTCALC_HELP("Sок"), OTCALC_HELP("площадь окна выбранного сердечника"), OTCALC_HELP("см²"),
     OTCALC_HELP("window area of the chosen core"), OTCALC_HELP("cm²"),
     OTCALC_HELP("Из таблицы сердечников: «Площадь окна». Десятичный разделитель — точка.")},
    {"Lw", OTCALC_HELP("Lв"), OTCALC_HELP("средняя длина одного витка"), OTCALC_HELP("см"),
     OTCALC_HELP("mean length of one turn"), OTCALC_HELP("cm"),
     OTCALC_HELP("Из таблицы сердечников: «Средняя длина витка обмоток». Десятичный разделитель — точка.")},
    {"Kfill", OTCALC_HELP("Кзап"), OTCALC_HELP("коэффициент заполнения окна медью"), "",
     OTCALC_HELP("fill factor of the window with copper"), "", OTCALC_HELP("Обычно 0.25–0.35.")},

    // Core check and windings.
    {"E1", OTCALC_HELP("E1"), OTCALC_HELP("ЭДС всей первичной обмотки"), OTCALC_HELP("В"),
     OTCALC_HELP("EMF of the whole primary"), OTCALC_HELP("V"), OTCALC_HELP("По Rн1, Pвых, Ntrans1 и r2.")},
    {"Bcore", OTCALC_HELP("Bсерд"), OTCALC_HELP("индукция в выбранном сердечнике"), OTCALC_HELP("Гс"),
     OTCALC_HELP("induction in the chosen core"), OTCALC_HELP("Gs"),
     OTCALC_HELP("По данным сердечника и числу витков; не должна превышать Bm.")},
    {"W1half", OTCALC_HELP("W1/2"), OTCALC_HELP("число витков каждой половины первичной обмотки"),
     OTCALC_HELP("витков"), OTCALC_HELP("turns of each half of the primary"), OTCALC_HELP("turns"),
     OTCALC_HELP("Рассчитывается кнопкой «Дальше»; можно исправить и нажать нижнюю «Пересчитать».")},
    {"W2a", OTCALC_HELP("W2a"), OTCALC_HELP("число витков вторичной обмотки до отвода Rн1"),
     OTCALC_HELP("витков"), OTCALC_HELP("turns of the secondary up to the Rn1 tap"), OTCALC_HELP("turns"),
     OTCALC_HELP("Ntrans1 × число витков первичной обмотки.")},
    {"W2b", OTCALC_HELP("W2b"), OTCALC_HELP("число витков второй части вторичной обмотки"),
     OTCALC_HELP("витков"), OTCALC_HELP("turns of the second part of the secondary"), OTCALC_HELP("turns"),
     OTCALC_HELP("Ntrans2 × число витков первичной обмотки − W2a.")},
    {"D1", OTCALC_HELP("D1"), OTCALC_HELP("диаметр провода первичной обмотки"), OTCALC_HELP("мм"),
     OTCALC_HELP("wire diameter of the primary"), OTCALC_HELP("mm"),
     OTCALC_HELP("По r1, числу витков и Lв.")},
    {"D2a", OTCALC_HELP("D2a"), OTCALC_HELP("диаметр провода вторичной обмотки до отвода"), OTCALC_HELP("мм"),
     OTCALC_HELP("wire diameter of the secondary up to the tap"), OTCALC_HELP("mm"),
     OTCALC_HELP("По r2, числу витков и Lв.")},
    {"D2b", OTCALC_HELP("D2b"), OTCALC_HELP("диаметр провода второй части вторичной обмотки"),
     OTCALC_HELP("мм"), OTCALC_HELP("wire diameter of the second part of the secondary"), OTCALC_HELP("mm"),
     OTCALC_HELP("По r2, числу витков и Lв.")},
};

QString tr(const char* text)
{
    return QCoreApplication::translate("otcalc::FieldHelp", text);
}

// One control of a window and what it stands for: a record field, the
// captions whose texts name it (joined by a blank), and for a caption with
// several fields the second one.
struct ControlHelp {
    const char* control;
    const char* field;
    const char* caption = nullptr;
    const char* captionPrefix = nullptr;
    const char* otherField = nullptr;
};

constexpr ControlHelp kInputScreen[] = {
    {"Label1", "Iam"},
    {"Text1", "Iam", "Label1"},
    {"Label2", "Ia0"},
    {"Text2", "Ia0", "Label2"},
    {"Label3", "IaPrime"},
    {"Text3", "IaPrime", "Label3"},
    {"Label4", "I1"},
    {"Text4", "I1", "Label4"},
    {"Label5", "I2"},
    {"Text5", "I2", "Label5"},
    {"Label6", "Ie2"},
    {"Text17", "Ie2", "Label6"},
    {"Label7", "Ie1"},
    {"Text18", "Ie1", "Label7"},
    {"Label8", "Ua0"},
    {"Text7", "Ua0", "Label8"},
    {"Label9", "Uamin"},
    {"Text6", "Uamin", "Label9"},
    {"Label10", "U1"},
    {"Text8", "U1", "Label10"},
    {"Label11", "U2"},
    {"Text9", "U2", "Label11"},
    {"Label12", "Ue"},
    {"Text16", "Ue", "Label12"},
    {"Label13", "Ntubes"},
    {"Text10", "Ntubes", "Label13"},
    {"Label14", "PaMax"},
    {"Text11", "PaMax", "Label14"},
    {"Label15", "Rn1", nullptr, nullptr, "Rn2"},
    {"Label16", "Fn"},
    {"Text13", "Fn", "Label16"},
    {"Label17", "Db"},
    {"Text14", "Db", "Label17"},
    {"Label18", "Rn1"},
    {"Text12", "Rn1", "Label18", "Label15"},
    {"Label19", "Rn2"},
    {"Text15", "Rn2", "Label19", "Label15"},
};

constexpr ControlHelp kDissipationNotice[] = {
    {"Label1", "Pa"},
    {"Label2", "Pa", "Label1"},
    {"Label3", "Pa"},
};

constexpr ControlHelp kTransformerScreen[] = {
    {"Label1", "Pout"},
    {"Label2", "Pout", "Label1"},
    {"Label3", "Eta"},
    {"Text6", "Eta", "Label3"},
    {"Label5", "Ra"},
    {"Label6", "Ra", "Label5"},
    {"Label24", "Reg"},
    {"Label25", "Reg", "Label24"},
    {"Label7", "Pa"},
    {"Label8", "Pa", "Label7"},
    {"Label9", "Kh"},
    {"Label10", "Kh", "Label9"},
    {"Label16", "L1"},
    {"Label17", "L1", "Label16"},
    {"Label26", "Bmax"},
    {"Text7", "Bmax", "Label26"},
    {"Label11", "Pcons"},
    {"Label12", "Pcons", "Label11"},
    {"Label18", "ScReq"},
    {"Label19", "ScReq", "Label18"},
    {"Label13", "Ri"},
    {"Label14", "Ri", "Label13"},
    {"Label29", "PeAvg"},
    {"Label56", "PeAvg", "Label29"},
    {"Label23", "Ntrans1"},
    {"Label40", "Ntrans1", "Label23"},
    {"Label47", "Ntrans2"},
    {"Label48", "Ntrans2", "Label47"},
    {"Label41", "r1"},
    {"Label42", "r1", "Label41"},
    {"Label43", "r2a", nullptr, nullptr, "r2b"},
    {"Label44", "r2a", "Label43"},
    {"Label49", "r2b", "Label43"},
    {"Label20", "S"},
    {"Text1", "S", "Label20"},
    {"Label21", "Sw"},
    {"Text2", "Sw", "Label21"},
    {"Label55", "Kfill"},
    {"Text4", "Kfill", "Label55"},
    {"Label22", "Lw"},
    {"Text3", "Lw", "Label22"},
    {"Label45", "E1"},
    {"Label46", "E1", "Label45"},
    {"Label34", "Bcore"},
    {"Label35", "Bcore", "Label34"},
    {"Label28", "W1half"},
    {"Text5", "W1half", "Label28"},
    {"Label30", "W1half"},
    {"Label36", "D1"},
    {"Label37", "D1"},
    {"Label31", "W2a"},
    {"Label32", "W2a", "Label31"},
    {"Label33", "W2a"},
    {"Label38", "D2a"},
    {"Label39", "D2a"},
    {"Label50", "W2b"},
    {"Label51", "W2b"},
    {"Label52", "W2b"},
    {"Label53", "D2b"},
    {"Label54", "D2b"},
};

// The symbol and unit of a value with no caption of its own: "D1 (мм)".
QString symbolWithUnit(const FieldHelp& help)
{
    if (help.unit[0] == '\0') return tr(help.symbol);
    return QStringLiteral("%1 (%2)").arg(tr(help.symbol), tr(help.unit));
}

QString captionText(QWidget* window, const char* name)
{
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text().trimmed() : QString();
}

void describe(QWidget* window, std::span<const ControlHelp> controls)
{
    for (const ControlHelp& c : controls) {
        QWidget* widget = window->findChild<QWidget*>(QLatin1String(c.control));
        const FieldHelp* help = findFieldHelp(c.field);
        Q_ASSERT(widget && help);
        if (!widget || !help) continue;
        QString text = fieldHelpText(*help);
        if (c.otherField) {
            if (const FieldHelp* other = findFieldHelp(c.otherField)) text += u'\n' + fieldHelpText(*other);
        }
        widget->setToolTip(text);
        widget->setAccessibleDescription(text);

        QString name;
        auto* label = qobject_cast<QLabel*>(widget);
        if (c.caption) {
            name = captionText(window, c.caption);
            if (c.captionPrefix) name = captionText(window, c.captionPrefix) + u' ' + name;
        } else if (label && !label->text().trimmed().isEmpty() &&
                   label->objectName() != QLatin1String("Label50")) {
            name = label->text().trimmed();  // a caption names itself
        } else {
            name = symbolWithUnit(*help);
        }
        widget->setAccessibleName(name);
    }
}

}  // namespace

std::span<const FieldHelp> fieldHelpEntries()
{
    return kEntries;
}

const FieldHelp* findFieldHelp(std::string_view field)
{
    const auto it = std::find_if(std::begin(kEntries), std::end(kEntries),
                                 [field](const FieldHelp& help) { return field == help.field; });
    return it == std::end(kEntries) ? nullptr : &*it;
}

QString fieldSymbol(std::string_view field)
{
    if (const FieldHelp* help = findFieldHelp(field)) return tr(help->symbol);
    return QString::fromUtf8(field.data(), static_cast<qsizetype>(field.size()));
}

QString fieldHelpText(const FieldHelp& help)
{
    if (help.unit[0] == '\0')
        return QCoreApplication::translate("otcalc::FieldHelp", "%1 — %2 (%3)")
            .arg(tr(help.symbol), tr(help.meaning), tr(help.english));
    return QCoreApplication::translate("otcalc::FieldHelp", "%1 — %2, %3 (%4, %5)")
        .arg(tr(help.symbol), tr(help.meaning), tr(help.unit), tr(help.english), tr(help.englishUnit));
}

QString fieldSource(const FieldHelp& help)
{
    return tr(help.source);
}

void describeControls(QWidget* window)
{
    const QString name = window->objectName();
    if (name == QLatin1String("Form2"))
        describe(window, kInputScreen);
    else if (name == QLatin1String("Form3"))
        describe(window, kDissipationNotice);
    else if (name == QLatin1String("Form4"))
        describe(window, kTransformerScreen);
}

}  // namespace otcalc
