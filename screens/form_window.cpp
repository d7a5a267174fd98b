#include "form_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>

namespace otcalc {

FormWindow::FormWindow(Placement placement, QWidget* parent) : QWidget(parent, Qt::Window), placement_(placement)
{
}

void FormWindow::attachMenuBar(QMenuBar* bar)
{
    Q_ASSERT(!clientArea_);
    const QSize client = size();
    QWidget* focused = focusWidget();

    // Moving a control to another parent in the same window keeps its place
    // in the window's focus chain, so the tab order stays as it was.
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("clientArea"));
    const QList<QWidget*> controls = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        if (control == area || control->isWindow())
            continue;
        const QRect geometry = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(area);
        control->setGeometry(geometry);
        control->setVisible(!hidden);
    }
    area->setGeometry(0, 0, client.width(), client.height());

    bar->setParent(this);
    const int barHeight = bar->sizeHint().height();
    bar->setGeometry(0, 0, client.width(), barHeight);
    area->move(0, barHeight);
    setFixedSize(client.width(), client.height() + barHeight);
    clientArea_ = area;

    if (focused)
        focused->setFocus();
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
