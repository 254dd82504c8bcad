// The data being edited and all that goes with it: its file, whether it is saved, the configuration, the privileges.
#pragma once

#include "model/ConfigRecord.h"
#include "model/DataFile.h"
#include "platform/Desktop.h"
#include "workspace/PageMemory.h"

#include <QObject>

namespace tl58 {

class Workspace : public QObject {
    Q_OBJECT

public:
    // Starts with the built-in data of the first variant, and with no configuration read.
    explicit Workspace(Desktop& desktop);

    Desktop& Desk() const { return m_desktop; }

    const RadioData& Data() const { return m_data; }
    // The data, to be changed at once; it counts as modified from now on.
    RadioData& Edit();
    // The same, for a change that is not the user's and is not worth a prompt to save.
    RadioData& Adjust() { return m_data; }
    // Other data, as yet unmodified. The file name is empty for data from a radio.
    void Replace(const RadioData& data, const QString& fileName);
    // The same data after a save, a send or a change of its image.
    void Update(const RadioData& data);

    // Each model has its own.
    PageMemory& Memory() { return m_memories[m_data.IsPortable]; }

    bool DataModified() const { return m_dataModified; }
    // Whether the sections hold edits that have not been encoded yet.
    bool ImageIsStale() const { return m_imageIsStale; }
    const QString& CurrentFileName() const { return m_currentFileName; }

    // These tell the user of a failure, and then change nothing.
    bool LoadDataFile(const QString& path);
    [[nodiscard]] bool SaveDataFile(const QString& path);
    // Writes the image of `data` without encoding or checking anything, and takes that data on.
    bool SaveRawImage(const QString& path, const RadioData& data);

    // The file named on the command line, or else the first default file; failing that, the built-in data.
    void LoadDefaultData(const QString& path);
    // Replaces the data by the variant's default data.
    void ChangeModel(const Variant& variant);

    // Reads both models' configuration files from the working directory.
    void ReadConfig();
    // The port is used from now on, even if the files cannot be written.
    void SaveComPort(int index);
    const ConfigRecord& Config(bool isPortable) const { return isPortable ? PortableConfig : MobileConfig; }

    ConfigRecord MobileConfig{false}; // also holds the COM port for both models
    ConfigRecord PortableConfig{true};
    bool ManufacturerMode = false;
    bool ServiceMode = false;
    // The serial number for the next radio in production mode; empty until the first send seeds it.
    std::string ProductionSerial;

signals:
    void DataReplaced();
    // The same data, changed by something other than a page: a save or a send sets bits that the radio requires.
    void DataUpdated();

private:
    Desktop& m_desktop;
    RadioData m_data;
    bool m_dataModified = false;
    bool m_imageIsStale = false;
    QString m_currentFileName;
    std::array<PageMemory, 2> m_memories;
};

} // namespace tl58
