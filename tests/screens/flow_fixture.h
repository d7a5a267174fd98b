#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>
#include <utility>

#include "engine/design_record.h"
#include "modal_watcher.h"
#include "screens/screen_flow.h"

namespace otcalc::testing {

// The whole program on the offscreen platform: the record, the screen flow
// and a strict watcher that answers message windows and dialogs and records
// every one, so that an unexpected message fails the test instead of hanging.
class FlowFixture {
public:
    DesignRecord record;
    std::unique_ptr<ScreenFlow> flow;
    ModalWatcher watcher;
    std::unique_ptr<QSignalSpy> ended;

    FlowFixture()
    {
        flow = std::make_unique<ScreenFlow>(record);
        ended = std::make_unique<QSignalSpy>(flow.get(), &ScreenFlow::ended);
        watcher.setStrict(true);
        watcher.start();
        flow->start();
    }

    QWidget* window(const char* name) const { return flow->loadedWindow(QString::fromLatin1(name)); }
    bool visible(const char* name) const
    {
        QWidget* w = window(name);
        return w && w->isVisible();
    }
    QLineEdit* box(const char* windowName, const char* name) const
    {
        QWidget* w = window(windowName);
        return w ? w->findChild<QLineEdit*>(QString::fromLatin1(name)) : nullptr;
    }
    QString label(const char* windowName, const char* name) const
    {
        QWidget* w = window(windowName);
        QLabel* l = w ? w->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
        return l ? l->text() : QStringLiteral("<missing>");
    }
    QString text(const char* windowName, const char* name) const
    {
        QLineEdit* b = box(windowName, name);
        return b ? b->text() : QStringLiteral("<missing>");
    }

    // A mouse click on a button, as a user would.
    void click(const char* windowName, const char* button)
    {
        QWidget* w = window(windowName);
        QVERIFY2(w && w->isVisible(), windowName);
        auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Types the valve data of the tests' whole design into the input screen:
    // a beam tetrode at 250 V, one valve per arm, Iam 200 mA, 50 Hz with
    // 3 dB allowed; Pa comes out at 6.3 W against an allowed 12 W, and the
    // first pass gives ScReq = 17 W / 50 Hz × 15 = 5.1 cm².
    void typeWholeDesign()
    {
        static const std::pair<const char*, const char*> kDesign[] = {
            {"Text1", "200"}, {"Text2", "20"},   {"Text3", "110"}, {"Text4", "150"},
            {"Text5", "160"}, {"Text6", "50"},   {"Text7", "250"}, {"Text8", "100"},
            {"Text9", "200"}, {"Text10", "1"},   {"Text11", "12"}, {"Text13", "50"},
            {"Text14", "3"},  {"Text16", "250"}, {"Text17", "10"}, {"Text18", "5"},
        };
        for (const auto& [name, text] : kDesign) type("Form2", name, QString::fromLatin1(text));
    }

    // Replaces a box's text by typing: select all, delete, then one key per
    // character.
    void type(const char* windowName, const char* name, const QString& text)
    {
        QLineEdit* b = box(windowName, name);
        QVERIFY2(b, name);
        b->setFocus();
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }

    // The user's decimal separator applied to a number written with a point.
    static QString local(QString pointText)
    {
        return pointText.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
    }

    // Message windows seen since the last call, one script line each.
    QStringList takeMessages()
    {
        QStringList lines;
        for (const ModalEvent& e : watcher.takeEvents()) lines << e.toScriptLine();
        return lines;
    }
};

}  // namespace otcalc::testing
