#include "core_table_screen.h"

#include "pictures/core_table_picture.h"

#include <QPushButton>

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
    setEscapeButton(hide_);
    setOwned();
}

}  // namespace otcalc
