// The real desktop: Qt's message boxes, file dialogs and print dialog, shown over the active window and on the screen.
#pragma once

#include "platform/Desktop.h"

namespace tl58 {

class QtDesktop final : public Desktop {
public:
    using Desktop::ShowMessage;

    void Beep() override;
    void ShowMessage(const QString& text, const QString& caption) override;
    Answer Ask(const QString& question) override;
    bool Confirm(const QString& question) override;
    std::optional<QString> ChooseFileToOpen(const FileQuery& query) override;
    std::optional<QString> ChooseFileToSave(const FileQuery& query) override;
    bool ChoosePrinter(QPrinter& printer) override;
};

} // namespace tl58
