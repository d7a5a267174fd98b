// A label that keeps the heights it has measured must still answer as a
// QLabel would once anything its height depends on has changed: a stale
// answer would lay a page out with a cut or a gaping text.

#include "screens/measured_label.h"

#include <QApplication>
#include <QtTest>
#include <functional>
#include <memory>

using namespace otcalc;

namespace {

const QString kNote = QStringLiteral(
    "Сначала округляется вся вторичная W2, затем на ней ставится отвод W2a: округление частей порознь "
    "не прибавляет витка к W2. Ошибка Raa — отклонение сопротивления нагрузки от расчётного.");

struct Change {
    const char* name;
    std::function<void(QLabel&)> apply;
};

const Change kChanges[] = {
    {"a longer text", [](QLabel& l) { l.setText(kNote + u' ' + kNote); }},
    {"a shorter text", [](QLabel& l) { l.setText(QStringLiteral("Провод")); }},
    {"a larger font",
     [](QLabel& l) {
         QFont f = l.font();
         f.setPointSizeF(f.pointSizeF() * 1.6);
         l.setFont(f);
     }},
    {"a bold font",
     [](QLabel& l) {
         QFont f = l.font();
         f.setBold(true);
         l.setFont(f);
     }},
    {"a style sheet's font size", [](QLabel& l) { l.setStyleSheet(QStringLiteral("font-size: 23px")); }},
    {"a margin", [](QLabel& l) { l.setMargin(9); }},
    {"an indent", [](QLabel& l) { l.setIndent(70); }},
    {"contents margins", [](QLabel& l) { l.setContentsMargins(30, 7, 30, 11); }},
    {"word wrap off", [](QLabel& l) { l.setWordWrap(false); }},
    {"rich text", [](QLabel& l) { l.setText(QStringLiteral("<h1>Заголовок</h1><p>") + kNote + "</p>"); }},
};

}  // namespace

class MeasuredLabelTest : public QObject {
    Q_OBJECT

private slots:
    void answersAsAQLabelAfterEachChange_data();
    void answersAsAQLabelAfterEachChange();
};

void MeasuredLabelTest::answersAsAQLabelAfterEachChange_data()
{
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(std::size(kChanges)); ++i) QTest::newRow(kChanges[i].name) << i;
}

void MeasuredLabelTest::answersAsAQLabelAfterEachChange()
{
    QFETCH(int, change);
    const int widths[] = {90, 160, 420};
    QLabel plain(kNote);
    MeasuredLabel measured(kNote);
    for (QLabel* label : {&plain, static_cast<QLabel*>(&measured)}) {
        label->setWordWrap(true);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // as the window's values have
    }
    // Asked before the change, so that it has answers to keep.
    for (int width : widths) QCOMPARE(measured.heightForWidth(width), plain.heightForWidth(width));
    for (QLabel* label : {&plain, static_cast<QLabel*>(&measured)}) {
        kChanges[change].apply(*label);
        label->ensurePolished();  // as when the page is shown: a style sheet takes effect
    }
    for (int width : widths) QCOMPARE(measured.heightForWidth(width), plain.heightForWidth(width));
}

QTEST_MAIN(MeasuredLabelTest)
#include "measured_label_test.moc"
