#include "screens/measured_label.h"

#include <QEvent>
#include <algorithm>

namespace otcalc {

MeasuredLabel::MeasuredLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

MeasuredLabel::Key MeasuredLabel::currentKey() const
{
    return {text(), font(), contentsMargins(), margin(), indent(), alignment(), wordWrap(), textFormat()};
}

void MeasuredLabel::forget() const
{
    answers_.fill(Answer{});
    next_ = 0;
}

int MeasuredLabel::heightForWidth(int width) const
{
    Key key = currentKey();
    if (key != key_) {
        key_ = std::move(key);
        forget();
    }
    const auto known =
        std::find_if(answers_.begin(), answers_.end(), [width](const Answer& a) { return a.width == width; });
    if (known != answers_.end()) return known->height;
    const int height = QLabel::heightForWidth(width);
    answers_[next_] = {width, height};
    next_ = (next_ + 1) % answers_.size();
    return height;
}

void MeasuredLabel::changeEvent(QEvent* event)
{
    // The style may measure the same font differently.
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
            forget();
            break;
        default:
            break;
    }
    QLabel::changeEvent(event);
}

}  // namespace otcalc
