#pragma once

#include <QFont>
#include <QLabel>
#include <array>

namespace otcalc {

// A label that remembers the heights its text takes at the widths it has
// been asked about, for word-wrapped texts that are laid out often.
//
// A layout asks each of its word-wrapped labels for its height at a width
// every time it is laid out again, and a page is laid out again whenever any
// of its labels gets a new text; Qt lays the whole text out anew for each
// question. On a page of long notes and many values, that was most of the
// cost of showing one calculation. The answers are Qt's own, kept while
// what they depend on (the text, the font, the margins, the alignment) stays
// the same, so the label looks and lays out exactly as a QLabel.
class MeasuredLabel : public QLabel {
public:
    explicit MeasuredLabel(const QString& text = QString(), QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // What QLabel's answer depends on beside the width.
    struct Key {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        bool wrap = false;
        Qt::TextFormat format = Qt::AutoText;
        bool operator==(const Key&) const = default;
    };
    Key currentKey() const;
    void forget() const;

    struct Answer {
        int width = -1;
        int height = 0;
    };
    mutable Key key_;
    mutable std::array<Answer, 4> answers_{};
    mutable std::size_t next_ = 0;
};

}  // namespace otcalc
