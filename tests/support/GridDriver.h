// Works a grid page as the user does. A cell is named by its row's caption ("" for the on/off row) and its column.
#pragma once

#include "controls/grid/GridPage.h"
#include "controls/grid/LinkLabel.h"
#include "controls/grid/PopupListBox.h"
#include "platform/Text.h"
#include "support/ScriptedDesktop.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace tl58 {

class GridDriver {
public:
    // Shows the page as a window, unless it is in one.
    explicit GridDriver(GridPage& page) : m_page(page) {
        if (page.isWindow()) {
            page.resize(900, 560);
            page.show();
        }
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(page.window()));
    }

    // The column titles are the row "title"; a button across the grid and the edit above it are in column 0.
    QWidget& Cell(const QString& row, int column) const { return Named(QString("%1/%2").arg(row).arg(column)); }
    bool Enabled(const QString& row, int column) const { return Cell(row, column).isEnabled(); }
    QString Text(const QString& row, int column) const {
        auto* edit = qobject_cast<QLineEdit*>(&Cell(row, column));
        return edit ? edit->text() : dynamic_cast<CLinkLabel&>(Cell(row, column)).Text();
    }
    // "row/column", or "Left", "Right" or "Close".
    static QString Focus() { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : ""; }
    // Null while no list is open.
    CPopupListBox* List() const {
        auto* list = m_page.findChild<CPopupListBox*>();
        return list && list->isVisible() ? list : nullptr;
    }

    void Click(const QString& row, int column = kDefaultColumn) const { ClickOn(Cell(row, column)); }
    // "Left", "Right" or "Close".
    void Press(const QString& button, int times = 1) const {
        while (times-- > 0)
            ClickOn(Named(button));
    }
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // Opens the cell's list and leaves it open.
    QStringList Choices(const QString& row, int column) const {
        Click(row, column);
        QStringList texts;
        for (int item = 0; List() && item < List()->count(); ++item)
            texts << List()->item(item)->text();
        return texts;
    }
    void Pick(const QString& row, int column, const QString& text) const {
        ASSERT_TRUE(Enabled(row, column)) << row.toStdString() << " is disabled in column " << column;
        const qsizetype item = Choices(row, column).indexOf(text);
        ASSERT_GE(item, 0) << row.toStdString() << " does not offer " << text.toStdString();
        List()->setCurrentRow(static_cast<int>(item));
        Key(Qt::Key_Return);
        if (List()) // it stores on a click instead
            QTest::mouseClick(List()->viewport(), Qt::LeftButton, {},
                              List()->visualItemRect(List()->currentItem()).center());
    }
    // Over the whole text; the focus stays in the edit.
    void Type(const QString& row, int column, const QString& keys) const {
        auto& edit = dynamic_cast<QLineEdit&>(Cell(row, column));
        ASSERT_TRUE(edit.isEnabled()) << row.toStdString() << " is disabled in column " << column;
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, keys);
    }
    void Enter(const QString& row, int column, const QString& keys) const {
        Type(row, column, keys);
        Key(Qt::Key_Return);
    }

    // Tabs once round the page, which must change nothing, and returns the stops.
    QStringList TabRound(const Workspace& workspace) const {
        const CChannelGroupModel before = workspace.Data().ChannelGroupModel;
        const bool modified = workspace.DataModified();
        QStringList stops;
        for (m_page.FocusFirstCell(); !stops.contains(Focus()); Key(Qt::Key_Tab))
            stops << Focus();
        EXPECT_TRUE(workspace.Data().ChannelGroupModel == before);
        EXPECT_EQ(workspace.DataModified(), modified);
        return stops;
    }

    // Picks every choice of every enabled list in the column, but for the rows with rules of their own. Each must
    // change its own bits of its own item, or of all the page's items for a Default choice, and nothing else.
    void ExpectChoicesKeepToTheirBits(Workspace& workspace, int column,
                                      const std::set<std::string>& except = {}) const {
        for (const GridRow& row : m_page.Description().Rows) {
            const QString caption = ToQt(row.Caption);
            if (!std::holds_alternative<GridList>(row.Control) || except.contains(row.Caption) ||
                (column == kDefaultColumn && !row.Default) || !Enabled(caption, column))
                continue;
            for (const QString& text : Choices(caption, column)) {
                SCOPED_TRACE(row.Caption + ": " + text.toStdString());
                const RadioData before = workspace.Data();
                Pick(caption, column, text);
                ExpectOnlyRowChanged(row, column, FromQt(text), before, workspace.Data());
                workspace.Edit() = before;
                m_page.FillControls();
            }
        }
    }

private:
    QWidget& Named(const QString& name) const {
        if (auto* widget = m_page.findChild<QWidget*>(name))
            return *widget;
        throw std::invalid_argument("the grid has no " + name.toStdString());
    }

    static void ClickOn(QWidget& widget) {
        if (widget.isEnabled() && widget.focusPolicy() != Qt::NoFocus)
            widget.setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(&widget, Qt::LeftButton);
    }

    void ExpectOnlyRowChanged(const GridRow& row, int column, const std::string& text, const RadioData& before,
                              RadioData after) const {
        const GridDescription& grid = m_page.Description();
        const bool all = column == kDefaultColumn;
        const int first = all ? grid.Columns.First : m_page.FirstShownItem() + column - 1;
        for (int item = first; item < first + (all ? grid.Columns.Count : 1); ++item) {
            const CodeTable choices = std::get<GridList>(row.Control).Choices(after, item);
            EXPECT_EQ(CodeToText(choices, row.Field.Get(after, item)), text) << "item " << item;
            for (const GridRow& other : grid.Rows)
                EXPECT_TRUE(&other == &row || !other.Field.Get ||
                            other.Field.Get(after, item) == other.Field.Get(before, item))
                    << other.Caption << " changed too";
            row.Field.Set(after, item, row.Field.Get(before, item));
        }
        if (all)
            after.ChannelGroupModel.GroupDefaults = before.ChannelGroupModel.GroupDefaults;
        EXPECT_TRUE(after.ChannelGroupModel == before.ChannelGroupModel) << "other bits changed too";
    }

    GridPage& m_page;
};

} // namespace tl58
