// The main window on a scripted desktop, in an empty working directory of its own.
#pragma once

#include "app/MainDialog.h"
#include "support/ScriptedDesktop.h"
#include "support/SimulatedCable.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tl58 {

// Runs `act` on the next modal dialog once that is up; `act` must close it.
template <typename Act>
void OnNextDialog(Act act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

class MainWindowFixture : public testing::Test {
protected:
    MainWindowFixture() { QDir::setCurrent(m_folder.path()); }
    ~MainWindowFixture() override { QDir::setCurrent(m_previousFolder); }

    // Set privileges and configuration before this.
    void Start(const QString& dataFile = {}) {
        Work.LoadDefaultData(dataFile);
        Window.emplace(Work, Bench.Ends());
        Window->show();
        Activate();
    }

    // Needed after a dialog, where no window manager does it.
    void Activate() {
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&*Window));
    }

    // By its menu text: "&Save File".
    QAction& Command(const QString& text) {
        for (QAction* action : Window->findChildren<QAction*>())
            if (action->text() == text)
                return *action;
        throw std::invalid_argument("no command " + text.toStdString());
    }

    void WaitForTabs() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return Window->Tabs().isEnabled(); }));
    }

    ScriptedDesktop Desk;
    Workspace Work{Desk};
    SimulatedCable Bench;
    std::optional<CMainDialog> Window;

private:
    QString m_previousFolder = QDir::currentPath();
    QTemporaryDir m_folder;
};

} // namespace tl58
