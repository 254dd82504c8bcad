// Edits that show a value until the user opens them, and whose colours tell which of the two they are doing.
#pragma once

#include "controls/FilteredEdit.h"

namespace tl58 {

class CColorEdit : public FilteredEdit {
    Q_OBJECT

public:
    using FilteredEdit::FilteredEdit;

    void SetColors(const QColor& text, const QColor& background);
    void ShowEditing();
    void ShowReadOnly();
    void ShowDisabled();
    void SetEditing(bool editing) { editing ? ShowEditing() : ShowReadOnly(); }
    void SetEnabled(bool enabled) { enabled ? ShowReadOnly() : ShowDisabled(); }
};

// Enter or a double click opens it; either again, or leaving it, finishes the edit.
class CClickEdit : public CColorEdit {
    Q_OBJECT

public:
    explicit CClickEdit(QWidget* parent = nullptr);

    // 0 for no limit.
    void SetTextLimit(int characters);
    [[nodiscard]] bool IsEditing() const { return m_editing; }

signals:
    void EditFinished();

protected:
    void BeginEdit();
    void CancelEdit();

    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Toggle();
    void EndEdit();

    QString m_savedText;
    int m_textLimit = 0;
    bool m_editing = false;
};

// Typing opens it too, Esc cancels the edit, and characters outside its mode are silently dropped.
class CFilterClickEdit : public CClickEdit {
    Q_OBJECT

public:
    enum class Mode {
        Any,
        Decimal,       // digits, point and blank
        Signed,        // digits, signs and blank
        Dtmf,          // digits, A-D, # and *
        Text,          // anything but most punctuation
        SignedDecimal, // digits, signs, point and blank
        DigitsOrBlank,
        Hex,
        Digits,
        LetterSecond, // digits, but a letter C-N in the second place
    };

    using CClickEdit::CClickEdit;

    void SetMode(Mode mode) { m_mode = mode; }

protected:
    void Type(char character) override;
    void Erase(Erasure erasure) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] bool Passes(char character) const;

    Mode m_mode = Mode::Any;
};

} // namespace tl58
