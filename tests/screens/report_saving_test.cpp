// "Сохранить" as the user meets it: the save dialog, its create question, the
// file on disk and the warning on a failure. Every modal window is answered
// by a ModalWatcher in strict mode, so an unasked-for window fails the test.

#include "screens/report_saving.h"

#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "engine/design_record.h"
#include "engine/fault.h"
#include "modal_watcher.h"
#include "screens/save_report_dialog.h"
#include "tests/report/report_fixture.h"

using otcalc::DesignRecord;
using otcalc::ModalEvent;
using otcalc::test::afterFirstPass;
using otcalc::test::FileSizeLimit;
using otcalc::test::readFile;

namespace {

// What stands in the way of the save besides the name itself.
enum class Obstacle { None, PlainFileAsFolder, ReadOnlyFile, ReadOnlyFolder };

QByteArray expectedReport()
{
    return readFile(QStringLiteral(OTCALC_REPORT_TEST_DATA "/first_pass_point.txt"));
}

const QByteArray kOldReport = QByteArray("an older report, longer than nothing\r\n").repeated(60);

QStringList kinds(const QList<ModalEvent>& events)
{
    QStringList names;
    for (const ModalEvent& event : events) names << ModalEvent::kindName(event.kind) + u' ' + event.answer;
    return names;
}

QString transcript(const QList<ModalEvent>& events)
{
    QStringList lines;
    for (const ModalEvent& event : events) lines << event.toScriptLine();
    return lines.join(u'\n');
}

}  // namespace

Q_DECLARE_METATYPE(Obstacle)

class ReportSavingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dialogListsTheTextFileType();

    void cancelDoesNothing();
    void newFileIsCreatedAfterTheQuestion_data();
    void newFileIsCreatedAfterTheQuestion();
    void noToTheQuestionKeepsTheDialogOpen_data();
    void noToTheQuestionKeepsTheDialogOpen();
    void existingFileIsReplacedWithoutAQuestion();

    void failureIsToldAndLeavesTheOldFile_data();
    void failureIsToldAndLeavesTheOldFile();
    void symlinkedReportIsReplacedThroughTheLink();

    void unansweredDialogIsCancelledAndFlagged();

private:
    QString pathOf(const QString& name) const { return QDir(dir_->path()).filePath(name); }
    QStringList filesInDir() const
    {
        return QDir(dir_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    void verifyNothingUnexpected() const
    {
        QVERIFY2(!watcher_->sawUnexpected(), qPrintable(transcript(watcher_->events())));
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<otcalc::ModalWatcher> watcher_;
};

void ReportSavingTest::initTestCase()
{
    // The file dialog keeps its history in the settings: not in the real ones.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!expectedReport().isEmpty());
}

void ReportSavingTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    watcher_ = std::make_unique<otcalc::ModalWatcher>();
    watcher_->setStrict(true);
    watcher_->start();
}

void ReportSavingTest::cleanup()
{
    watcher_->stop();
    watcher_.reset();
    dir_.reset();
}

void ReportSavingTest::dialogListsTheTextFileType()
{
    otcalc::SaveReportDialog dialog;
    const auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->count(), 1);
    // Listed with its leading blank, which Qt would trim.
    QCOMPARE(types->itemText(0), QStringLiteral(" Text Files (*.txt)"));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
}

void ReportSavingTest::cancelDoesNothing()
{
    watcher_->cancelFileDialog();
    QCOMPARE(otcalc::saveReport(nullptr, afterFirstPass(), QStringLiteral(".")), QString());

    QCOMPARE(kinds(watcher_->events()), QStringList{QStringLiteral("file cancel")});
    QCOMPARE(filesInDir(), QStringList{});
    verifyNothingUnexpected();
}

void ReportSavingTest::newFileIsCreatedAfterTheQuestion_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("with .txt") << QStringLiteral("report.txt");
    // No extension is added, and another one is not replaced.
    QTest::newRow("without an extension") << QStringLiteral("report");
    QTest::newRow("another extension") << QStringLiteral("report.dat");
    QTest::newRow("Cyrillic name with blanks") << QStringLiteral("отчёт 6П3С");
}

