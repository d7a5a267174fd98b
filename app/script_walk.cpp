#include "script_walk.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "app/modal_answerer.h"
#include "engine/design_record.h"
#include "engine/numeric_rules.h"
#include "screens/screen_flow.h"

namespace otcalc {

namespace {

// The boxes whose text the record follows as it is typed.
struct BoundBox {
    const char* window;
    const char* box;
    float DesignRecord::*field;  // null: the valve count
};

constexpr BoundBox kBoundBoxes[] = {
    {"Form2", "Text1", &DesignRecord::Iam},     {"Form2", "Text2", &DesignRecord::Ia0},
    {"Form2", "Text3", &DesignRecord::IaPrime}, {"Form2", "Text4", &DesignRecord::I1},
    {"Form2", "Text5", &DesignRecord::I2},      {"Form2", "Text6", &DesignRecord::Uamin},
    {"Form2", "Text7", &DesignRecord::Ua0},     {"Form2", "Text8", &DesignRecord::U1},
    {"Form2", "Text9", &DesignRecord::U2},      {"Form2", "Text10", nullptr},
    {"Form2", "Text11", &DesignRecord::PaMax},  {"Form2", "Text13", &DesignRecord::Fn},
    {"Form2", "Text14", &DesignRecord::Db},     {"Form4", "Text1", &DesignRecord::S},
    {"Form4", "Text2", &DesignRecord::Sw},      {"Form4", "Text3", &DesignRecord::Lw},
};

const BoundBox* boundBoxOf(const QLineEdit* box)
{
    const QWidget* window = box->window();
    for (const BoundBox& bound : kBoundBoxes) {
        if (window->objectName() == QLatin1String(bound.window) &&
            box->objectName() == QLatin1String(bound.box))
            return &bound;
    }
    return nullptr;
}

bool sameFloat(float a, float b)
{
    // The same bits: a NaN equals itself, -0 differs from +0.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Pieces that typed texts are made of.
constexpr const char* kPieces[] = {
    "0",  "1", "7",  "25",   "250",  "0.3",   "12.5",  "-",     "+",     ".",    ",",
    "e",  "E", "E-", "e+3",  "1e39", "-1e39", "99999", "32767", "32768", "Ж",    "ё",
    "ab", " ", "\t", "&H1F", "1,5",  "2.e1",  "5.E-1", ".5",    "5.",    "0,85",
};

template <typename T>
const T& pick(const QList<T>& items, std::mt19937& random)
{
    return items.at(static_cast<qsizetype>(random() % static_cast<unsigned>(items.size())));
}

QString randomText(std::mt19937& random)
{
    QString text;
    if (random() % 20 == 0) {
        // A very long number.
        text = QString(static_cast<qsizetype>(50 + random() % 400), u'9');
        if (random() % 2)
            text.insert(static_cast<qsizetype>(random() % static_cast<unsigned>(text.size())), u'.');
        return text;
    }
    const unsigned pieces = 1 + random() % 4;
    for (unsigned i = 0; i < pieces; ++i) {
        QString piece = QString::fromUtf8(kPieces[random() % std::size(kPieces)]);
        if (piece == QLatin1String("\t"))
            piece = QStringLiteral(" ");  // a tab cannot be typed; it is a blank here
        text += piece;
    }
    return text;
}

QString randomSaveAnswer(std::mt19937& random)
{
    switch (random() % 6) {
        case 0:
            return QStringLiteral("cancel");
        case 1:
            return scriptQuoted(QStringLiteral("missing-folder/report.txt"));
        case 2:
            return scriptQuoted(QString(256, u'n'));
        case 3:
            return scriptQuoted(QStringLiteral("walk-report-1.txt/under-a-file.txt"));
        default:
            return scriptQuoted(QStringLiteral("walk-report-%1.txt").arg(1 + random() % 3));
    }
}

}  // namespace

FaultMessageCounter::FaultMessageCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FaultMessageCounter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        const auto* box = qobject_cast<QMessageBox*>(watched);
        if (box &&
            box->windowTitle() == QCoreApplication::translate("otcalc::FaultMessage", "Ошибка вычисления"))
            ++count_;
    }
    return QObject::eventFilter(watched, event);
}

