// The base of the pages' entry fields, which beep at a refused key and report every keystroke to be stored at once.
#pragma once

#include "controls/FilteredEdit.h"

#include <optional>
#include <string>

namespace tl58 {

class Desktop;

class FieldEdit : public FilteredEdit {
    Q_OBJECT

public:
    explicit FieldEdit(Desktop& desktop, QWidget* parent = nullptr);

    void AddExcludedChars(std::string_view characters) { m_excluded += characters; }

protected:
    [[nodiscard]] bool IsExcluded(char character) const;
    // The text that a keystroke acts on: nothing while all of it is selected.
    [[nodiscard]] QString WorkingText() const;
    // The working text with the character at the caret, unless that makes it too long.
    [[nodiscard]] std::optional<QString> Inserted(char character, int maximumLength) const;
    // Ends a keystroke with its result, or with a beep when there is none. False when there is nothing to report.
    [[nodiscard]] bool Conclude(const std::optional<QString>& result);
    // Removes characters and moves the selection by `shift`.
    void Remove(int position, int count, int shift);
    void Refuse() { m_refused = true; }

    virtual void OnEnter() { focusNextChild(); }

    void TypeText(const QString& text) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Rewrite(const QString& newText, int shift, bool typed);

    Desktop& m_desktop;
    std::string m_excluded;
    bool m_refused = false;
};

} // namespace tl58
