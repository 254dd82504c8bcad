// What the program asks of the person in front of it: messages, questions, the beep, file names and a printer.
#pragma once

#include <QStringList>

#include <optional>

class QPrinter;

namespace tl58 {

enum class Answer { Yes, No, Cancel };

struct FileQuery {
    QString Title;
    QString Directory;
    QStringList Filters;   // each "Description (*.EXT)"; the first is selected
    QString DefaultSuffix; // added to a name to save under that has no dot
};

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual void Beep() = 0;
    // An empty caption stands for the program's name.
    virtual void ShowMessage(const QString& text, const QString& caption) = 0;
    void ShowMessage(const QString& text) { ShowMessage(text, {}); }
    // Yes, No or Cancel.
    [[nodiscard]] virtual Answer Ask(const QString& question) = 0;
    // Yes or No, with No as the default: for steps that cannot be undone.
    [[nodiscard]] virtual bool Confirm(const QString& question) = 0;
    [[nodiscard]] virtual std::optional<QString> ChooseFileToOpen(const FileQuery& query) = 0;
    // Asks before naming a file that exists.
    [[nodiscard]] virtual std::optional<QString> ChooseFileToSave(const FileQuery& query) = 0;
    // Sets `printer` to the device or PDF file and the paper that are picked; false if the user cancels.
    [[nodiscard]] virtual bool ChoosePrinter(QPrinter& printer) = 0;
};

} // namespace tl58
