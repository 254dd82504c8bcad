// A scroll area that keeps in view the control that has the keys, however they reach it and whatever they do.
#pragma once

#include <QScrollArea>
#include <QTimer>

namespace tl58 {

class FocusScrollArea : public QScrollArea {
    Q_OBJECT

public:
    FocusScrollArea();
    ~FocusScrollArea() override;

    // Scrolls, as far as the contents reach, to show that part of them with up to `margin` pixels around.
    void EnsureVisible(const QRect& part, int margin = 0);
    // Whether a click is being made: a mouse button is down, or the time for a second click has not passed yet. The
    // control that has the keys comes into view once it is done.
    [[nodiscard]] bool InClick() const;

protected:
    static constexpr int kFocusMargin = 50; // around a control that comes into view, as Tab leaves it

    // In the coordinates of the contents.
    QRect PlaceOf(const QWidget& child) const;
    // Widens `kept` to take in `title` too, where the window has room for both.
    void AddWhereItFits(QRect& kept, const QRect& title) const;
    // What must be in view of the control that has the keys: by default the control itself, or of a table larger
    // than the window its current cell, and where they fit beside it its titles too when the keys have just come.
    virtual QRect KeptInView(const QWidget& focus, bool arriving) const;
    // The control that has the keys, if it is in the contents.
    const QWidget* FocusInContents() const;
    // Brings it into view, where it is not wholly there, with up to `margin` pixels around; whether that scrolled.
    bool ShowFocus(int margin = kFocusMargin, bool arriving = false);

    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key that the control does not take scrolls the contents, but not the control out of view.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMetaObject::Connection m_focusChanges;
    // A click leaves the contents where they are; this shows the control that has the keys once it is done.
    QTimer m_afterClick;
    bool m_movedByClick = false; // the keys, while a mouse button was down
};

} // namespace tl58
