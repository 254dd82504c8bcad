// The user's own mouse and keys, sent through the window system, for what the toolkit's test events cannot show: a
// page that moves under the pointer while a button is down, a click that a message cuts in two, or a key that reaches
// the page behind a list. The tests that use them are skipped but under a window manager on a real X display.
#pragma once

#include <QGuiApplication>
#include <QProcess>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdlib>

namespace tl58::ByHand {

// Set by the script that runs tests under a window manager, once that has started.
inline bool Available() {
    return QGuiApplication::platformName() == "xcb" && qEnvironmentVariableIsSet("TL58_WINDOW_MANAGER");
}

#define SKIP_UNLESS_BY_HAND()                                                                                          \
    if (!ByHand::Available())                                                                                          \
    GTEST_SKIP() << "needs the window system's own events, under a window manager"

// Runs xdotool, then takes every event that it caused: xdotool ends only once the X server has done its requests.
inline void Do(const QStringList& arguments) {
    EXPECT_EQ(QProcess::execute("xdotool", arguments), 0) << arguments.join(' ').toStdString();
    QGuiApplication::sync();
    QCoreApplication::processEvents();
}

// `at` in the widget's own coordinates.
inline void MoveTo(const QWidget& widget, QPoint at) {
    const QPointF screen = QPointF(widget.mapToGlobal(at)) * widget.window()->windowHandle()->devicePixelRatio();
    Do({"mousemove", QString::number(qRound(screen.x())), QString::number(qRound(screen.y()))});
}

inline void Press() {
    Do({"mousedown", "1"});
}
inline void Release() {
    Do({"mouseup", "1"});
}

// Two clicks close enough in time for a double click.
inline void Click(const QWidget& widget, QPoint at, int clicks = 1) {
    MoveTo(widget, at);
    Do({"click", "--repeat", QString::number(clicks), "--delay", "60", "1"});
}

// Notches of the mouse wheel, as its X buttons: 5 turns it down, towards the user, and 4 up.
inline void Wheel(int notches) {
    Do({"click", "--repeat", QString::number(std::abs(notches)), "--delay", "30", notches > 0 ? "5" : "4"});
}

// Key names as the window system has them: "Down", "shift+Tab", "Return".
inline void Keys(const QStringList& keys) {
    Do(QStringList{"key", "--delay", "20"} + keys);
}

inline void Type(const QString& text) {
    Do({"type", "--delay", "20", text});
}

// Until the time for the second click of a double click has passed, and what waits for it has been done.
inline void WaitForTheClickToEnd() {
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
}

} // namespace tl58::ByHand
