/*
 * Keeps the data together with two flags: one for changes not yet saved, one for edits not yet
 * encoded into the image. Edit sets both, Replace clears both, and Update clears only the second.
 * Loads and saves work on a copy and take it over through Replace or Update once nothing can fail
 * any more.
 */
#include "workspace/Workspace.h"

#include "model/DefaultData.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "workspace/DataFiles.h"

namespace tl58 {
namespace {

constexpr char kNoFile[] = "<NONE>";

} // namespace

Workspace::Workspace(Desktop& desktop) : m_desktop(desktop), m_data(MakeDefaultData(kVariants[0])) {}

RadioData& Workspace::Edit() {
    m_dataModified = m_imageIsStale = true;
    return m_data;
}

void Workspace::Replace(const RadioData& data, const QString& fileName) {
    m_data = data;
    m_dataModified = m_imageIsStale = false;
    m_currentFileName = fileName;
    // Memory() chooses by the model in m_data, so this has to follow the assignment above to reset
    // the new model's page.
    Memory().SubPage = ZoneSubPage::ZoneList;
    emit DataReplaced();
}

void Workspace::Update(const RadioData& data) {
    // The modified flag is left alone: a send does not save anything. SaveRawImage clears it
    // before it calls this.
    m_data = data;
    m_imageIsStale = false;
    emit DataUpdated();
}

bool Workspace::LoadDataFile(const QString& path) {
    RadioData next = m_data;
    if (!ReadDataFile(m_desktop, path, next))
        return false;
    Replace(next, path);
    return true;
}

bool Workspace::SaveDataFile(const QString& path) {
    RadioData next = m_data;
    // Packing changes the copy, so a refusal leaves m_data untouched.
    if (const Refusal refusal = PackImage(next, Config(next.IsPortable).Layout)) {
        m_desktop.ShowMessage(ToQt(*refusal));
        return false;
    }
    return SaveRawImage(path, next);
}

bool Workspace::SaveRawImage(const QString& path, const RadioData& data) {
    if (!WriteFile(m_desktop, path, EncodeDataFile(data)))
        return false;
    m_dataModified = false;
    m_currentFileName = path;
    Update(data);
    return true;
}

void Workspace::LoadDefaultData(const QString& path) {
    // LoadDataFile decodes on top of a copy of m_data, so this keeps the earlier data out of the
    // result.
    m_data = RadioData();
    if (!LoadDataFile(path.isEmpty() ? DefaultFilePath(kVariants[0]) : path)) {
        Replace(MakeDefaultData(kVariants[0]), kNoFile);
    } else if (path.isEmpty() && !m_data.IsPortable) {
        // Done for the mobile's default file only, not for a file that was named. It comes after
        // Replace has cleared the flags, so the image is marked stale here while the data still
        // counts as unmodified.
        m_data.ChannelGroupModel.ResetGroupTags();
        m_imageIsStale = true;
    }
}

void Workspace::ChangeModel(const Variant& variant) {
    RadioData next;
    const bool loaded = ReadDefaultFile(m_desktop, variant, next);
    // `next` is filled whether or not the file could be read, so both cases are fitted to the
    // variant here.
    AdoptVariant(next, variant);
    Replace(next, loaded ? DefaultFilePath(variant) : kNoFile);
    m_imageIsStale = true; // the variant's band and first channel are in the sections only
}

void Workspace::ReadConfig() {
    const auto read = [this](ConfigRecord& config) {
        const auto warnings =
            config.Read(ReadFile(ToQt(config.MainFileName)), ReadFile(ToQt(config.CompanionFileName)));
        for (const std::string& warning : warnings)
            m_desktop.ShowMessage(ToQt(warning));
    };
    read(MobileConfig);
    PortableConfig.AlignLimitA[4] = MobileConfig.AlignLimitA[4]; // holds while the portable has no main file
    read(PortableConfig);
}

void Workspace::SaveComPort(int index) {
    MobileConfig.ComPort = index;
    const QString main = ToQt(MobileConfig.MainFileName);
    const QString companion = ToQt(MobileConfig.CompanionFileName);
    // The companion file is brought up to date only if it was there before and the main file could
    // be written; it is not created.
    const ConfigFile existing = ReadFile(companion);
    if (WriteFile(m_desktop, main, MobileConfig.WriteMain(ReadFile(main))) && existing)
        WriteFile(m_desktop, companion, MobileConfig.WriteCompanion(*existing));
}

} // namespace tl58
