#include "form_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

namespace otcalc {

FormWindow::FormWindow(Placement placement, QWidget* parent) : QWidget(parent, Qt::Window), placement_(placement)
{
}

void FormWindow::setOpeningFocus(QWidget* control)
{
    openingFocus_ = control;
}

void FormWindow::showEvent(QShowEvent* event)
{
    if (placement_ == Placement::CentredOnScreen && !placed_) {
        placed_ = true;
        if (QScreen* where = screen())
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), where->availableGeometry()));
    }
    QWidget::showEvent(event);
    // A window shown again by the window system (restored from an icon, say)
    // keeps the focus where the user left it.
    if (!event->spontaneous() && openingFocus_)
        openingFocus_->setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

}  // namespace otcalc
