#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <random>

class QLineEdit;

namespace otcalc {

class ScreenFlow;
struct DesignRecord;

// What must hold after every command, whatever the user did: the program has
// ended or shows a window, and every bound field of a box the user has
// changed equals the reading of the box's text. The reason when it does not.
std::optional<QString> checkInvariants(const ScreenFlow& flow, const DesignRecord& record,
                                       const QList<QPointer<QLineEdit>>& editedBoxes);

// Counts the arithmetic-fault message windows as they are shown, seen from
// outside the program's own code (an application-wide event filter), so that
// a walk can check that every fault gave exactly one message.
class FaultMessageCounter : public QObject {
public:
    FaultMessageCounter();
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int count_ = 0;
};

// A random script command for the windows as they are now: keys of numbers,
// signs, separators, exponents, letters, Cyrillic and blanks into a visible
// box, erasing and pasting, clicks on visible buttons, close boxes, and
// answers for the save dialog into good and failing targets. Drawn from
// `random` alone, so that a seed replays the same walk.
QString randomCommand(const ScreenFlow& flow, std::mt19937& random);

// randomCommand, where now and then a whole sensible input of the stage and
// its calculation take the place of a single command.
QStringList randomCommands(const ScreenFlow& flow, std::mt19937& random);

}  // namespace otcalc
