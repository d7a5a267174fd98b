#include "core_table_screen.h"

#include "pictures/core_table_picture.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>

namespace otcalc {

CoreTableScreen::CoreTableScreen(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Таблица"));
    setFixedSize(561, 734);

    table_ = new CoreTablePicture(this);
    table_->setObjectName(QStringLiteral("Image1"));
    table_->setGeometry(16, 12, 529, 641);

    hide_ = new QPushButton(QStringLiteral("Скрыть"), this);
    hide_->setObjectName(QStringLiteral("Command1"));
    hide_->setGeometry(215, 672, 131, 40);
}

void CoreTableScreen::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        hide_->setFocus(Qt::ActiveWindowFocusReason);
}

void CoreTableScreen::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit closeRequested();
}

}  // namespace otcalc
