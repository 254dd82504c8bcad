/*
 * Ties the menus, toolbar, page tabs and status bar to one workspace and one cable. User commands
 * pass through Command, which first commits what is being typed and then runs the action. The
 * workspace answers with signals: replaced data rebuilds the tabs, updated data only refills the
 * current page and the status bar. Actions that would discard unsaved changes ask through
 * AskSaveChanges first and stop if it returns false.
 */
#include "app/MainDialog.h"

#include "app/AboutDialog.h"
#include "app/ConfigDialog.h"
#include "app/DataStatusBar.h"
#include "app/Pictures.h"
#include "app/Printing.h"
#include "app/Version.h"
#include "controls/ScrollPage.h"
#include "link/dialogs/CloneDialog.h"
#include "platform/Help.h"
#include "platform/ScreenRoom.h"
#include "platform/Text.h"
#include "service/AdjustmentRecoverDialog.h"
#include "service/AlignmentDialogs.h"
#include "service/FileConvertDialog.h"
#include "service/RomEditDialog.h"
#include "workspace/DataFiles.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QToolBar>

namespace tl58 {
namespace {

QString Title(const Workspace& workspace) {
    // With both privileges set, the manufacturer's is the one shown.
    const char* privilege = workspace.ManufacturerMode ? "(M)" : workspace.ServiceMode ? "(S)" : "";
    return QString("TL58 for QM-5600 LTR/810B ( %1 )%2").arg(kVersion, privilege);
}

void AddButton(QToolBar& toolbar, QAction* command, Picture picture) {
    command->setIcon(DrawPicture(picture, toolbar));
    command->setIconVisibleInMenu(false);
    toolbar.addAction(command);
    // The button exists only once the action has been added, so its help topic is set last.
    SetHelpTopic(*toolbar.widgetForAction(command), HelpTopicOf(command));
}

} // namespace

CMainDialog::CMainDialog(Workspace& workspace, Cable cable)
    : m_workspace(workspace), m_cable(cable), m_tabs(new CPageTabCtrl(*this)), m_status(new DataStatusBar(workspace)) {
    setWindowTitle(Title(workspace));
    setContextMenuPolicy(Qt::NoContextMenu); // which would offer to hide the toolbar
    EnableContextHelp(workspace.Desk(), *this);
    setCentralWidget(m_tabs);
    setStatusBar(m_status);
    BuildCommands();

    connect(&workspace, &Workspace::DataReplaced, this, &CMainDialog::OnDataReplaced);
    connect(&workspace, &Workspace::DataUpdated, this, [this] {
        m_status->FillControls();
        m_tabs->Page()->FillControls();
    });
    // No signal has come for the data the workspace already holds, so the first filling is done by
    // hand, before the size is taken.
    OnDataReplaced();
    resize(sizeHint());
}

// Room for the largest page, as far as the screen has it.
QSize CMainDialog::sizeHint() const {
    // Counted in line heights to follow the font: at 16 pixels a line this asks for 1024 by 752,
    // cut down to what the screen offers.
    const QSize wanted = QSize(64, 47) * fontMetrics().lineSpacing();
    return wanted.boundedTo(ScreenRoom(*this));
}

QAction* CMainDialog::Command(const QString& text, const QString& helpTopic, const std::function<void()>& run) {
    auto* action = new QAction(text, this);
    if (!helpTopic.isEmpty())
        SetHelpTopic(*action, helpTopic);
    connect(action, &QAction::triggered, this, [this, run] {
        // Remembered before CommitTyping takes the focus away. The pointer clears itself if the
        // command deletes the field, for instance by changing the page; m_commandSource keeps the
        // place for OnRomEditor.
        const QPointer<QWidget> field = m_commandSource = focusWidget();
        CommitTyping();
        run();
        // The focus goes back only if the field is still there and visible and the command has not
        // put the focus elsewhere.
        if (field && field->isVisible() && focusWidget() == nullptr)
            field->setFocus();
    });
    return action;
}

void CMainDialog::BuildCommands() {
    QAction* open = Command("&Open File", "files", [this] { OnFileOpen(); });
    QAction* save = Command("&Save File", "files", [this] { OnFileSave(); });
    QAction* read = Command("&Read from Radio", "read", [this] { OnReadFromRadio(); });
    QAction* send = Command("&Send to Radio", "send", [this] { OnSendToRadio(); });
    QAction* topics = Command("&Help Topics", "contents", [this] { ShowHelp(m_workspace.Desk(), *this, {}); });

    QMenu* files = menuBar()->addMenu("&Files");
    files->addActions({open, save});
    QMenu* print = files->addMenu("&Print");
    SetHelpTopic(*print->menuAction(), "printing");
    // The command keeps a reference to the entry, so the table must live as long as the menu; the
    // same holds for PageTable below.
    for (const PrintKind& kind : PrintKinds())
        print->addAction(Command(ToQt(kind.MenuText), [this, &kind] { kind.Print(*this); }));
    files->addAction(Command("&Configure", "configuration", [this] { CConfigDialog(m_workspace, this).exec(); }));
    files->addAction(Command("&Exit", [this] { OnFileExit(); }));

    AddPageCommands(*menuBar()->addMenu("&Menu"));

    QMenu* radio = menuBar()->addMenu("&Radio");
    radio->addActions({read, send});
    radio->addAction(Command("&Alignment", "alignment", [this] { RunAlignment(m_workspace, m_cable, this); }));
    radio->addAction(Command("Adjustment Recover", "adjustment-recover", [this] { OnAdjustmentRecover(); }));
    QAction* romEditor = Command({}, [this] { OnRomEditor(); });
    romEditor->setShortcut(Qt::SHIFT | Qt::Key_F9);
    // The command is in no menu, so its shortcut works only because the window itself owns the
    // action.
    addAction(romEditor);

    QMenu* help = menuBar()->addMenu("&Help");
    help->addAction(topics);
    help->addSeparator();
    help->addAction(Command("&Get Started", [this] { CGetStartedDialog(this).exec(); }));
    help->addAction(Command("&About TL58...", [this] { CAboutDialog(this).exec(); }));

    QToolBar* toolbar = addToolBar("Toolbar");
    toolbar->setMovable(false);
    AddButton(*toolbar, open, Picture::Open);
    AddButton(*toolbar, save, Picture::Save);
    toolbar->addSeparator();
    AddButton(*toolbar, read, Picture::Read);
    AddButton(*toolbar, send, Picture::Send);
    toolbar->addSeparator();
    AddButton(*toolbar, topics, Picture::Help);
}

void CMainDialog::AddPageCommands(QMenu& menu) {
    for (const PageEntry& entry : PageTable()) {
        QAction* command = Command(ToQt(entry.MenuText), [this, &entry] { m_tabs->SelectTab(entry.Tab); });
        menu.addAction(command);
        const auto enable = [this, &entry, command] {
            command->setDisabled(entry.MobileOnly && m_workspace.Data().IsPortable);
        };
        connect(&m_workspace, &Workspace::DataReplaced, command, enable);
        // Run once for the present data; after that each replacement runs it again. A page for
        // mobiles only is disabled while the data is a portable's.
        enable();
    }
    for (int key = Qt::Key_F2; key <= Qt::Key_F7; ++key) {
        // The key gives the index of the tab: F2 selects tab 1 and F7 tab 6. Tab 0 has no key
        // here.
        QAction* command = Command({}, [this, key] { m_tabs->SelectTab(key - Qt::Key_F1); });
        command->setShortcut(key);
        addAction(command);
    }
}

// Losing the focus is what makes a field hand over its text, so a command that reads the data sees
// the last characters typed.
void CMainDialog::CommitTyping() {
    if (QWidget* field = focusWidget())
        field->clearFocus();
}

bool CMainDialog::AskSaveChanges() {
    if (!m_workspace.DataModified())
        return true;
    const Answer answer = m_workspace.Desk().Ask(QString("Save changes to %1?").arg(windowTitle()));
    // True means that the caller may go on. Yes counts only if the save succeeds, so cancelling
    // the file choice or failing to write also stops the caller; so does any answer other than Yes
    // or No.
    return answer == Answer::No || (answer == Answer::Yes && OnFileSave());
}

void CMainDialog::OnDataReplaced() {
    m_tabs->BuildTabs(m_workspace.Data().IsPortable);
    m_status->FillControls();
}

void CMainDialog::OnModelChanged(int index) {
    if (!AskSaveChanges()) {
        // The control already shows the new model, so the page is filled again from the unchanged
        // data.
        m_tabs->Page()->FillControls();
        return;
    }
    m_workspace.ChangeModel(kVariants[index]);
    m_tabs->Lock();
}

void CMainDialog::OnFileOpen() {
    if (!AskSaveChanges())
        return;
    // The page changes only after a file has been chosen; a cancelled choice leaves the user where
    // they were.
    if (const auto path = ChooseDataFileToOpen(m_workspace.Desk())) {
        m_tabs->SelectTab(0);
        m_workspace.Desk().Beep();
        m_workspace.LoadDataFile(*path);
    }
}

bool CMainDialog::OnFileSave() {
    const auto path = ChooseDataFileToSave(m_workspace.Desk(), m_workspace.Data().Profile());
    // Returns false for a cancelled choice as well as for a failed save, which AskSaveChanges
    // relies on.
    return path && m_workspace.SaveDataFile(*path);
}

void CMainDialog::OnFileExit() {
    // close() runs closeEvent, where the user may still refuse; the beep sounds only if the window
    // did close.
    if (close())
        m_workspace.Desk().Beep();
}

void CMainDialog::closeEvent(QCloseEvent* event) {
    // The window frame can close the window without going through Command, so the typing is
    // committed here too.
    CommitTyping();
    event->setAccepted(AskSaveChanges());
}

void CMainDialog::OnReadFromRadio() {
    m_tabs->SelectTab(0);
    CCloneDialog dialog(m_workspace, m_cable, Direction::Read, this);
    dialog.exec();
    // The tabs are locked only after a completed read; a cancelled or failed one leaves them as
    // they are.
    if (dialog.TransferDone())
        m_tabs->Lock();
}

void CMainDialog::OnSendToRadio() {
    CCloneDialog(m_workspace, m_cable, Direction::Send, this).exec();
}

void CMainDialog::OnAdjustmentRecover() {
    if (AskSaveChanges())
        CAdjustmentRecoverDialog(m_workspace, m_cable, this).exec();
}

void CMainDialog::OnFileConvert() {
    // Commits the typing itself, since it is not run through Command here.
    CommitTyping();
    if (AskSaveChanges())
        CFileConvertDialog(m_workspace, this).exec();
}

void CMainDialog::OnRomEditor() {
    const CScrollPage* page = m_tabs->Page();
    // The data's own model counts only if the command came from within a page that does not use
    // the mobile configuration. With portable data and the focus outside the page, the mobile
    // configuration is asked.
    const bool asksOwnModel = page->isAncestorOf(m_commandSource) && !page->UsesMobileConfig();
    if (m_workspace.Config(asksOwnModel && m_workspace.Data().IsPortable).HasServiceConfig)
        return OpenRomEditor();
    m_workspace.Desk().Beep();
    m_workspace.Desk().ShowMessage("ROM Editor can't be carried out\n");
}

void CMainDialog::OpenRomEditor() {
    // An editor still on screen is kept, so a second call does not open another; one that was
    // closed is replaced by a new one. It gets AskSaveChanges as a callback because show() returns
    // at once and the question can only come up later.
    if (!m_romEditor || !m_romEditor->isVisible())
        m_romEditor = new CRomEditDialog(
            m_workspace, m_cable, [this] { return AskSaveChanges(); }, this);
    m_romEditor->show();
}

} // namespace tl58
