// How a control tells the user that a value was refused, so that what is typed next goes back into it.
#pragma once

#include <QString>

class QWidget;

namespace tl58 {

class Desktop;

// Shows the message, then gives the keys back to `field`, all of its text selected, if they were leaving it for
// another control; the click that left it, if any, does nothing more. A command that took the keys away to store
// what was typed keeps them.
void ShowRefusal(Desktop& desktop, QWidget& field, const QString& message);

} // namespace tl58
