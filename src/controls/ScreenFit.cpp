#include "controls/ScreenFit.h"

#include "controls/FocusScrollArea.h"
#include "platform/ScreenRoom.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyle>

namespace tl58 {
namespace {

// Asks for room to show its contents whole, where a plain scroll area stops at a part of the screen.
class ScrollingContents : public FocusScrollArea {
public:
    explicit ScrollingContents(QWidget* contents) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        setWidget(contents);
    }

    QSize sizeHint() const override { return widget()->sizeHint().expandedTo(widget()->minimumSize()); }
};

// Sizes the dialog each time it is shown, before it is placed on the screen.
class ScreenFitter : public QObject {
public:
    explicit ScreenFitter(QDialog& dialog, QScrollArea& contents) : QObject(&dialog), m_contents(contents) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous())
            Fit(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void Fit(QWidget& window) const {
        QSize wanted = window.sizeHint();
        const QSize room = ScreenRoom(window);
        // A scroll bar takes room across the way it scrolls.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window);
        if (wanted.width() > room.width())
            wanted.rheight() += bar;
        if (wanted.height() > room.height())
            wanted.rwidth() += bar;
        wanted = wanted.boundedTo(room);
        // At a fractional scale the window manager allows only sizes that are whole steps of more than a screen pixel
        // beyond the base size, and would cut this one to the step below; so the steps are counted from it.
        window.setBaseSize(wanted);
        window.resize(wanted);
        // Showing sized the window at first to a part of the screen; the scroll bars that it needed then may go.
        QEvent settle(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(&m_contents, &settle);
    }

    QScrollArea& m_contents;
};

} // namespace

QVBoxLayout* LayOutToFitScreen(QDialog& dialog, QWidget* contents) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* area = new ScrollingContents(contents);
    layout->addWidget(area);
    dialog.installEventFilter(new ScreenFitter(dialog, *area));
    return layout;
}

} // namespace tl58
