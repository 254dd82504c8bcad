// The user's side of a transfer: what it shows, what it asks, and Esc.
#pragma once

#include <optional>
#include <string>

namespace tl58 {

enum class Outcome {
    Done,
    Cancelled,
    Refused, // a message has said why
    Failed,  // the status lines say why
};

struct Progress {
    std::string Counter;
    int Block;
    int First;
    int Last;
};

class TransferObserver {
public:
    virtual ~TransferObserver() = default;

    virtual void ShowStatus(const std::string& line1, const std::string& line2) = 0;
    virtual void ShowProgress(const Progress& progress) = 0;
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    virtual void Beep() = 0;

    // Called at least every 50 ms, which is also the time to repaint. True from Esc on.
    [[nodiscard]] virtual bool PollEscape() = 0;

    // Both give nothing when the user cancels.
    [[nodiscard]] virtual std::optional<std::string> AskRadioPassword() = 0;
    [[nodiscard]] virtual std::optional<std::string> AskSerialNumber(const std::string& proposedDigits) = 0;
};

} // namespace tl58
