#pragma once

#include <QWidget>

class QMenuBar;

namespace otcalc {

// What the program's windows have in common: each is a top-level window that
// the screen flow shows and hides. Its close box does not close it but asks
// the flow to (closeRequested), and every showing the program makes gives the
// focus to the window's opening control.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    enum class Placement {
        CentredOnScreen,     // centred on its screen at the first showing, then left where it is
        WhereTheSystemPuts,  // left where the window system places it
    };

    FormWindow(Placement placement, QWidget* parent);

    // Puts `bar` above the client area, outside it: the controls move into a
    // child widget "clientArea" of the window's present fixed size, at the
    // same places, and the window grows by the bar's height. Controls keep
    // their names, geometry (relative to the client area), fonts and tab
    // order. Called once, after the window has its controls.
    void attachMenuBar(QMenuBar* bar);
    // The widget that holds the controls: the window itself until a menu bar
    // is attached.
    QWidget* clientArea() const { return clientArea_ ? clientArea_ : const_cast<FormWindow*>(this); }

signals:
    // The close box was used; the window itself stays as it is.
    void closeRequested();

protected:
    // The control that has the focus whenever the program shows the window.
    void setOpeningFocus(QWidget* control);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Placement placement_;
    QWidget* openingFocus_ = nullptr;
    QWidget* clientArea_ = nullptr;
    bool placed_ = false;
};

}  // namespace otcalc
