// An ordinary edit that silently drops the characters outside its mode.
#pragma once

#include "controls/FilteredEdit.h"

namespace tl58 {

class CFilterEdit : public FilteredEdit {
    Q_OBJECT

public:
    enum class Mode {
        Any,
        Text,     // anything but ! , # % & . ; ~
        Decimal,  // digits, point and blank
        ToneCode, // digits and A-E
        Hex,
        Name, // digits, letters and blank
        Digits,
    };

    using FilteredEdit::FilteredEdit;

    void SetMode(Mode mode, int textLimit);

protected:
    void Type(char character) override;

private:
    [[nodiscard]] bool Passes(char character) const;

    Mode m_mode = Mode::Any;
};

} // namespace tl58
