/*
 * Gets a path from the user, and moves data between such a path and a RadioData. The choosers let
 * through a path only if its suffix belongs to a known model; reading decodes the bytes into the
 * caller's data, and writing replaces the whole file. Nothing is kept between calls: each result
 * goes back as a return value or through `data`, and each problem is shown on the Desktop that the
 * caller passes in.
 */
#include "workspace/DataFiles.h"

#include "model/DefaultData.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>

namespace tl58 {
namespace {

constexpr char kDataFolder[] = "Data";

// An installed program's own folder takes no files; the dialogs then start in the current one.
QString StartFolder() {
    const QFileInfo folder(FindProgramFile(kDataFolder));
    // A folder that does not exist is passed on as it is; only one that exists and is read-only is
    // swapped for the current one.
    return folder.exists() && !folder.isWritable() ? QDir::currentPath() : folder.filePath();
}

void ShowFileProblem(Desktop& desktop, const char* verb, const QString& path) {
    desktop.ShowMessage(
        QString("Problem %1 file\n    %2\n\n   Press any key").arg(verb, QDir::toNativeSeparators(path)));
}

bool HasSuffix(const QString& path, const ModelProfile& profile) {
    return path.endsWith(ToQt(profile.FileSuffix), Qt::CaseInsensitive);
}

// ReadDataFile hands this function itself to DecodeDataFile. A file on disk takes precedence over
// the built-in bytes.
FileBytes DefaultFile(const Variant& variant) {
    auto file = ReadFile(DefaultFilePath(variant));
    return file ? *std::move(file) : MakeDefaultFile(variant);
}

} // namespace

QString DefaultFilePath(const Variant& variant) {
    return FindProgramFile(QDir(kDataFolder).filePath(ToQt(variant.DefaultFileName)));
}

std::optional<QString> ChooseDataFileToOpen(Desktop& desktop) {
    desktop.Beep();
    auto path = desktop.ChooseFileToOpen({.Title = "Select file",
                                          .Directory = StartFolder(),
                                          .Filters = {"TL58 Files (*.TLM)", "TL58 handheld Files (*.TLP)"}});
    // The test for a cancelled dialog must come first, since the suffix checks dereference the
    // path.
    if (!path || HasSuffix(*path, kMobileProfile) || HasSuffix(*path, kPortableProfile))
        return path;
    ShowFileProblem(desktop, "opening", *path);
    return std::nullopt;
}

std::optional<QString> ChooseDataFileToSave(Desktop& desktop, const ModelProfile& profile) {
    const QString suffix = ToQt(profile.FileSuffix);
    desktop.Beep();
    auto path = desktop.ChooseFileToSave(
        {.Title = "Select save file", .Directory = StartFolder(), .Filters = {"*." + suffix}, .DefaultSuffix = suffix});
    if (!path)
        return std::nullopt;
    desktop.Beep();
    *path = WithSuffix(*path, profile);
    // For a mobile, "car" has become "car.TLM" by now, while "car.TLP" kept its ending and is
    // turned down.
    if (HasSuffix(*path, profile))
        return path;
    ShowFileProblem(desktop, "opening", *path);
    return std::nullopt;
}

QString WithSuffix(const QString& path, const ModelProfile& profile) {
    // Only the last part of the path is searched for a dot, so "fleet.v2/car" still gets a suffix.
    return QFileInfo(path).fileName().contains('.') ? path : path + '.' + ToQt(profile.FileSuffix);
}

bool ReadDataFile(Desktop& desktop, const QString& path, RadioData& data) {
    const auto file = ReadFile(path);
    if (!file) {
        ShowFileProblem(desktop, "opening", path);
        return false;
    }
    const Refusal refusal = DecodeDataFile(*file, data, DefaultFile);
    if (refusal == kHardwareMismatch)
        desktop.Beep();
    if (refusal)
        desktop.ShowMessage(ToQt(*refusal));
    return !refusal;
}

bool WriteFile(Desktop& desktop, const QString& path, ConstBytes contents) {
    const bool written = ReplaceFile(path, contents);
    if (!written)
        ShowFileProblem(desktop, "Saving", path);
    return written;
}

bool ReadDefaultFile(Desktop& desktop, const Variant& variant, RadioData& data) {
    // A failed read leaves `data` alone, so the built-in data put here first is what the caller
    // then gets.
    data = MakeDefaultData(variant);
    if (!ReadDataFile(desktop, DefaultFilePath(variant), data))
        return false;
    if (data.IsPortable == variant.IsPortable)
        return true;
    desktop.ShowMessage(kHardwareMismatch);
    // The file was decoded without a refusal but is for the other kind of radio, so it has already
    // overwritten `data`.
    data = MakeDefaultData(variant);
    return false;
}

} // namespace tl58
