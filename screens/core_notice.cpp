#include "core_notice.h"

#include <QLabel>
#include <QPushButton>

namespace otcalc {

CoreNotice::CoreNotice(QWidget* parent) : FormWindow(Placement::WhereTheSystemPuts, parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("Внимание !"));
    setFixedSize(480, 163);

    sentence_ = new QLabel(this);
    sentence_->setObjectName(QStringLiteral("Label1"));
    QFont bold = sentence_->font();
    bold.setPointSizeF(12);
    bold.setBold(true);
    sentence_->setFont(bold);
    sentence_->setWordWrap(true);
    sentence_->setAlignment(Qt::AlignCenter);
    sentence_->setGeometry(8, 12, 464, 56);

    ok_ = new QPushButton(QStringLiteral("O'K"), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    QFont large = ok_->font();
    large.setPointSizeF(18);
    ok_->setFont(large);
    ok_->setGeometry(170, 86, 140, 52);
    setOpeningFocus(ok_);
    setEscapeButton(ok_);
    setOwned();
}

void CoreNotice::runLoadAction()
{
    sentence_->setText(tr("Выберите сердечник с большим сечением"));
}

}  // namespace otcalc
