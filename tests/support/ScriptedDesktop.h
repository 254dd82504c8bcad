// A desktop that records what it is shown and answers from a script. With no answer left, the user cancels.
#pragma once

#include "platform/Desktop.h"

#include <QApplication>
#include <QDialog>
#include <QPrinter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <ostream>

// Lets GoogleTest print Qt's strings.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tl58 {

struct ScriptedDesktop : Desktop {
    int Beeps = 0;
    QStringList Messages;
    QStringList Questions;
    std::deque<Answer> Answers;
    std::deque<QString> FileNames; // to open, to save, and to print into as a PDF
    QPageSize::PageSizeId Paper = QPageSize::A4;

    using Desktop::ShowMessage;

    void Beep() override { ++Beeps; }
    // As a real message does, it takes the keys while it is up. The window that had them gets them back only later,
    // when the window manager activates it again.
    bool MessagesTakeTheKeys = false;

    void ShowMessage(const QString& text, const QString& /*caption*/) override {
        Messages << text;
        if (!MessagesTakeTheKeys)
            return;
        QDialog box;
        QTimer::singleShot(0, &box, [&box] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.close();
        });
        box.exec();
    }
    Answer Ask(const QString& question) override {
        Questions << question;
        return Next(Answers).value_or(Answer::Cancel);
    }
    bool Confirm(const QString& question) override { return Ask(question) == Answer::Yes; }
    std::optional<QString> ChooseFileToOpen(const FileQuery& /*query*/) override { return Next(FileNames); }
    std::optional<QString> ChooseFileToSave(const FileQuery& /*query*/) override { return Next(FileNames); }
    bool ChoosePrinter(QPrinter& printer) override {
        const std::optional<QString> file = Next(FileNames);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file.value_or(""));
        printer.setPageSize(QPageSize(Paper));
        return file.has_value();
    }

private:
    template <typename T>
    static std::optional<T> Next(std::deque<T>& script) {
        if (script.empty())
            return std::nullopt;
        T next = script.front();
        script.pop_front();
        return next;
    }
};

} // namespace tl58
