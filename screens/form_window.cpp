#include "form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace otcalc {

FormWindow::FormWindow(Placement placement, QWidget* parent)
    : QWidget(parent, Qt::Window), placement_(placement)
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

void FormWindow::setEscapeButton(QPushButton* button)
{
    escape_ = button;
}

void FormWindow::setOwned()
{
    setWindowFlag(Qt::Dialog);
    setWindowModality(Qt::NonModal);
}

QPoint FormWindow::openingPosition(const QSize& frame, const QRect& available, std::optional<QPoint> proposed)
{
    QPoint at = proposed.value_or(QPoint(available.x() + (available.width() - frame.width()) / 2,
                                         available.y() + (available.height() - frame.height()) / 2));
    // The right and bottom edges first, so that a frame too large for the
    // area ends with its top-left corner in it.
    at.setX(std::min(at.x(), available.x() + available.width() - frame.width()));
    at.setY(std::min(at.y(), available.y() + available.height() - frame.height()));
    at.setX(std::max(at.x(), available.x()));
    at.setY(std::max(at.y(), available.y()));
    return at;
}

QMargins FormWindow::likelyFrameMargins() const
{
    if (windowHandle() && !windowHandle()->frameMargins().isNull()) return windowHandle()->frameMargins();
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != this && other->isVisible() && other->windowHandle() &&
            !other->windowHandle()->frameMargins().isNull())
            return other->windowHandle()->frameMargins();
    }
    return {};
}

void FormWindow::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        if (QScreen* where = screen()) {
            const QMargins margins = likelyFrameMargins();
            const QSize frame = size().grownBy(margins);
            const QRect available = where->availableGeometry();
            const bool fits = frame.width() <= available.width() && frame.height() <= available.height();
            if (placement_ == Placement::CentredOnScreen || !fits) {
                const std::optional<QPoint> proposed = placement_ == Placement::CentredOnScreen
                                                           ? std::nullopt
                                                           : std::optional(available.topLeft());
                const QPoint corner = openingPosition(frame, available, proposed);
                setGeometry(QRect(corner + QPoint(margins.left(), margins.top()), size()));
            }
            // Once the window system has placed the frame, make sure it is in.
            QTimer::singleShot(0, this, &FormWindow::keepOnScreen);
        }
    }
    QWidget::showEvent(event);
    // A window shown again by the window system (restored from an icon, say)
    // keeps the focus where the user left it.
    if (!event->spontaneous() && openingFocus_) openingFocus_->setFocus(Qt::ActiveWindowFocusReason);
}

void FormWindow::keepOnScreen()
{
    QScreen* where = screen();
    if (!where || !isVisible()) return;
    const QRect frame = frameGeometry();
    const QRect available = where->availableGeometry();
    const QPoint corner = openingPosition(frame.size(), available, frame.topLeft());
    if (corner != frame.topLeft()) move(corner);  // a window's position is its frame's
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            // A box ignores Enter and passes it here: only a button answers.
            auto* button = qobject_cast<QPushButton*>(focusWidget());
            if (button && button->isEnabled() && button->isVisible() && isAncestorOf(button)) {
                button->click();
                return;
            }
        } else if (event->key() == Qt::Key_Escape && escape_ && escape_->isEnabled()) {
            escape_->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

}  // namespace otcalc
