// The entry fields for short upper-case strings: dial codes, and tags, passwords and serial numbers.
#pragma once

#include "controls/FieldEdit.h"

namespace tl58 {

// Backspace takes the last character wherever the caret is, and Delete does nothing.
class CodeEdit : public FieldEdit {
    Q_OBJECT

public:
    using FieldEdit::FieldEdit;

    void SetFormat(int maximumLength);
    void AddAllowedChars(std::string_view characters) { m_allowed += characters; }

protected:
    [[nodiscard]] const std::string& Allowed() const { return m_allowed; }
    void Take(char character);
    void Erase(Erasure erasure) override;

    [[nodiscard]] virtual char WidestCharacter() const = 0;
    virtual void Report() = 0;

private:
    int m_maximumLength = 0;
    std::string m_allowed;
};

// Takes 0-9, A-F and the allowed characters.
class CHexCodeEdit : public CodeEdit {
    Q_OBJECT

public:
    using CodeEdit::CodeEdit;

signals:
    void HexEntry();

protected:
    void Type(char character) override;
    char WidestCharacter() const override { return 'D'; }
    void Report() override { emit HexEntry(); }
};

// Takes letters, digits and the allowed characters.
class CTagEdit : public CodeEdit {
    Q_OBJECT

public:
    using CodeEdit::CodeEdit;

signals:
    void TagChanged();

protected:
    void Type(char character) override;
    char WidestCharacter() const override { return 'W'; }
    void Report() override { emit TagChanged(); }
};

} // namespace tl58
