// Tells which bytes of the saved file an edit has changed.
#pragma once

#include "workspace/Workspace.h"

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <stdexcept>

namespace tl58 {

class SavedChanges {
public:
    using Changes = std::map<int, int>; // the new value at each offset

    SavedChanges(Workspace& workspace, const RadioData& data) : m_workspace(workspace) {
        workspace.Replace(data, {});
        m_last = Save();
    }

    // Since the last call. Data that does not count as modified is not saved.
    Changes Take() {
        Changes changes;
        if (!m_workspace.DataModified())
            return changes;
        const QByteArray before = std::exchange(m_last, Save());
        for (int offset = 0; offset < m_last.size(); ++offset)
            if (m_last[offset] != before[offset])
                changes[offset] = static_cast<Byte>(m_last[offset]);
        return changes;
    }

    QString Path() const { return m_folder.filePath("radio"); }

private:
    QByteArray Save() {
        QFile file(Path());
        if (!m_workspace.SaveDataFile(Path()) || !file.open(QIODevice::ReadOnly))
            throw std::runtime_error("the data cannot be saved");
        return file.readAll();
    }

    Workspace& m_workspace;
    QTemporaryDir m_folder;
    QByteArray m_last;
};

} // namespace tl58
