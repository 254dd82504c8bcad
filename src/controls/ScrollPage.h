// The base of every tab page: a body that scrolls whenever the window is too small for it.
#pragma once

#include "controls/FocusScrollArea.h"

namespace tl58 {

// A page keeps no copy of the data. It fills itself when it is made, and stores each change at once.
class CScrollPage : public FocusScrollArea {
    Q_OBJECT

public:
    // The topic is an anchor of the help file.
    explicit CScrollPage(const QString& helpTopic);

    // Shows the data again, after something other than the page has changed it.
    virtual void FillControls() = 0;
    // Whether the mobile's configuration permits the ROM editor from this page even for a portable.
    virtual bool UsesMobileConfig() const { return false; }

protected:
    // The widget to lay the page out on.
    QWidget* Body() const { return widget(); }

    void resizeEvent(QResizeEvent* event) override;
};

// The page on whose body `widget` lies, if any.
CScrollPage* PageOf(QWidget& widget);

} // namespace tl58
