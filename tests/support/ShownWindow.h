// An active window to put controls in, so that the focus moves as it does for the user.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace tl58 {

struct ShownWindow : QWidget {
    QLineEdit* Elsewhere = new QLineEdit; // has the focus at first

    ShownWindow() {
        (new QVBoxLayout(this))->addWidget(Elsewhere);
        show();
        activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(this));
    }

    template <typename Control, typename... Arguments>
    Control& Add(Arguments&&... arguments) {
        auto* control = new Control(std::forward<Arguments>(arguments)...);
        layout()->addWidget(control);
        control->show();
        layout()->activate();
        return *control;
    }
};

} // namespace tl58
