// The two fixed texts of the Help menu.
#pragma once

#include <QDialog>

namespace tl58 {

class CAboutDialog : public QDialog {
public:
    explicit CAboutDialog(QWidget* parent);
};

class CGetStartedDialog : public QDialog {
public:
    explicit CGetStartedDialog(QWidget* parent);
};

} // namespace tl58
