#pragma once

#include <QString>

class QLineEdit;

namespace otcalc {

// How a box's text becomes its value: a number, or the valve count (the
// number rounded to a whole count).
enum class ReadingRule { Number, Count };

// What a box says when the program did not read its whole text, blanks
// aside (a decimal comma, a letter, a second point, a trailing sign):
// «Прочитано: 12. Десятичный разделитель — точка», with the value that was
// taken written with a point. Empty when the text reads whole, empty text
// included.
QString misreadingNote(const QString& text, ReadingRule rule);

// Watches the box: at every change of its text it is marked while the text
// does not read whole - a dashed orange frame and a "≠" sign inside its right
// edge, with the note as tooltip - and unmarked as soon as it does. Nothing
// is corrected: the value stays what the reading gives.
void markMisreadings(QLineEdit* box, ReadingRule rule = ReadingRule::Number);

// Whether the box carries the mark now.
bool isMarkedMisread(const QLineEdit* box);

}  // namespace otcalc
