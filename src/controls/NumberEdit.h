// An entry field for IDs, counts, times and frequencies.
#pragma once

#include "controls/FieldEdit.h"

namespace tl58 {

struct NumberFormat {
    int IntegerDigits = 3;
    int DecimalDigits = 0;
    bool InsertMode = true;
    bool NotifyOnEnter = false; // report on Enter instead of after each character
    bool AllowSign = false;     // these two count only when overwriting; otherwise exclude the characters
    bool AllowSpace = false;
    int Maximum = 0; // of the integer part; 0 for none
    bool EnterSendsNext = false;
};

class CNumberEdit : public FieldEdit {
    Q_OBJECT

public:
    using FieldEdit::FieldEdit;

    void SetFormat(const NumberFormat& format);
    // The integer that the text starts with, or 0.
    [[nodiscard]] int Value() const;

signals:
    void NumberChanged(int previousValue);
    void EditNext();

protected:
    void Type(char character) override;
    void Erase(Erasure erasure) override;
    void OnEnter() override;

private:
    [[nodiscard]] int MaximumLength() const;
    [[nodiscard]] std::optional<QString> Overwritten(char character) const;
    [[nodiscard]] bool PointFits() const;

    NumberFormat m_format;
};

} // namespace tl58
