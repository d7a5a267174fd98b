// The recovery file within one program: nothing on the disk at the start,
// written after the idle time while work is unsaved, gone once the work is
// saved, and a folder it cannot be written into told once, not at every idle
// moment.
#include "app/design_recovery.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "flow_fixture.h"
#include "report/design_file.h"

using otcalc::DesignRecovery;
using otcalc::testing::FlowFixture;

class DesignRecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void writtenWhileUnsavedAndGoneOnceSaved()
    {
        QTemporaryDir dir;
        FlowFixture f;
        DesignRecovery recovery(*f.flow, dir.filePath("state"));
        recovery.setIdleInterval(50);
        recovery.setEnabled(true);
        // Nothing on the disk before there is something to keep or to look
        // for: a lock file (flushed to the disk) would hold up the first window.
        QVERIFY(!QFileInfo::exists(dir.filePath("state")));
        QSignalSpy written(&recovery, &DesignRecovery::written);
        f.click("Form1", "Press");
        f.type("Form2", "Text1", QStringLiteral("230"));
        QVERIFY(written.wait());
        const QString path = recovery.filePath();
        QCOMPARE(written.takeFirst().value(0).toString(), path);
        const auto loaded = otcalc::loadDesignFile(path);
        const otcalc::DesignFile& design = std::get<otcalc::LoadedDesign>(loaded).design;
        QCOMPARE(design.text(otcalc::Input::Iam), QStringLiteral("230"));
        QCOMPARE(design.value(QStringLiteral("recovery.unsaved")), QStringLiteral("1"));
        QCOMPARE(design.value(QStringLiteral("recovery.design")), std::nullopt);

        QVERIFY(f.flow->saveDesign(dir.filePath("mine.otcalc")));
        QVERIFY(!QFile::exists(path));
        QVERIFY2(!QTest::qWaitFor([&] { return written.count() > 0; }, 200), "nothing unsaved to keep");
        QVERIFY(f.takeMessages().isEmpty());
    }

    void aFolderThatCannotTakeItIsToldOnce()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("state"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        blocker.close();
        FlowFixture f;
        DesignRecovery recovery(*f.flow, dir.filePath("state/otcalc"));
        recovery.setIdleInterval(20);
        recovery.setEnabled(true);
        f.click("Form1", "Press");
        for (const char* text : {"1", "2", "3"}) {
            f.type("Form2", "Text1", QString::fromLatin1(text));
            QTest::qWait(100);
        }
        const QStringList messages = f.takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(u"message \"Файл восстановления\" \"Не удалось записать файл "
                                        u"восстановления\\n"),
                 qPrintable(messages[0]));
    }
};

QTEST_MAIN(DesignRecoveryTest)
#include "design_recovery_test.moc"
