// The base of every edit: whatever would change its text, from any source, arrives as single keystrokes.
#pragma once

#include <QLineEdit>

namespace tl58 {

using CPlainEdit = QLineEdit;

class FilteredEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit FilteredEdit(QWidget* parent = nullptr);

    // Whether the user has changed the text since setText().
    [[nodiscard]] bool WasTyped() const { return isModified(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The focus came or went; a menu that pops up is neither. They strictly alternate, even when a handler
    // shows a message or moves the focus.
    void Entered();
    void Left();

protected:
    enum class Erasure { Backspace, Delete, Cut };

    // Stands for every character that is not printable ASCII, which no radio can store.
    static constexpr char kForeign = '\0';

    virtual void TypeText(const QString& text);
    virtual void Type(char character);
    virtual void Erase(Erasure erasure);

    void MakeRoomFor(int characters, char widest);
    // The start of the selection, or else the caret.
    [[nodiscard]] int Position() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Cut();
    void Paste();

    QString m_longestText;
    bool m_entered = false;
    bool m_inFocusingClick = false; // that click must not undo the selection
};

} // namespace tl58
