#include "service/FileConvertDialog.h"

#include "platform/Help.h"
#include "platform/Text.h"
#include "service/FileConvert.h"
#include "service/ServiceButton.h"
#include "workspace/DataFiles.h"
#include "workspace/Workspace.h"

#include <QLabel>

namespace tl58 {

CFileConvertDialog::CFileConvertDialog(Workspace& workspace, QWidget* parent)
    : QDialog(parent), m_workspace(workspace) {
    setWindowTitle("File Convert");
    SetHelpTopic(*this, "service");
    EnableContextHelp(workspace.Desk(), *this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Makes a portable's file from a mobile's of the same band, or the other way round.\n"
                                 "Channels, zones, repeaters, groups, dial memories and the 5-Tone lists are carried "
                                 "over;\nevery other setting is the default of the new model."));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    AddServiceButton(*buttons, "Convert a File...", [this] {
        if (Convert())
            accept();
    });
    AddServiceButton(*buttons, "Cancel", [this] { reject(); });
    layout->addLayout(buttons);
}

bool CFileConvertDialog::Convert() {
    Desktop& desktop = m_workspace.Desk();
    RadioData source;
    const auto sourcePath = ChooseDataFileToOpen(desktop);
    if (!sourcePath || !ReadDataFile(desktop, *sourcePath, source))
        return false;

    RadioData target;
    ReadDefaultFile(desktop, VariantOf(!source.IsPortable, source.CommonSection.IsUhf()), target);
    if (const Refusal refusal = ConvertData(source, target)) {
        desktop.ShowMessage(ToQt(*refusal));
        return false;
    }
    const auto targetPath = ChooseDataFileToSave(desktop, target.Profile());
    if (!targetPath || !WriteFile(desktop, *targetPath, EncodeDataFile(target)))
        return false;
    m_workspace.Replace(target, *targetPath);
    return true;
}

} // namespace tl58
