#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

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
