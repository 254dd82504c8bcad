#include "platform/Help.h"

#include "platform/Desktop.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QShortcut>
#include <QTextBrowser>

namespace tl58 {
namespace {

constexpr char kTopicProperty[] = "helpTopic";
constexpr char kHelpWindowName[] = "helpWindow";

// The window is a child of its owner, so that it can be used beside a modal dialog.
QWidget& HelpWindow(QWidget& owner) {
    if (auto* window = owner.findChild<QDialog*>(kHelpWindowName, Qt::FindDirectChildrenOnly))
        return *window;
    auto* window = new QDialog(&owner);
    window->setObjectName(kHelpWindowName);
    window->setWindowTitle("TL58 Help");
    window->resize(720, 600);
    (new QVBoxLayout(window))->addWidget(new QTextBrowser);
    return *window;
}

// Qt hands a context-help click up from the control to its window.
class ContextHelp : public QObject {
public:
    ContextHelp(Desktop& desktop, QWidget& window) : QObject(&window), m_desktop(desktop), m_window(window) {}

    void ShowFor(const QWidget* control) { ShowHelp(m_desktop, m_window, HelpTopicOf(control ? control : &m_window)); }

    bool eventFilter(QObject* /*window*/, QEvent* event) override {
        if (event->type() != QEvent::WhatsThis && event->type() != QEvent::QueryWhatsThis)
            return false;
        event->accept();
        if (event->type() == QEvent::WhatsThis)
            ShowFor(m_window.childAt(static_cast<QHelpEvent*>(event)->pos()));
        return true;
    }

private:
    Desktop& m_desktop;
    QWidget& m_window;
};

} // namespace

void SetHelpTopic(QWidget& widget, const QString& topic) {
    widget.setProperty(kTopicProperty, topic);
}

QString HelpTopicOf(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (const QVariant topic = widget->property(kTopicProperty); topic.isValid())
            return topic.toString();
    return {};
}

void ShowHelp(Desktop& desktop, QWidget& owner, const QString& topic) {
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("tl58.html");
    if (!QFileInfo::exists(path)) {
        desktop.ShowMessage(
            QString("Not Exist Html Help File\n\n   File Path [ %1 ]").arg(QDir::toNativeSeparators(path)));
        return;
    }
    QWidget& window = HelpWindow(owner);
    window.show();
    window.raise();
    window.activateWindow();

    QUrl url = QUrl::fromLocalFile(path);
    url.setFragment(topic.isEmpty() ? "contents" : topic);
    window.findChild<QTextBrowser*>()->setSource(url);
}

void EnableContextHelp(Desktop& desktop, QWidget& window) {
    auto* help = new ContextHelp(desktop, window);
    window.setWindowFlag(Qt::WindowContextHelpButtonHint);
    window.installEventFilter(help);
    QObject::connect(new QShortcut(Qt::SHIFT | Qt::Key_F1, &window), &QShortcut::activated, help,
                     [help] { help->ShowFor(QApplication::focusWidget()); });
}

} // namespace tl58
