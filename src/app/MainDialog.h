// The program's one window, and the commands of its menu, toolbar and keys.
#pragma once

#include "app/PageTabCtrl.h"
#include "link/protocol/Cable.h"
#include "workspace/Workspace.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <functional>

namespace tl58 {

class DataStatusBar;

class CMainDialog final : public QMainWindow {
    Q_OBJECT

public:
    CMainDialog(Workspace& workspace, Cable cable);

    Workspace& Work() const { return m_workspace; }
    CPageTabCtrl& Tabs() const { return *m_tabs; }

    // Makes a field that stores when it is left do so now: menus, toolbar and close box take no focus from it.
    void CommitTyping();
    // Whether the caller may go on and replace the data: it was unmodified, has been saved, or may be discarded.
    [[nodiscard]] bool AskSaveChanges();

    // The user picked an item of the MODEL list.
    void OnModelChanged(int index);
    // No menu, button or key issues this command.
    void OnFileConvert();

    QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // An action that commits pending typing before it runs.
    // Its help topic is for Shift+F1 while it is highlighted in a menu, and for its toolbar button.
    QAction* Command(const QString& text, const QString& helpTopic, const std::function<void()>& run);
    QAction* Command(const QString& text, const std::function<void()>& run) { return Command(text, {}, run); }
    void BuildCommands();
    void AddPageCommands(QMenu& menu);

    void OnDataReplaced();
    void OnFileOpen();
    bool OnFileSave();
    void OnFileExit();
    void OnReadFromRadio();
    void OnSendToRadio();
    void OnAdjustmentRecover();
    void OnRomEditor();
    void OpenRomEditor();

    Workspace& m_workspace;
    Cable m_cable;
    CPageTabCtrl* m_tabs;
    DataStatusBar* m_status;
    QPointer<QDialog> m_romEditor;
    QPointer<QWidget> m_commandSource; // what had the focus when the running command was given
};

} // namespace tl58
