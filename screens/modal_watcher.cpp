#include "modal_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>

namespace otcalc {

namespace {

QAbstractButton* acceptButtonOf(QFileDialog* dialog)
{
    const auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box)
        return nullptr;
    for (QAbstractButton* button : box->buttons()) {
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return button;
    }
    return nullptr;
}

}  // namespace

QString ModalEvent::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message");
    case Kind::Question:
        return QStringLiteral("question");
    case Kind::FileDialog:
        return QStringLiteral("file");
    case Kind::Other:
        break;
    }
    return QStringLiteral("other");
}

QString scriptQuoted(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar c : text) {
        if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'"')
            out += QStringLiteral("\\\"");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    out += u'"';
    return out;
}

QString ModalEvent::toScriptLine() const
{
    QString line = kindName(kind);
    switch (kind) {
    case Kind::Message:
        line += u' ' + scriptQuoted(title) + u' ' + scriptQuoted(text);
        break;
    case Kind::Question:
        line += u' ' + scriptQuoted(title) + u' ' + scriptQuoted(text) + QStringLiteral(" -> ") + answer;
        break;
    case Kind::FileDialog:
        line += answer == QLatin1String("cancel") ? QStringLiteral(" cancel") : u' ' + scriptQuoted(text);
        break;
    case Kind::Other:
        line += u' ' + scriptQuoted(title);
        break;
    }
    if (unexpected)
        line += QStringLiteral(" (unexpected)");
    return line;
}

ModalWatcher::ModalWatcher(QObject* parent) : QObject(parent), timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, &ModalWatcher::poll);
}

ModalWatcher::~ModalWatcher() = default;

void ModalWatcher::start(int intervalMs)
{
    timer_->start(intervalMs);
}

void ModalWatcher::stop()
{
    timer_->stop();
}

bool ModalWatcher::isRunning() const
{
    return timer_->isActive();
}

void ModalWatcher::answerQuestion(bool yes)
{
    questionAnswers_.enqueue(yes);
}

void ModalWatcher::answerFileDialog(const QString& path)
{
    fileAnswers_.enqueue(FileAnswer{false, path});
}

void ModalWatcher::cancelFileDialog()
{
    fileAnswers_.enqueue(FileAnswer{true, QString()});
}

void ModalWatcher::clearAnswers()
{
    questionAnswers_.clear();
    fileAnswers_.clear();
}

QList<ModalEvent> ModalWatcher::takeEvents()
{
    QList<ModalEvent> taken;
    taken.swap(events_);
    return taken;
}

QList<ModalEvent> ModalWatcher::unexpectedEvents() const
{
    QList<ModalEvent> found;
    for (const ModalEvent& event : events_) {
        if (event.unexpected)
            found.append(event);
    }
    return found;
}

bool ModalWatcher::sawUnexpected() const
{
    return !unexpectedEvents().isEmpty();
}

void ModalWatcher::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || isBusy(modal))
        return;
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        handleMessageBox(box);
    else if (auto* dialog = qobject_cast<QFileDialog*>(modal))
        handleFileDialog(dialog);
    else
        handleOther(modal);
}

void ModalWatcher::handleMessageBox(QMessageBox* box)
{
    ModalEvent event;
    event.title = box->windowTitle();
    event.text = box->text();
    event.unexpected = expectNoModal_;

    QAbstractButton* yes = box->button(QMessageBox::Yes);
    QAbstractButton* no = box->button(QMessageBox::No);
    QAbstractButton* press = nullptr;
    if (yes && no) {
        event.kind = ModalEvent::Kind::Question;
        bool answer = true;
        if (!questionAnswers_.isEmpty())
            answer = questionAnswers_.dequeue();
        else if (strict_)
            event.unexpected = true;
        event.answer = answer ? QStringLiteral("yes") : QStringLiteral("no");
        press = answer ? yes : no;
    } else {
        event.kind = ModalEvent::Kind::Message;
        event.answer = QStringLiteral("ok");
        press = box->button(QMessageBox::Ok);
        if (!press)
            press = box->defaultButton();
        if (!press)
            press = box->escapeButton();
        if (!press && !box->buttons().isEmpty())
            press = box->buttons().first();
    }
    record(event);

    QPointer<QAbstractButton> button(press);
    later(box, [box, button] {
        if (button)
            button->click();
        else
            box->close();
    });
}

void ModalWatcher::handleFileDialog(QFileDialog* dialog)
{
    ModalEvent event;
    event.kind = ModalEvent::Kind::FileDialog;
    event.title = dialog->windowTitle();
    event.unexpected = expectNoModal_;

    FileAnswer answer{true, QString()};
    if (!fileAnswers_.isEmpty())
        answer = fileAnswers_.dequeue();
    else if (strict_)
        event.unexpected = true;

    auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!answer.cancel && !nameEdit) {
        // A native dialog, or one without a name box: nothing to type into.
        event.unexpected = true;
        answer.cancel = true;
    }
    event.text = answer.path;
    event.answer = answer.cancel ? QStringLiteral("cancel") : QStringLiteral("accept");
    record(event);

    if (answer.cancel) {
        later(dialog, [dialog] { dialog->reject(); });
        return;
    }
    QPointer<QLineEdit> edit(nameEdit);
    const QString path = answer.path;
    later(dialog, [dialog, edit, path] {
        if (!edit)
            return;
        edit->setFocus();
        edit->setText(path);
        QAbstractButton* button = acceptButtonOf(dialog);
        if (button && button->isEnabled())
            button->click();
        else
            static_cast<QDialog*>(dialog)->accept();
    });
}

void ModalWatcher::handleOther(QWidget* widget)
{
    ModalEvent event;
    event.kind = ModalEvent::Kind::Other;
    event.title = widget->windowTitle();
    event.answer = QStringLiteral("close");
    event.unexpected = true;
    record(event);

    later(widget, [widget] {
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->reject();
        else
            widget->close();
    });
}

void ModalWatcher::record(ModalEvent event)
{
    events_.append(event);
    if (callback_)
        callback_(event);
    emit modalHandled(event);
}

void ModalWatcher::later(QWidget* widget, std::function<void()> action)
{
    busy_.append(QPointer<QWidget>(widget));
    QPointer<ModalWatcher> self(this);
    QMetaObject::invokeMethod(
        widget,
        [self, widget, action = std::move(action)] {
            action();
            // The answer may have run a nested modal of its own (a question on
            // confirming a name); only now may the widget be answered again.
            if (self)
                self->release(widget);
        },
        Qt::QueuedConnection);
}

void ModalWatcher::release(const QWidget* widget)
{
    busy_.removeIf([widget](const QPointer<QWidget>& busy) { return busy.isNull() || busy.data() == widget; });
}

bool ModalWatcher::isBusy(QWidget* widget) const
{
    for (const QPointer<QWidget>& busy : busy_) {
        if (busy == widget)
            return true;
    }
    return false;
}

}  // namespace otcalc