void ReportSavingTest::newFileIsCreatedAfterTheQuestion()
{
    QFETCH(QString, name);
    const QString path = pathOf(name);

    watcher_->answerFileDialog(path);
    watcher_->answerQuestion(true);
    QCOMPARE(otcalc::saveReport(nullptr, afterFirstPass(), QStringLiteral(".")), path);

    const QList<ModalEvent> events = watcher_->events();
    QCOMPARE(kinds(events), (QStringList{QStringLiteral("file accept"), QStringLiteral("question yes")}));
    QVERIFY2(events.at(1).text.contains(QDir::toNativeSeparators(path)), qPrintable(events.at(1).text));
    QCOMPARE(filesInDir(), QStringList{name});
    QCOMPARE(readFile(path), expectedReport());
    verifyNothingUnexpected();
}

void ReportSavingTest::noToTheQuestionKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("thenCreate");

    QTest::newRow("then cancel") << false;
    QTest::newRow("then yes") << true;
}

void ReportSavingTest::noToTheQuestionKeepsTheDialogOpen()
{
    QFETCH(bool, thenCreate);
    const QString path = pathOf(QStringLiteral("report.txt"));

    watcher_->answerFileDialog(path);
    watcher_->answerQuestion(false);
    if (thenCreate) {
        watcher_->answerFileDialog(path);
        watcher_->answerQuestion(true);
    } else {
        watcher_->cancelFileDialog();
    }
    otcalc::saveReport(nullptr, afterFirstPass(), QStringLiteral("."));

    // The same dialog is answered a second time: it stayed open after "no".
    QStringList expected{QStringLiteral("file accept"), QStringLiteral("question no")};
    if (thenCreate)
        expected << QStringLiteral("file accept") << QStringLiteral("question yes");
    else
        expected << QStringLiteral("file cancel");
    QCOMPARE(kinds(watcher_->events()), expected);
    if (thenCreate) {
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("report.txt")});
        QCOMPARE(readFile(path), expectedReport());
    } else {
        QCOMPARE(filesInDir(), QStringList{});
    }
    verifyNothingUnexpected();
}

void ReportSavingTest::existingFileIsReplacedWithoutAQuestion()
{
    const QString path = pathOf(QStringLiteral("report.txt"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOldReport);
    }

    watcher_->answerFileDialog(path);
    otcalc::saveReport(nullptr, afterFirstPass(), QStringLiteral("."));

    // A question here (create or overwrite) would be unexpected in strict mode.
    QCOMPARE(kinds(watcher_->events()), QStringList{QStringLiteral("file accept")});
    QCOMPARE(readFile(path), expectedReport());
    QCOMPARE(filesInDir(), QStringList{QStringLiteral("report.txt")});
    verifyNothingUnexpected();
}

void ReportSavingTest::failureIsToldAndLeavesTheOldFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");  // an older report is there
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<bool>("overflow");  // 2 × IaDC beyond the 32-bit range
    QTest::addColumn<Obstacle>("obstacle");

    const QString longName = QString(256, u'r');
    QTest::newRow("folder that does not exist")
        << QStringLiteral("missing/report.txt") << false << false << false << Obstacle::None;
    QTest::newRow("disk full over an older report")
        << QStringLiteral("report.txt") << true << true << false << Obstacle::None;
    QTest::newRow("disk full, new name")
        << QStringLiteral("report.txt") << false << true << false << Obstacle::None;
    QTest::newRow("overflow over an older report")
        << QStringLiteral("report.txt") << true << false << true << Obstacle::None;
    QTest::newRow("overflow, new name")
        << QStringLiteral("report.txt") << false << false << true << Obstacle::None;
    // Qt's dialog quietly keeps a name longer than the folder allows; the
    // save must still say why nothing was written.
    QTest::newRow("name of 256 characters") << longName << false << false << false << Obstacle::None;
    QTest::newRow("folder that is a regular file")
        << QStringLiteral("plain/report.txt") << false << false << false << Obstacle::PlainFileAsFolder;
    QTest::newRow("read-only older report")
        << QStringLiteral("report.txt") << true << false << false << Obstacle::ReadOnlyFile;
    QTest::newRow("read-only folder")
        << QStringLiteral("locked/report.txt") << false << false << false << Obstacle::ReadOnlyFolder;
}

