#include "core_table_screen.h"

#include "pictures/core_table_picture.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace otcalc {

CoreTableScreen::CoreTableScreen(QWidget* parent) : FormWindow(Placement::WhereTheSystemPuts, parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(tr("Таблица"));
    setFixedSize(561, 734);

    table_ = new CoreTablePicture(this);
    table_->setObjectName(QStringLiteral("Image1"));
    table_->setGeometry(16, 12, 529, 641);

    hide_ = new QPushButton(tr("Скрыть"), this);
    hide_->setObjectName(QStringLiteral("Command1"));
    hide_->setGeometry(215, 672, 131, 40);
    setOpeningFocus(hide_);

    // The keys of the pick work wherever the focus is in the window; Space
    // still presses the button.
    const auto key = [this](QKeyCombination combination, auto action) {
        connect(new QShortcut(QKeySequence(combination), this), &QShortcut::activated, table_, action);
    };
    key(QKeyCombination(Qt::Key_Up), [this] { table_->moveSelection(-1); });
    key(QKeyCombination(Qt::Key_Down), [this] { table_->moveSelection(+1); });
    key(QKeyCombination(Qt::Key_Return), [this] { table_->activateSelection(); });
    key(QKeyCombination(Qt::Key_Enter), [this] { table_->activateSelection(); });
}

}  // namespace otcalc
