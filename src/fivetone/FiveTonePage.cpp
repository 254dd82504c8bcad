#include "fivetone/FiveTonePage.h"

#include "controls/Buttons.h"
#include "controls/DialogButtons.h"
#include "controls/Form.h"
#include "controls/ScreenFit.h"
#include "fivetone/CellTableView.h"
#include "fivetone/CodeLists.h"
#include "fivetone/CommonRows.h"
#include "fivetone/ToneGrid.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QBoxLayout>
#include <QLabel>

namespace tl58 {

CFiveTonePage::CFiveTonePage(Workspace& workspace)
    : CScrollPage("five-tone"), m_workspace(workspace), m_tones(new CellTableView(workspace, ToneGrid())) {
    auto* buttons = new QVBoxLayout;
    auto* layout = new QHBoxLayout(Body());
    layout->addWidget(m_tones, 0, Qt::AlignTop);
    layout->addLayout(buttons);
    layout->addStretch();

    const auto addButton = [this, buttons](const QString& text, auto open) {
        auto* button = new CNotifyButton(text);
        buttons->addWidget(button);
        connect(button, &CNotifyButton::clicked, this, open);
        connect(button, &CNotifyButton::ButtonEnter, this, open);
    };
    addButton("Common/System...", [this] {
        RunDialog("5-Tone Common/System", "five-tone-common", new Form(m_workspace, FiveToneCommonRows()),
                  "A number without a unit is the one that the radio stores.");
    });
    addButton("Encode...", [this] { RunListDialog(EncodeList()); });
    addButton("Decode...", [this] { RunListDialog(DecodeList()); });
    buttons->addStretch();
}

void CFiveTonePage::FillControls() {
    m_tones->FillCells();
}

void CFiveTonePage::RunListDialog(const CellTable& list) {
    RunDialog(ToQt(list.Title), "five-tone-lists", new CellTableView(m_workspace, list),
              "Enter or a double click edits a code or a tag, and steps any other cell to its next value.");
}

// As on the pages, every change is stored at once, so there is nothing to cancel.
void CFiveTonePage::RunDialog(const QString& title, const QString& helpTopic, QWidget* contents, const QString& hint) {
    QDialog dialog(this);
    dialog.setWindowTitle(title);
    SetHelpTopic(dialog, helpTopic);
    EnableContextHelp(m_workspace.Desk(), dialog);

    QVBoxLayout* layout = LayOutToFitScreen(dialog, contents);
    layout->addWidget(new QLabel(hint));
    QDialogButtonBox* buttons = DialogButtons(dialog, QDialogButtonBox::Close | QDialogButtonBox::Help);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
            [&] { ShowHelp(m_workspace.Desk(), dialog, helpTopic); });
    dialog.exec();

    // The window may have been closed in the middle of an entry.
    if (QWidget* field = dialog.focusWidget())
        field->clearFocus();
}

} // namespace tl58