void ReportSavingTest::failureIsToldAndLeavesTheOldFile()
{
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(bool, diskFull);
    QFETCH(bool, overflow);
    QFETCH(Obstacle, obstacle);
    const QString path = pathOf(name);

    const bool readOnly = obstacle == Obstacle::ReadOnlyFile || obstacle == Obstacle::ReadOnlyFolder;
    if (readOnly && ::geteuid() == 0)
        QSKIP("root writes through read-only permissions; the file-size and path cases stand in");
    if (existing) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOldReport);
    }
    if (obstacle == Obstacle::PlainFileAsFolder) {
        QFile plain(pathOf(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write(kOldReport);
    }
    const QString lockedFolder = pathOf(QStringLiteral("locked"));
    if (obstacle == Obstacle::ReadOnlyFolder) QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("locked")));
    const QFile::Permissions readOnlyPermissions = QFile::ReadOwner | QFile::ExeOwner;
    if (obstacle == Obstacle::ReadOnlyFile) QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
    if (obstacle == Obstacle::ReadOnlyFolder)
        QVERIFY(QFile::setPermissions(lockedFolder, readOnlyPermissions));
    const auto restore = qScopeGuard(
        [&] { QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QStringList before = filesInDir();
    DesignRecord record = afterFirstPass();
    if (overflow) record.IaDC = 3e38f;

    watcher_->answerFileDialog(path);
    if (!existing) watcher_->answerQuestion(true);
    QString saved;
    {
        std::optional<FileSizeLimit> limit;
        if (diskFull) limit.emplace(64);
        saved = otcalc::saveReport(nullptr, record, QStringLiteral("."));
    }

    QCOMPARE(saved, QString());
    const QList<ModalEvent> events = watcher_->events();
    QVERIFY2(!events.isEmpty(), "no dialog was shown");
    const ModalEvent told = events.last();
    QCOMPARE(told.kind, ModalEvent::Kind::Message);
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(path)), qPrintable(told.toScriptLine()));
    if (overflow) {
        QVERIFY2(told.text.contains(QStringLiteral("Переполнение")), qPrintable(told.toScriptLine()));
    }
    // The dialog, its question, the warning: one message for one failure.
    QCOMPARE(events.size(), existing ? 2 : 3);

    QCOMPARE(filesInDir(), before);
    if (existing) QCOMPARE(readFile(path), kOldReport);
    if (obstacle == Obstacle::PlainFileAsFolder)
        QCOMPARE(readFile(pathOf(QStringLiteral("plain"))), kOldReport);
    if (obstacle == Obstacle::ReadOnlyFolder)
        QCOMPARE(QDir(lockedFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{});
    verifyNothingUnexpected();
}

void ReportSavingTest::symlinkedReportIsReplacedThroughTheLink()
{
    // The link stays a link; the report it points to is replaced as a whole
    // (the new one is written beside the target and renamed over it).
    const QString target = pathOf(QStringLiteral("kept.txt"));
    const QString link = pathOf(QStringLiteral("report.txt"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(kOldReport);
    }
    QVERIFY(QFile::link(target, link));

    watcher_->answerFileDialog(link);
    QCOMPARE(otcalc::saveReport(nullptr, afterFirstPass(), QStringLiteral(".")), link);

    QCOMPARE(kinds(watcher_->events()), QStringList{QStringLiteral("file accept")});
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(readFile(target), expectedReport());
    QCOMPARE(filesInDir(), (QStringList{QStringLiteral("kept.txt"), QStringLiteral("report.txt")}));
    verifyNothingUnexpected();
}

void ReportSavingTest::unansweredDialogIsCancelledAndFlagged()
{
    // Nothing queued: the watcher must not leave the dialog hanging.
    otcalc::saveReport(nullptr, afterFirstPass(), QStringLiteral("."));

    const QList<ModalEvent> events = watcher_->takeEvents();
    QCOMPARE(kinds(events), QStringList{QStringLiteral("file cancel")});
    QVERIFY(events.first().unexpected);
    QCOMPARE(events.first().toScriptLine(), QStringLiteral("file cancel (unexpected)"));
    QCOMPARE(filesInDir(), QStringList{});
}

QTEST_MAIN(ReportSavingTest)
#include "report_saving_test.moc"
