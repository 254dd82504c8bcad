#include "controls/Refusals.h"

#include "platform/Desktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace tl58 {
namespace {

// Takes what is left of a click that is being delivered: the toolkit hands its press on to the control under the
// pointer only after the message that the press caused, which would open a list or press a button.
class RestOfClick : public QObject {
public:
    RestOfClick() {
        qApp->installEventFilter(this);
        // At the next turn of any event loop, the click has been delivered.
        QTimer::singleShot(0, this, [this] { delete this; });
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
    }
};

} // namespace

void ShowRefusal(Desktop& desktop, QWidget& field, const QString& message) {
    const bool movingOn = QApplication::focusWidget() != nullptr;
    const bool clicking = QApplication::mouseButtons() != Qt::NoButton;
    const QPointer<QWidget> shown = &field;
    desktop.ShowMessage(message);
    if (!movingOn || shown == nullptr || !field.isVisible() || !field.isEnabled())
        return;
    if (clicking)
        new RestOfClick;
    field.setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(&field))
        edit->selectAll();
}

} // namespace tl58
