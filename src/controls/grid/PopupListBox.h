// The list from which a cell's value is picked. It is a child of the page, because it stays open without the focus.
#pragma once

#include <QListWidget>

namespace tl58 {

struct CodeTable;

class CPopupListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CPopupListBox(QWidget* parent);

    void Fill(const CodeTable& choices);

signals:
    // Enter or a double-click.
    void ListEnter();
    void ListTab();
    // The user has clicked an item, or moved the selection with a key.
    void ListSelect();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Shows the list with the focus, and the first item of that text selected, or else its first. `place` is in the
// parent's coordinates; the list grows, away from the edge `anchor`, to show its texts whole, and stays in the parent.
void ShowPopupList(CPopupListBox& list, QRect place, const QString& currentText, Qt::Edge anchor = Qt::LeftEdge);

} // namespace tl58
