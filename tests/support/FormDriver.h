// Works a form as a user does. A cell is named "Group title/Row caption", with a '>' for each step to the right.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

namespace tl58 {

class FormDriver {
public:
    // Shows and activates the window that holds the form, so that the focus can move.
    explicit FormDriver(QWidget& holder) : m_holder(holder) {
        holder.window()->show();
        holder.activateWindow();
        if (!QTest::qWaitForWindowActive(holder.window()))
            throw std::runtime_error("the form's window does not become active");
    }

    bool Has(const QString& name) const { return m_holder.findChild<QWidget*>(name) != nullptr; }
    bool IsEnabled(const QString& name) const { return Cell(name).isEnabled(); }

    template <typename Widget = QWidget>
    Widget& Cell(const QString& name) const {
        if (auto* cell = m_holder.findChild<Widget*>(name))
            return *cell;
        throw std::invalid_argument("no cell " + name.toStdString());
    }

    // What the user sees in a list or an edit.
    QString Text(const QString& name) const {
        const auto* list = qobject_cast<QComboBox*>(&Cell(name));
        return list != nullptr ? list->currentText() : Cell<QLineEdit>(name).displayText();
    }

    QStringList Items(const QString& name) const {
        const auto& list = Cell<QComboBox>(name);
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        return items;
    }

    void Pick(const QString& name, const QString& item) const {
        auto& list = Cell<QComboBox>(name);
        const int index = list.findText(item);
        if (index < 0 || !list.isEnabled())
            throw std::invalid_argument("cannot pick " + item.toStdString() + " in " + name.toStdString());
        list.setCurrentIndex(index);
        emit list.activated(index);
    }

    // Enters the edit, which selects its text, types ('\b' is Backspace) and leaves it.
    void Type(const QString& name, const QString& keys) const {
        auto& edit = Cell<QLineEdit>(name);
        edit.clearFocus();
        edit.setFocus();
        QTest::keyClicks(&edit, keys);
        edit.clearFocus();
    }

    // Presses Tab once round the window, and names the cells that it visits.
    QStringList TabThrough(const QString& first) const {
        QStringList visited;
        Cell(first).setFocus();
        do {
            if (const QString name = m_holder.window()->focusWidget()->objectName(); name.contains('/'))
                visited << name;
            QTest::keyClick(m_holder.window()->focusWidget(), Qt::Key_Tab);
        } while (!Cell(first).hasFocus());
        return visited;
    }

private:
    QWidget& m_holder;
};

} // namespace tl58
