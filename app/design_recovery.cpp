#include "design_recovery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <csignal>
#include <variant>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "app/unix_signals.h"
#include "report/design_file.h"
#include "screens/screen_flow.h"

namespace otcalc {

namespace {

const QString kDesignKey = QStringLiteral("recovery.design");
const QString kUnsavedKey = QStringLiteral("recovery.unsaved");

}  // namespace

DesignRecovery::DesignRecovery(ScreenFlow& flow, const QString& folder, QObject* parent)
    : QObject(parent), flow_(flow), folder_(folder), idle_(new QTimer(this))
{
    idle_->setSingleShot(true);
    idle_->setInterval(kIdleMs);
    connect(idle_, &QTimer::timeout, this, [this] { writeNow(); });
    connect(&flow_, &ScreenFlow::workChanged, this, &DesignRecovery::followWork);
    connect(&flow_, &ScreenFlow::startConfirmed, this, [this] {
        if (enabled_) offerLeftover();
    });
    connect(&flow_, &ScreenFlow::ended, this, [this] {
        idle_->stop();
        // The user ended the program, after the question whether to save.
        if (enabled_ && !keep_) removeOwnFile();
    });
}

DesignRecovery::~DesignRecovery() = default;

QString DesignRecovery::stateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is not a base directory at all: it is ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/otcalc"));
}

void DesignRecovery::setEnabled(bool enabled)
{
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) {
        idle_->stop();
        delete signals_;
        signals_ = nullptr;
        return;
    }
    // The slot (its lock file, which the system is asked to keep on the disk)
    // is claimed when there is something to keep or a leftover to look for,
    // not at every start, where it would hold up the first window.
    signals_ = new UnixSignalWatcher({SIGTERM, SIGHUP}, this);
    connect(signals_, &UnixSignalWatcher::received, this, [this] { keepAndEnd(); });
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { keepAndEnd(); });
#endif
    followWork();
}

void DesignRecovery::setIdleInterval(int ms)
{
    idle_->setInterval(ms);
}

QString DesignRecovery::slotPath(int slot, const char* suffix) const
{
    return QDir(folder_).filePath(QStringLiteral("recovery-%1%2").arg(slot).arg(QLatin1String(suffix)));
}

QString DesignRecovery::filePath() const
{
    return slot_ ? slotPath(slot_, ".otcalc") : QString();
}

bool DesignRecovery::claimSlot()
{
    if (slot_) return true;
    if (!QDir().mkpath(folder_)) return false;
    // A free slot without a file first, so that a leftover stays to be offered.
    for (const bool withFile : {false, true}) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (QFileInfo::exists(slotPath(slot, ".otcalc")) != withFile) continue;
            auto lock = std::make_unique<QLockFile>(slotPath(slot, ".lock"));
            // Only a lock whose program has gone is stale, however old.
            lock->setStaleLockTime(0);
            if (lock->tryLock(0)) {
                lock_ = std::move(lock);
                slot_ = slot;
                return true;
            }
        }
    }
    return false;
}

void DesignRecovery::followWork()
{
    if (!enabled_) return;
    if (flow_.hasUnsavedWork()) {
        idle_->start();
    } else {
        idle_->stop();
        removeOwnFile();
    }
}

bool DesignRecovery::writeNow()
{
    return write(true);
}

bool DesignRecovery::write(bool tell)
{
    if (!enabled_ || !flow_.hasUnsavedWork()) return true;
    const auto failed = [&](const QString& reason) {
        if (tell)
            tellFailure(reason);
        else
            qWarning("otcalc: the recovery file could not be written: %s", qPrintable(reason));
        return false;
    };
    if (!claimSlot())
        return failed(
            tr("В папке %1 нельзя создать файл восстановления.").arg(QDir::toNativeSeparators(folder_)));
    const QString path = filePath();
    const QString own = QFileInfo(flow_.designPath()).canonicalFilePath();
    if (!own.isEmpty() && own == QFileInfo(path).canonicalFilePath())
        return failed(tr("Файл восстановления совпадает с файлом проекта."));
    QString reason;
    std::optional<DesignFile> design = flow_.currentDesign(reason);
    if (!design) return failed(reason);
    if (!flow_.designPath().isEmpty()) design->setValue(kDesignKey, flow_.designPath());
    design->setValue(kUnsavedKey, QStringLiteral("1"));
    if (const std::optional<SaveError> error = saveDesignFile(path, *design)) return failed(error->reason);
    ownWritten_ = true;
    failureTold_ = false;
    emit written(path);
    return true;
}

