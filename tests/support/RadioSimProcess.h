// radio-sim as COM 1, for as long as this lives.
#pragma once

#include <QCoreApplication>
#include <QProcess>

namespace tl58 {

class RadioSimProcess {
public:
    explicit RadioSimProcess(const QString& dataFile) {
        m_process.start(QCoreApplication::applicationDirPath() + "/radio-sim", {dataFile});
        m_process.waitForReadyRead();
        qputenv("TL58_COM1", m_process.readLine().trimmed());
    }
    ~RadioSimProcess() {
        m_process.kill();
        m_process.waitForFinished();
        qunsetenv("TL58_COM1");
    }

private:
    QProcess m_process;
};

} // namespace tl58
