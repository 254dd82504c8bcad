// Data files on disk: where the default ones are, how the user picks one, and reading and writing with a message
// for every failure.
#pragma once

#include "model/DataFile.h"
#include "platform/Desktop.h"

namespace tl58 {

[[nodiscard]] QString DefaultFilePath(const Variant& variant);

// Nothing when the user cancels or names a file of another kind.
[[nodiscard]] std::optional<QString> ChooseDataFileToOpen(Desktop& desktop);
[[nodiscard]] std::optional<QString> ChooseDataFileToSave(Desktop& desktop, const ModelProfile& profile);

// Adds the model's suffix to a file name without a dot.
[[nodiscard]] QString WithSuffix(const QString& path, const ModelProfile& profile);

// On failure `data` stays as it was.
[[nodiscard]] bool ReadDataFile(Desktop& desktop, const QString& path, RadioData& data);
// On failure the old file stays as it was.
bool WriteFile(Desktop& desktop, const QString& path, ConstBytes contents);

// Fills `data` from the variant's default file; when that is missing or of no use, with its built-in data.
bool ReadDefaultFile(Desktop& desktop, const Variant& variant, RadioData& data);

} // namespace tl58
