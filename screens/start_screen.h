#pragma once

#include "form_window.h"

class QPushButton;

namespace otcalc {

class GridCharacteristicPicture;

// Form1, the start screen: the program's title and a hint on finding the grid
// bias from the grid characteristic, with "OK" to go on.
class StartScreen : public FormWindow {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }  // Press "OK"

private:
    GridCharacteristicPicture* picture_;
    QPushButton* ok_;
};

}  // namespace otcalc
