/*
 * Lets the user give each key a function through one popup list that the key buttons share.
 * OpenList remembers the key in m_key and the choices in m_offered; StoreListChoice later uses
 * both to turn the chosen row into a key code. FillControls closes the list and renews the button
 * texts, since a stored choice changes what is shown.
 */
#include "pages/options/KeyAssignmentPage.h"

#include "controls/Buttons.h"
#include "controls/grid/PopupListBox.h"
#include "pages/options/KeyFunctions.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QFormLayout>
#include <fmt/printf.h>

namespace tl58 {
namespace {

constexpr int kButtonLetters = 16;
constexpr int kListHeight = 10; // in buttons

} // namespace

CKeyAssignmentPage::CKeyAssignmentPage(Workspace& workspace)
    : CScrollPage("keys"), m_workspace(workspace), m_list(new CPopupListBox(Body())) {
    auto* layout = new QFormLayout(Body());
    for (int key = 0; key < kKeyCount; ++key) {
        CNotifyButton* button = m_buttons[key] = new CNotifyButton;
        button->setFixedWidth(kButtonLetters * fontMetrics().horizontalAdvance('M'));
        layout->addRow(ToQt(fmt::sprintf("Key action %d", key + 1)), button);
        connect(button, &CNotifyButton::clicked, this, [this, key] { OpenList(key); });
        connect(button, &CNotifyButton::ButtonEnter, this, [this, key] { OpenList(key); });
    }
    connect(m_list, &CPopupListBox::ListEnter, this, &CKeyAssignmentPage::StoreListChoice);
    connect(m_list, &CPopupListBox::ListTab, this, &CKeyAssignmentPage::CloseList);
    // The buttons must exist by now, because FillControls goes through CloseList to the button of
    // m_key. The class name makes plain that a constructor does not reach an override in a derived
    // class.
    CKeyAssignmentPage::FillControls();
}

void CKeyAssignmentPage::FillControls() {
    CloseList();
    for (int key = 0; key < kKeyCount; ++key)
        m_buttons[key]->setText(ToQt(KeyFunctionText(m_workspace.Data().KeySection.KeyCodes[key])));
}

void CKeyAssignmentPage::OpenList(int key) {
    m_workspace.Desk().Beep();
    m_buttons[m_key]->setDefault(false);
    m_key = key;
    // Kept so that a row of the list can be traced back to its code. The list must be filled from
    // this same table.
    m_offered = FillKeyFunctionList(m_workspace.Data(), key);
    m_list->Fill(m_offered);

    CNotifyButton& button = *m_buttons[key];
    button.setDefault(true); // marks it while the list has the focus
    ShowPopupList(*m_list, {button.geometry().topRight(), QSize(button.width(), kListHeight * button.height())},
                  button.text());
}

void CKeyAssignmentPage::CloseList() {
    m_buttons[m_key]->setDefault(false);
    // Focus goes back to the button only if the list had it, so a mere refresh does not pull it
    // from another control. The test has to come before hide(), which takes the focus off the
    // list.
    if (m_list->hasFocus())
        m_buttons[m_key]->setFocus();
    m_list->hide();
}

void CKeyAssignmentPage::StoreListChoice() {
    m_workspace.Desk().Beep();
    m_workspace.Edit().KeySection.KeyCodes[m_key] = static_cast<Byte>(m_offered.Items[m_list->currentRow()].Code);
    FillControls();
    // Has to follow FillControls, which returns the focus to the key just set. After the last key
    // it wraps round to the first.
    m_buttons[(m_key + 1) % kKeyCount]->setFocus();
}

} // namespace tl58
