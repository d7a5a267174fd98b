#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>

#include <functional>

class QFileDialog;
class QMessageBox;
class QTimer;
class QWidget;

namespace otcalc {

// TEXT in double quotes, with a backslash, a quote and a line feed written as
// \\, \" and \n: how script transcripts quote every text.
QString scriptQuoted(const QString& text);

// One modal window that a ModalWatcher met and answered.
struct ModalEvent {
    enum class Kind {
        Message,     // a message box with no Yes/No choice; answered "ok"
        Question,    // a message box with Yes and No; answered "yes" or "no"
        FileDialog,  // a file dialog; answered "accept" (with a path) or "cancel"
        Other,       // any other modal window; always unexpected, answered "close"
    };

    Kind kind = Kind::Other;
    QString title;
    QString text;    // the message or question; for a file dialog the path given
    QString answer;  // "ok", "yes", "no", "accept", "cancel" or "close"
    bool unexpected = false;

    // "message", "question", "file" or "other".
    static QString kindName(Kind kind);

    // One line for a script transcript:
    //   message "TITLE" "TEXT"
    //   question "TITLE" "TEXT" -> yes|no
    //   file "PATH"   or   file cancel
    //   other "TITLE"
    // Inside the quotes a backslash, a quote and a line feed are written as
    // \\, \" and \n. An unexpected event ends with " (unexpected)".
    QString toScriptLine() const;

    bool operator==(const ModalEvent&) const = default;
};

// Watches for modal windows and answers them the way a user would, so that
// code which runs a modal dialog (exec) can be driven from tests and scripts.
// While started it polls QApplication::activeModalWidget(); each new modal is
// recorded and answered:
//   - a message box is closed with its OK (or default) button;
//   - a Yes/No question takes the next queued answer, Yes when none is queued;
//   - a file dialog takes the next queued file answer: a path is typed into
//     its file name box and confirmed with its accept button, as a user would
//     (so whatever the dialog asks on confirming is met as a modal of its
//     own); a cancel rejects it. With nothing queued it is cancelled.
//   - any other modal window is closed.
// A dialog that stays open after its answer (a "no" to a create question) is
// answered again from the queues.
//
// Strict mode is for tests: a file dialog or a question with nothing queued
// for it, and any modal at all while expectNoModal() is set, is recorded as
// unexpected - and still answered as above, so nothing hangs.
//
// Answers are given through queued calls, never from inside the poll, so that
// a modal opened by an answer is seen by the next poll.
class ModalWatcher : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(const ModalEvent&)>;

    explicit ModalWatcher(QObject* parent = nullptr);
    ~ModalWatcher() override;

    void start(int intervalMs = 5);
    void stop();
    bool isRunning() const;

    // Answers, taken in order.
    void answerQuestion(bool yes);
    void answerFileDialog(const QString& path);
    void cancelFileDialog();
    void clearAnswers();
    int pendingQuestionAnswers() const { return static_cast<int>(questionAnswers_.size()); }
    int pendingFileAnswers() const { return static_cast<int>(fileAnswers_.size()); }

    void setStrict(bool strict) { strict_ = strict; }
    bool isStrict() const { return strict_; }
    // While set, every modal is unexpected.
    void expectNoModal(bool on = true) { expectNoModal_ = on; }

    // Called for every event as it happens, before the answer takes effect.
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    QList<ModalEvent> events() const { return events_; }
    QList<ModalEvent> takeEvents();
    QList<ModalEvent> unexpectedEvents() const;
    bool sawUnexpected() const;

signals:
    void modalHandled(const otcalc::ModalEvent& event);

private:
    struct FileAnswer {
        bool cancel = false;
        QString path;
    };

    void poll();
    void handleMessageBox(QMessageBox* box);
    void handleFileDialog(QFileDialog* dialog);
    void handleOther(QWidget* widget);
    void record(ModalEvent event);
    // Runs `action` on `widget` from the event loop; `widget` counts as being
    // answered until the action has returned.
    void later(QWidget* widget, std::function<void()> action);
    void release(const QWidget* widget);
    bool isBusy(QWidget* widget) const;

    QTimer* timer_;
    QQueue<bool> questionAnswers_;
    QQueue<FileAnswer> fileAnswers_;
    QList<QPointer<QWidget>> busy_;
    QList<ModalEvent> events_;
    Callback callback_;
    bool strict_ = false;
    bool expectNoModal_ = false;
};

}  // namespace otcalc
