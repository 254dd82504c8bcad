#include "fivetone/CellTableView.h"

#include "controls/FilterEdit.h"
#include "controls/Keys.h"
#include "controls/Refusals.h"
#include "controls/grid/LinkLabel.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyledItemDelegate>

#include <utility>

namespace tl58 {
namespace {

constexpr int kNumberLength = 4;

Cell CellOf(const QModelIndex& index) {
    return {index.row() + 1, index.column() + 1};
}

QStringList Labels(const std::vector<std::string>& titles) {
    QStringList labels;
    for (const std::string& title : titles)
        labels << ToQt(title);
    return labels;
}

} // namespace

class CellTableView::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(CellTableView& view) : QStyledItemDelegate(&view), m_view(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                          const QModelIndex& index) const override {
        const CellKind kind = m_view.KindOf(index);
        auto* editor = new CFilterEdit(parent);
        SetShade(*editor, CellShade::White);
        if (kind == CellKind::Name)
            editor->SetMode(CFilterEdit::Mode::Name, std::tuple_size_v<RadioText>);
        else
            editor->SetMode(CFilterEdit::Mode::ToneCode, kind == CellKind::Code ? kFiveToneCodeLength : kNumberLength);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // Padding would use up the editor's length; a name keeps its leading blanks.
        QString text = index.data().toString();
        while (text.endsWith(' '))
            text.chop(1);
        static_cast<CFilterEdit*>(editor)->setText(m_view.KindOf(index) == CellKind::Name ? text : text.trimmed());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override {
        const auto& edit = *static_cast<CFilterEdit*>(editor);
        if (edit.WasTyped())
            m_view.Change(index, m_view.KindOf(index) == CellKind::Code ? edit.text().toUpper() : edit.text());
    }

protected:
    // The cursor shows on a cell that cannot be changed, which cannot be selected.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index == m_view.currentIndex())
            option->state |= QStyle::State_Selected;
    }

private:
    CellTableView& m_view;
};

CellTableView::CellTableView(Workspace& workspace, CellTable table)
    : QTableWidget(static_cast<int>(table.RowTitles.size()), static_cast<int>(table.ColumnTitles.size())),
      m_workspace(workspace), m_table(std::move(table)) {
    setAccessibleName(ToQt(m_table.Title));
    setVerticalHeaderLabels(Labels(m_table.RowTitles));
    setHorizontalHeaderLabels(Labels(m_table.ColumnTitles));
    setItemDelegate(new Delegate(*this));
    setEditTriggers(AnyKeyPressed);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    connect(this, &QTableWidget::doubleClicked, this, &CellTableView::Activate);

    // The table is always shown whole; the page around it does the scrolling.
    const int letter = fontMetrics().horizontalAdvance('M');
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
    for (int column = 0; column < columnCount(); ++column)
        setColumnWidth(column, (KindOf(model()->index(0, column)) == CellKind::Stepped ? 6 : 11) * letter);
    for (QHeaderView* header : {verticalHeader(), horizontalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
    }
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, new QTableWidgetItem);
    FillCells();
}

QSize CellTableView::sizeHint() const {
    return QSize(verticalHeader()->sizeHint().width() + horizontalHeader()->length(),
                 horizontalHeader()->sizeHint().height() + verticalHeader()->length()) +
           2 * QSize(frameWidth(), frameWidth());
}

void CellTableView::FillCells() {
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QModelIndex index = model()->index(row, column);
            const CellKind kind = KindOf(index);
            QTableWidgetItem& cell = *item(row, column);
            cell.setText(ToQt(m_table.Text(m_workspace.Data(), CellOf(index))));
            cell.setTextAlignment(Qt::AlignCenter);
            // A cell that cannot be changed is grey, one that can is white, whatever the desktop's colours; the
            // cursor keys pass the grey ones by.
            const bool isFixed = kind == CellKind::Fixed;
            cell.setFlags(isFixed ? Qt::NoItemFlags
                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                        (kind == CellKind::Stepped ? Qt::NoItemFlags : Qt::ItemIsEditable));
            cell.setBackground(ShadeColor(isFixed ? CellShade::Grey : CellShade::White));
            cell.setForeground(QColor(Qt::black));
        }
    }
}

// Arriving by the keys, or with no cell current, the cursor stands on the first cell that can be changed.
void CellTableView::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool byKeys = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    const bool isPlaced = currentIndex().isValid() && !(byKeys && IsFixed(currentIndex()));
    if (reason == Qt::MouseFocusReason || isPlaced)
        return;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (const QModelIndex index = model()->index(row, column); !IsFixed(index))
                return setCurrentIndex(index);
}

void CellTableView::keyPressEvent(QKeyEvent* event) {
    const bool isTyping = !event->text().isEmpty() && event->text().front().isPrint();
    if (currentIndex().isValid() && IsFixed(currentIndex()) && (IsEnter(*event) || isTyping))
        m_workspace.Desk().Beep();
    else if (!IsEnter(*event) && event->key() != Qt::Key_Space)
        QTableWidget::keyPressEvent(event);
    else if (state() != EditingState && currentIndex().isValid())
        Activate(currentIndex());
}

// A click on a cell that cannot be changed makes it current too, so that nothing typed next goes into another.
void CellTableView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && IsFixed(index) && event->button() == Qt::LeftButton)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::Clear);
    else
        QTableWidget::mousePressEvent(event);
}

// Not while the mouse is at work, which must find the cell it pressed where it was; the scroll area shows it after.
void CellTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (QApplication::mouseButtons() != Qt::NoButton)
        return;
    QWidget* holder = parentWidget();
    while (holder != nullptr && qobject_cast<QScrollArea*>(holder) == nullptr)
        holder = holder->parentWidget();
    if (holder == nullptr || !current.isValid())
        return;
    auto& area = *static_cast<QScrollArea*>(holder);
    // The titles come into view with the first row or column.
    QRect cell(viewport()->mapTo(area.widget(), visualRect(current).topLeft()), visualRect(current).size());
    const QPoint corner = mapTo(area.widget(), QPoint());
    if (current.column() == 0)
        cell.setLeft(corner.x());
    if (current.row() == 0)
        cell.setTop(corner.y());
    area.ensureVisible(cell.center().x(), cell.center().y(), cell.width() / 2 + 1, cell.height() / 2 + 1);
}

// Tab or Shift+Tab out of a refused entry stays on its cell.
void CellTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableWidget::closeEditor(editor, std::exchange(m_refused, false) ? QAbstractItemDelegate::NoHint : hint);
}

CellKind CellTableView::KindOf(const QModelIndex& index) const {
    return m_table.Kind(m_workspace.Data(), CellOf(index));
}

void CellTableView::Activate(const QModelIndex& index) {
    if (KindOf(index) == CellKind::Stepped)
        Change(index, {});
    else if (!IsFixed(index))
        edit(index);
}

void CellTableView::Change(const QModelIndex& index, const QString& typed) {
    RadioData next = m_workspace.Data();
    if (const Refusal refusal = m_table.Change(next, CellOf(index), FromQt(typed))) {
        m_refused = true;
        ShowRefusal(m_workspace.Desk(), *this, ToQt(*refusal));
        // The message took the keys and the editor went meanwhile: they come back to the refused cell, so that the
        // user can type again at once, also after a command that stored what was typed.
        setCurrentIndex(index);
        if (isVisible())
            setFocus(Qt::OtherFocusReason);
        return;
    }
    m_workspace.Edit() = next;
    FillCells();
}

} // namespace tl58
