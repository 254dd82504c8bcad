// The bottom line of the main window: which file, which model and which radio the data belongs to.
#pragma once

#include <QStatusBar>

class QLabel;

namespace tl58 {

class CTagEdit;
class Workspace;

class DataStatusBar : public QStatusBar {
public:
    explicit DataStatusBar(Workspace& workspace);

    void FillControls();

private:
    void OnSerialNumberEdited();

    Workspace& m_workspace;
    QLabel* m_file;
    QLabel* m_model;
    CTagEdit* m_serialNumber;
};

} // namespace tl58
