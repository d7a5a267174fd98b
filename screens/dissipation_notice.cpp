#include "dissipation_notice.h"

#include <QLabel>
#include <QPushButton>

#include "field_help.h"

namespace otcalc {

namespace {

QLabel* addLine(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(12);
    label->setFont(font);
    label->setGeometry(16, y, 525, 28);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& text, int x)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, 148, 121, 33);
    return button;
}

}  // namespace

DissipationNotice::DissipationNotice(QWidget* parent) : FormWindow(Placement::CentredOnScreen, parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("Ошибка !"));
    setFixedSize(557, 205);

    addLine(this, "Label1", tr("Мощность рассеяния на аноде Ра"), 20);
    dissipation_ = addLine(this, "Label2", QString(), 54);
    dissipation_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    addLine(this, "Label3", tr("Превышает допустимую"), 88);

    back_ = addButton(this, "Command1", tr("Назад"), 112);
    next_ = addButton(this, "Command2", tr("Дальше"), 324);
    setTabOrder(back_, next_);
    setOpeningFocus(back_);
    setEscapeButton(back_);
    setOwned();
    describeControls(this);
}

void DissipationNotice::setDissipationText(const QString& text)
{
    dissipation_->setText(text);
}

}  // namespace otcalc
