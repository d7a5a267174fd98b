#pragma once

#include "engine/calc_context.h"
#include "engine/design_record.h"
#include "engine/design_view.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace otcalc {

class StartScreen;
class InputScreen;
class DissipationNotice;
class TransformerScreen;
class CoreNotice;
class CoreTableScreen;

// The six windows and how the user moves between them. A window is either
// not loaded, loaded and hidden, or loaded and visible; showing a window that
// is not loaded creates it and runs its load action first. All windows are
// modeless. The flow is also the calculations' view of the windows: it hands
// each entry and display to the window that has it and carries out the
// window changes the calculations ask for.
//
// An arithmetic fault shows a message and ends the event that raised it; the
// program goes on with its windows and the design record as they are.
class ScreenFlow : public QObject, public DesignView {
    Q_OBJECT
public:
    explicit ScreenFlow(DesignRecord& record, QObject* parent = nullptr);
    ~ScreenFlow() override;

    // Shows the start screen.
    void start();

    // The loaded window of that name (Form1 … Form6), or null.
    QWidget* loadedWindow(const QString& name) const;
    static QStringList windowNames();
    // The visible window in front of the others, or null.
    QWidget* frontWindow() const;
    bool hasEnded() const { return ended_; }

    // DesignView.
    std::string text(Entry entry) override;
    void setText(Entry entry, std::string_view text) override;
    void setText(Display display, std::string_view text) override;
    void showCorePrompt() override;
    void showDissipationNotice(std::string_view dissipationText) override;
    Outcome moveToTransformerScreen() override;
    void showCoreNoticeAndHideTransformerScreen() override;

signals:
    // The application has ended: every window is gone.
    void ended();
    // A file has been written completely, under this full path.
    void saved(const QString& path);

private:
    // The four window operations.
    void showStartScreen();
    void showInputScreen();
    void showDissipationNoticeWindow();
    Outcome showTransformerScreen();
    void showCoreNotice();
    void showCoreTable();
    void bringUp(QWidget* window);
    void toFront(QWidget* window);
    void unloadInputScreen();
    void end();

    // Creates the transformer screen if needed and runs the first pass when
    // it is loaded now or when the stage has fresh results for it. A faulted
    // load leaves the screen not loaded.
    Outcome prepareTransformerScreen();

    // The box of an entry in whichever loaded window has it.
    QLineEdit* entryBox(Entry entry) const;

    // Shows the fault, if any, over `window`.
    void report(const Outcome& outcome, QWidget* window);

    // Event handlers.
    void onStartOk();
    void onCalculate();
    void onNoticeBack();
    void onNoticeNext();
    void onInputClosed();
    void onCoreNoticeOk();
    void onHideTable();

    DesignRecord& record_;
    CalcContext context_;
    QString separator_;
    bool ended_ = false;
    // The stage has produced results that the first pass has not yet seen.
    bool freshStageResults_ = false;

    // Windows from back to front, as they were last brought up or activated.
    QList<QPointer<QWidget>> stacking_;

    QPointer<StartScreen> start_;
    QPointer<InputScreen> input_;
    QPointer<DissipationNotice> dissipation_;
    QPointer<TransformerScreen> transformer_;
    QPointer<CoreNotice> coreNotice_;
    QPointer<CoreTableScreen> coreTable_;
};

}  // namespace otcalc