std::optional<QString> checkInvariants(const ScreenFlow& flow, const DesignRecord& record,
                                       const QList<QPointer<QLineEdit>>& editedBoxes)
{
    if (flow.hasEnded()) return std::nullopt;
    bool anyVisible = false;
    for (const QString& name : ScreenFlow::windowNames()) {
        const QWidget* window = flow.loadedWindow(name);
        anyVisible = anyVisible || (window && window->isVisible());
    }
    if (!anyVisible) return QStringLiteral("no window is visible and the program has not ended");

    for (const QPointer<QLineEdit>& box : editedBoxes) {
        if (!box) continue;  // its window was unloaded
        const BoundBox* bound = boundBoxOf(box);
        if (!bound) continue;
        const std::string text = box->text().toStdString();
        const QString where = box->window()->objectName() + u'.' + box->objectName();
        if (!bound->field) {
            std::int16_t count = record.Ntubes;
            if (!ParseCount(text, count) && count != record.Ntubes)
                return QStringLiteral("%1 reads %2 but the record holds %3")
                    .arg(where)
                    .arg(count)
                    .arg(record.Ntubes);
            continue;
        }
        float expected = 0.0f;
        StoreParsed(expected, text);
        if (!sameFloat(expected, record.*bound->field))
            return QStringLiteral("%1 reads %2 but the record holds %3")
                .arg(where)
                .arg(static_cast<double>(expected))
                .arg(static_cast<double>(record.*bound->field));
    }
    return std::nullopt;
}

QStringList randomCommands(const ScreenFlow& flow, std::mt19937& random)
{
    const QString first = randomCommand(flow, random);
    if (first != QLatin1String("paste Form2.design")) return {first};
    // A sensible whole input now and then, so that the walk gets past the
    // stage to the transformer screen and its saves: a beam tetrode at 250 V.
    static const char* const kDesign[][2] = {
        {"Text1", "200"}, {"Text2", "20"},  {"Text3", "110"}, {"Text4", "150"},  {"Text5", "160"},
        {"Text6", "50"},  {"Text7", "250"}, {"Text8", "100"}, {"Text9", "200"},  {"Text10", "1"},
        {"Text11", "12"}, {"Text13", "50"}, {"Text14", "3"},  {"Text16", "250"}, {"Text17", "10"},
        {"Text18", "5"},  {"Text12", "8"},  {"Text15", "16"},
    };
    QStringList lines;
    for (const auto& [box, text] : kDesign)
        lines << QStringLiteral("paste Form2.%1 \"%2\"").arg(QLatin1String(box), QLatin1String(text));
    lines << QStringLiteral("click Form2.Command1");
    return lines;
}

QString randomCommand(const ScreenFlow& flow, std::mt19937& random)
{
    QList<QWidget*> windows;
    for (const QString& name : ScreenFlow::windowNames()) {
        QWidget* window = flow.loadedWindow(name);
        if (window && window->isVisible()) windows << window;
    }
    if (windows.isEmpty()) return QStringLiteral("dump");
    QWidget* window = pick(windows, random);
    const QString name = window->objectName();

    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (box->isVisible() && box->objectName().startsWith(QLatin1String("Text"))) boxes << box;
    }
    QList<QPushButton*> buttons;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->isVisible() && !button->objectName().isEmpty()) buttons << button;
    }

    const auto roll = static_cast<unsigned>(random() % 100);
    if (roll < 1) return QStringLiteral("close %1").arg(name);
    if (name == QLatin1String("Form2") && roll < 4) return QStringLiteral("paste Form2.design");
    if (roll < 8) return QStringLiteral("save-as %1").arg(randomSaveAnswer(random));
    if (!boxes.isEmpty() && roll < 70) {
        const QString target = name + u'.' + pick(boxes, random)->objectName();
        if (roll < 60) return QStringLiteral("type %1 %2").arg(target, scriptQuoted(randomText(random)));
        if (roll < 65) return QStringLiteral("erase %1").arg(target);
        return QStringLiteral("paste %1 %2").arg(target, scriptQuoted(randomText(random)));
    }
    if (!buttons.isEmpty()) {
        const QPushButton* button = pick(buttons, random);
        // "Выход" ends the walk: taken less often than the other buttons.
        if (name == QLatin1String("Form4") && button->objectName() == QLatin1String("Command2"))
            button = pick(buttons, random);
        return QStringLiteral("click %1.%2").arg(name, button->objectName());
    }
    return QStringLiteral("dump");
}

}  // namespace otcalc
