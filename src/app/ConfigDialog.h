// Files > Configure: the choice of the COM port.
#pragma once

#include <QDialog>

namespace tl58 {

class Workspace;

class CConfigDialog : public QDialog {
public:
    CConfigDialog(Workspace& workspace, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tl58
