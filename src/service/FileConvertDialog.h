// File Convert: picks a data file, converts it for the other model, saves it and makes it the current data.
#pragma once

#include <QDialog>

namespace tl58 {

class Workspace;

class CFileConvertDialog : public QDialog {
public:
    CFileConvertDialog(Workspace& workspace, QWidget* parent);

private:
    [[nodiscard]] bool Convert();

    Workspace& m_workspace;
};

} // namespace tl58
