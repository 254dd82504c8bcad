// The base of every tab page: a body that scrolls whenever the window is too small for it.
#pragma once

#include <QScrollArea>

namespace tl58 {

// A page keeps no copy of the data. It fills itself when it is made, and stores each change at once.
class CScrollPage : public QScrollArea {
    Q_OBJECT

public:
    // The topic is an anchor of the help file.
    explicit CScrollPage(const QString& helpTopic);

    // Shows the data again, after something other than the page has changed it.
    virtual void FillControls() = 0;
    // Whether the mobile's configuration permits the ROM editor from this page even for a portable.
    virtual bool UsesMobileConfig() const { return false; }

    // Scrolls, as far as the body reaches, to show that part of it with `margin` pixels around.
    void EnsureVisible(const QRect& part, int margin = 0);

protected:
    // The widget to lay the page out on.
    QWidget* Body() const { return widget(); }
    // In the body's coordinates.
    QRect PlaceOf(const QWidget& child) const;
    // What must stay in view of the control that has the keys: by default the control itself, or of a table larger
    // than the window its current cell.
    virtual QRect KeptInView(const QWidget& focus) const;

    // The control that has the keys, if it is on the page.
    const QWidget* FocusInBody() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key that the control does not take scrolls the page, but not the control out of view.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The page on whose body `widget` lies, if any.
CScrollPage* PageOf(QWidget& widget);

} // namespace tl58
