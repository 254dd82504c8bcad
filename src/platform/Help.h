// The help file beside the program, and which of its topics belongs to a widget.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace tl58 {

class Desktop;

// A topic is the name of an anchor in the help file. A widget without one has that of its parent; a menu entry, which
// is an action, has only its own.
void SetHelpTopic(QObject& object, const QString& topic);
[[nodiscard]] QString HelpTopicOf(const QObject* object);

// Opens the help window of `owner` at the topic; an empty one is the contents.
void ShowHelp(Desktop& desktop, QWidget& owner, const QString& topic);

// Context help for a window: the caption's help button and a click on a control, or Shift+F1 on the focused one.
void EnableContextHelp(Desktop& desktop, QWidget& window);

} // namespace tl58