void DesignRecovery::tellFailure(const QString& reason)
{
    if (failureTold_) return;
    failureTold_ = true;
    QMessageBox::warning(
        flow_.frontWindow(), tr("Файл восстановления"),
        tr("Не удалось записать файл восстановления\n%1\n%2")
            .arg(QDir::toNativeSeparators(filePath().isEmpty() ? folder_ : filePath()), reason));
}

void DesignRecovery::removeOwnFile()
{
    if (!ownWritten_) return;
    QFile::remove(filePath());
    ownWritten_ = false;
}

void DesignRecovery::keepAndEnd()
{
    if (flow_.hasEnded()) return;
    // No message now: nobody may be there to answer it.
    write(false);
    keep_ = true;
    flow_.endAtOnce();
}

std::optional<DesignRecovery::Leftover> DesignRecovery::newestLeftover()
{
    if (!claimSlot()) return std::nullopt;
    std::optional<Leftover> newest;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const QFileInfo info(slotPath(slot, ".otcalc"));
        if (!info.isFile() || (slot == slot_ && ownWritten_)) continue;
        if (slot != slot_) {
            QLockFile owner(slotPath(slot, ".lock"));
            owner.setStaleLockTime(0);
            if (!owner.tryLock(0)) continue;  // its program is running
        }
        if (!newest || info.lastModified() > newest->modified)
            newest = Leftover{slot, info.filePath(), info.lastModified()};
    }
    return newest;
}

void DesignRecovery::offerLeftover()
{
    const std::optional<Leftover> leftover = newestLeftover();
    if (!leftover) return;
    const auto loaded = loadDesignFile(leftover->path);
    if (const auto* error = std::get_if<DesignFileError>(&loaded)) {
        // Nothing this program can put back: said, and not offered again.
        QMessageBox::warning(flow_.frontWindow(), tr("Восстановление проекта"),
                             tr("Не удалось восстановить проект из файла\n%1\n%2")
                                 .arg(QDir::toNativeSeparators(leftover->path), error->message));
        forget(*leftover);
        return;
    }
    DesignFile design = std::get<LoadedDesign>(loaded).design;
    const QString designPath = design.value(kDesignKey).value_or(QString());
    design.entries.remove(kDesignKey);
    design.entries.remove(kUnsavedKey);

    QMessageBox box(QMessageBox::Question, tr("Восстановление проекта"),
                    tr("Восстановить несохранённый проект?"), QMessageBox::Yes | QMessageBox::No,
                    flow_.frontWindow());
    box.setObjectName(QStringLiteral("recoveryOffer"));
    box.button(QMessageBox::Yes)->setText(tr("Да"));
    box.button(QMessageBox::No)->setText(tr("Нет"));
    box.setDefaultButton(QMessageBox::Yes);
    const QString when = QLocale().toString(leftover->modified, QLocale::ShortFormat);
    box.setInformativeText(
        (designPath.isEmpty()
             ? tr("Новый проект, изменения на %1.").arg(when)
             : tr("Проект %1, изменения на %2.").arg(QDir::toNativeSeparators(designPath), when)) +
        u'\n' + tr("Файл восстановления: %1").arg(QDir::toNativeSeparators(leftover->path)));
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Yes)) {
        flow_.restoreDesign(design, designPath);
        // Kept by this program before the leftover goes.
        writeNow();
    }
    forget(*leftover);
}

void DesignRecovery::forget(const Leftover& leftover)
{
    if (leftover.slot == slot_ && ownWritten_) return;  // now this program's own file
    QFile::remove(leftover.path);
}

}  // namespace otcalc
