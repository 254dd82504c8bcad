#include "platform/Help.h"

#include "platform/Desktop.h"
#include "platform/ScreenRoom.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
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
    window->resize(QSize(720, 600).boundedTo(ScreenRoom(*window)));
    (new QVBoxLayout(window))->addWidget(new QTextBrowser);
    return *window;
}

bool IsHelpKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_F1 && key.modifiers() == Qt::ShiftModifier;
}

// An open menu of the menu bar and those that it drops from, the bar's own last; none for another popup.
QList<QMenu*> MenusOfBar(QWidget* popup) {
    QList<QMenu*> menus;
    for (auto* menu = qobject_cast<QMenu*>(popup); menu != nullptr; menu = qobject_cast<QMenu*>(menu->parentWidget()))
        menus.append(menu);
    const bool ofBar = !menus.isEmpty() && qobject_cast<QMenuBar*>(menus.back()->parentWidget()) != nullptr;
    return ofBar ? menus : QList<QMenu*>();
}

// That of the entry highlighted in the first of the menus that has one with a topic.
QString HighlightedTopic(const QList<QMenu*>& menus) {
    for (const QMenu* menu : menus)
        if (QString topic = HelpTopicOf(menu->activeAction()); !topic.isEmpty())
            return topic;
    return {};
}

// Qt hands a context-help click up from the control to its window. The filter is the application's, to see the keys
// that an open list takes.
class ContextHelp : public QObject {
public:
    ContextHelp(Desktop& desktop, QWidget& window) : QObject(&window), m_desktop(desktop), m_window(window) {
        qApp->installEventFilter(this);
        // The menu bar takes the keys while a menu opened by its Alt key is open, and gives them back when it closes.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
            if (now != nullptr && now->window() == &m_window && qobject_cast<QMenuBar*>(now) == nullptr)
                m_lastControl = now;
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (IsHelpKey(*event))
            return ShowForKeys();
        if (watched != &m_window || (event->type() != QEvent::WhatsThis && event->type() != QEvent::QueryWhatsThis))
            return false;
        event->accept();
        if (event->type() == QEvent::WhatsThis)
            ShowFor(m_window.childAt(static_cast<QHelpEvent*>(event)->pos()));
        return true;
    }

private:
    void ShowFor(const QWidget* control) { ShowHelp(m_desktop, m_window, HelpTopicOf(control ? control : &m_window)); }

    // Shift+F1 goes to whatever has the keys: the focused control, or an open list, which is a window of its own. A
    // menu of the menu bar has them for the control that had them last, unless the help has a topic for its highlighted
    // entry.
    bool ShowForKeys() {
        QWidget* list = QApplication::activePopupWidget();
        const QList<QMenu*> menus = MenusOfBar(list);
        if (!menus.isEmpty() && menus.back()->parentWidget()->window() != &m_window)
            return false;
        QWidget* control = !menus.isEmpty()  ? m_lastControl.data()
                           : list != nullptr ? list->parentWidget()
                                             : QApplication::focusWidget();
        if (control == nullptr)
            control = QApplication::activeWindow();
        if (control == nullptr || control->window() != &m_window)
            return false;
        const QString topic = HighlightedTopic(menus);
        if (!menus.isEmpty())
            CloseMenus(menus, *control);
        else if (auto* box = qobject_cast<QComboBox*>(control); box != nullptr && list != nullptr)
            box->hidePopup(); // which closing the list alone would leave half done
        else if (list != nullptr)
            list->close();
        ShowHelp(m_desktop, m_window, topic.isEmpty() ? HelpTopicOf(control) : topic);
        return true;
    }

    // The keys go back to the control, as when an entry is chosen.
    static void CloseMenus(const QList<QMenu*>& menus, QWidget& control) {
        for (QMenu* menu : menus)
            menu->close();
        if (qobject_cast<QMenuBar*>(control.window()->focusWidget()) != nullptr)
            control.setFocus(Qt::MenuBarFocusReason);
    }

    Desktop& m_desktop;
    QWidget& m_window;
    QPointer<QWidget> m_lastControl; // the last to have the keys in the window
};

} // namespace

void SetHelpTopic(QObject& object, const QString& topic) {
    object.setProperty(kTopicProperty, topic);
}

QString HelpTopicOf(const QObject* object) {
    for (; object != nullptr;
         object = object->isWidgetType() ? static_cast<const QWidget*>(object)->parentWidget() : nullptr)
        if (const QVariant topic = object->property(kTopicProperty); topic.isValid())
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
    new ContextHelp(desktop, window); // lives as long as the window
    window.setWindowFlag(Qt::WindowContextHelpButtonHint);
}

} // namespace tl58
