#pragma once

#include <QIcon>

namespace otcalc {

// The application icon: a black line drawing on blue of an output
// transformer (primary and secondary on a core) with a loudspeaker on its
// secondary. Drawn afresh at every requested size, so it stays sharp.
QIcon appIcon();

}  // namespace otcalc
