/*
 * Shows a window of items as a grid of cells and stores what the user picks or types into the
 * workspace. A list choice runs through StoreListChoice, StoreCode and Conclude; a key is stored
 * by OnKey, and FinishEdit later commits the text. FillControls reads all cells afresh, since one
 * value may decide what others show or allow. m_open, the cell whose list is shown, and m_typed,
 * the edit in progress, tie these calls together, and both point into m_cells.
 */
#include "controls/grid/GridPage.h"

#include "controls/FieldEdit.h"
#include "controls/grid/LinkLabel.h"
#include "controls/grid/PopupListBox.h"
#include "platform/Help.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QScopedValueRollback>
#include <fmt/printf.h>

#include <algorithm>
#include <utility>

namespace tl58 {
namespace {

constexpr int kListRise = 10; // pixels above its cell

} // namespace

GridPage::GridPage(Workspace& workspace, const QString& helpTopic) : CScrollPage(helpTopic), m_workspace(workspace) {}

// The cells go first: one that loses the focus on the way still reports to the page.
GridPage::~GridPage() {
    // With these null, FinishEdit and ClosePopup return at once instead of reaching for a widget
    // that is being destroyed.
    m_typed = m_open = nullptr;
    m_tabOrder.clear();
    delete Body();
}

void GridPage::FillControls() {
    for (int item = FirstShownItem(); CLinkLabel * title : m_titles) {
        // With three own items from 0 and Existing at 4, the fourth title is numbered but grey and
        // the fifth is blank.
        title->SetText(item < m_grid.Columns.Existing ? ToQt(fmt::sprintf(m_grid.Columns.Title, item + 1)) : "");
        if (!IsOwnItem(item++)) {
            SetShade(*title, CellShade::Grey);
            title->setEnabled(false);
        }
    }
    for (Cell& cell : m_cells)
        FillCell(cell);

    // A list must not store into an item that it was not made for.
    if (m_open && (!IsEnabled(*m_open) ||
                   std::get<GridList>(m_open->Row.Control).Choices(m_workspace.Data(), m_open->Item) != m_offered))
        ClosePopup();
}

void GridPage::FillCell(Cell& cell) {
    if (cell.Column != kDefaultColumn) {
        // Worked out on each fill because the window moves: at position 5, column 2 shows item 6.
        // Default cells keep kDefaultItem.
        cell.Item = FirstShownItem() + cell.Column - 1;
        if (cell.Row.Visible)
            cell.Widget->setVisible(IsOwnItem(cell.Item) && cell.Row.Visible(m_workspace.Data(), cell.Item));
    }
    cell.Widget->setEnabled(IsEnabled(cell));

    if (auto* label = qobject_cast<CLinkLabel*>(cell.Widget)) {
        label->SetText(TextOf(cell));
    } else if (auto* edit = qobject_cast<QLineEdit*>(cell.Widget)) {
        // After a choice that prompts, the other edits of that column are left alone too, until
        // FinishEdit.
        const bool beingTyped = m_typed && (m_typed == &cell || (m_prompted && m_typed->Column == cell.Column));
        // Setting an equal text would still move the caret, so it is skipped.
        if (const QString text = TextOf(cell); !beingTyped && text != edit->text()) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    }
}

// Tests the upper end alone; callers have to start at First or later.
bool GridPage::IsOwnItem(int item) const {
    return item < m_grid.Columns.First + m_grid.Columns.Count;
}

bool GridPage::IsEnabled(const Cell& cell) const {
    const auto holds = [&](const Rule<bool>& rule) { return !rule || rule(m_workspace.Data(), cell.Item); };
    if (cell.Column == kDefaultColumn)
        return !cell.Row.Default || holds(cell.Row.Default->Enabled);
    // Ownership is tested first, so the rules are not asked about items beyond the page. An absent
    // rule counts as fulfilled.
    return IsOwnItem(cell.Item) && (cell.Row.LiveIfOff || holds(m_grid.IsOn)) && holds(cell.Row.Enabled);
}

// Whether no cell is shown to its left.
bool GridPage::IsFirstOnLine(const Cell& cell) const {
    return cell.Title != nullptr && std::ranges::none_of(m_cells, [&cell](const Cell& other) {
               return other.Title == cell.Title && !other.Widget->isHidden() && other.Widget->x() < cell.Widget->x();
           });
}

// A Default without a getter of its own shows the remembered code, and another cell without one
// reads as 0.
int GridPage::CodeOf(const Cell& cell) const {
    const bool isDefault = cell.Column == kDefaultColumn && cell.Row.Default;
    if (const Field& field = isDefault ? cell.Row.Default->Field : cell.Row.Field; field.Get)
        return field.Get(m_workspace.Data(), cell.Item);
    return isDefault ? RememberedDefault(cell.Row) : 0;
}

QString GridPage::TextOf(const Cell& cell) const {
    if (cell.Item >= m_grid.Columns.Existing)
        return {};
    return ToQt(cell.Row.TextOfCode(m_workspace.Data(), cell.Item, CodeOf(cell)));
}

// Start is used just the first time; after that the stored code is found. Rows with the same
// caption under one help topic share a code. StoreCode writes through the returned reference.
int& GridPage::RememberedDefault(const GridRow& row) const {
    auto& codes = m_workspace.Memory().DefaultCodes;
    return codes.try_emplace({FromQt(HelpTopicOf(this)), row.Caption}, row.Default->Start).first->second;
}

int GridPage::LastPosition() const {
    const GridColumns& columns = m_grid.Columns;
    // With 12 items from 0 and two blocks of 5, the last position is 2; with 7 items it is 0. It
    // never falls below First, which the clamp in MoveColumns relies on.
    return columns.First + std::max(columns.Count - columns.PerBlock * columns.Blocks, 0);
}

void GridPage::MoveColumns(int step) {
    *m_grid.Columns.Position = std::clamp(FirstShownItem() + step, m_grid.Columns.First, LastPosition());
    FillControls();
}

void GridPage::FocusFirstCell() {
    // Going forward from the last stop wraps round to the first. The tab order must not be empty.
    MoveFocus(m_tabOrder.back(), true);
}

// What was typed decides which cells are enabled, so it is stored before the next one is chosen.
bool GridPage::focusNextPrevChild(bool next) {
    const QWidget* from = focusWidget();
    // Focus on something outside the tab order is left to the base class.
    if (!isVisible() || std::ranges::count(m_tabOrder, from) == 0)
        return CScrollPage::focusNextPrevChild(next);
    FinishEdit();
    MoveFocus(from, next);
    return true;
}

// The first cell shown on a line with its row's title, where the window is wide enough for both; and a cell that the
// keys come to with its column's title too, where the window is high enough, so that the user sees whose it is.
QRect GridPage::KeptInView(const QWidget& focus, bool arriving) const {
    const auto cell = std::ranges::find(m_cells, &focus, &Cell::Widget);
    QRect kept = CScrollPage::KeptInView(focus, arriving);
    if (cell != m_cells.end() && IsFirstOnLine(*cell))
        AddWhereItFits(kept, PlaceOf(*cell->Title));
    if (cell != m_cells.end() && cell->ColumnTitle != nullptr && arriving)
        AddWhereItFits(kept, PlaceOf(*cell->ColumnTitle));
    return kept;
}

void GridPage::MoveFocus(const QWidget* from, bool forward) {
    const auto count = std::ssize(m_tabOrder);
    const auto start = std::ranges::find(m_tabOrder, from) - m_tabOrder.begin();
    for (int distance = 1; distance <= count; ++distance) {
        // Going back adds count - distance, which keeps the index from turning negative: from 0 of
        // 4, one step back is (0 + 3) % 4 = 3. The last try is the starting stop itself.
        QWidget* stop = m_tabOrder[(start + (forward ? distance : count - distance)) % count];
        if (stop->isEnabled() && !stop->isHidden()) {
            stop->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason); // which brings it into view
            return;
        }
    }
}

void GridPage::OpenCellPopup(Cell& cell) {
    m_workspace.Desk().Beep();
    ClosePopup();
    // One list serves all cells and is refilled for each; it belongs to the body and goes with it.
    if (!m_list) {
        m_list = new CPopupListBox(Body());
        connect(m_list, &CPopupListBox::ListEnter, this, [this] { StoreListChoice(false); });
        connect(m_list, &CPopupListBox::ListSelect, this, [this] { StoreListChoice(true); });
    }
    const auto& list = std::get<GridList>(cell.Row.Control);
    m_open = &cell;
    // Kept as a copy, because StoreListChoice looks up the chosen row in it and FillControls
    // compares it with the current choices.
    m_offered = list.Choices(m_workspace.Data(), cell.Item);
    m_list->Fill(m_offered);
    m_list->setAccessibleName(cell.Widget->accessibleName());
    auto* label = static_cast<CLinkLabel*>(cell.Widget);
    label->SetOpen(true);

    // To the right of the cell, unless the block ends too soon.
    const QRect box = label->geometry();
    const int perBlock = m_grid.Columns.PerBlock;
    // With 5 columns to a block and a list 2 wide, column 3 gives 2 + 2 = 4 and opens to the
    // right; column 4 gives 5 and opens to the left.
    const bool left = cell.Column != kDefaultColumn && (cell.Column - 1) % perBlock + list.Width >= perBlock;
    const int width = list.Width * box.width() + list.Overlap;
    const int x = left ? box.x() - width : box.x() + box.width() - list.Overlap;
    // A cell may show its value in a shorter form than the list.
    const auto stored = m_offered.Find(CodeOf(cell));
    ShowPopupList(*m_list, {x, box.y() - kListRise, width, list.Height * box.height()},
                  stored ? ToQt(m_offered.Items[*stored].Text) : label->Text(), left ? Qt::RightEdge : Qt::LeftEdge);
}

void GridPage::ClosePopup() {
    // Cleared first, so that a nested call caused by the focus change finds nothing to close.
    const Cell* cell = std::exchange(m_open, nullptr);
    if (!cell)
        return;
    static_cast<CLinkLabel*>(cell->Widget)->SetOpen(false);
    // The focus goes back before the list is hidden, as Qt would otherwise pass it on by itself.
    if (focusWidget() == m_list)
        cell->Widget->setFocus();
    m_list->hide();
}

void GridPage::StoreListChoice(bool bySelection) {
    if (!m_open)
        return;
    const Cell& cell = *m_open;
    const auto& list = std::get<GridList>(cell.Row.Control);
    // Both signals of the list arrive here, and the row's description decides which of them
    // stores.
    if (bySelection != list.StoresOnSelection)
        return;
    if (!list.Silent)
        m_workspace.Desk().Beep();
    // Read before closing. The cell reference outlives ClosePopup, which resets just the pointer
    // to it.
    const int code = m_offered.Items[m_list->currentRow()].Code;
    ClosePopup();

    m_prompted = list.Prompts && list.Prompts(m_workspace.Data(), cell.Item, code);
    // The next cell must hold a GridEdit, as FinishEdit takes one from it. This is set before
    // Conclude so that the refill spares what the user is about to type.
    if (m_prompted)
        m_typed = &*std::next(std::ranges::find(m_cells, cell.Widget, &Cell::Widget));
    StoreCode(cell, code);
    Conclude(cell);
    // Comes after Conclude, whose refill settles which cells are enabled. Browsing a list that
    // stores on selection does not move the focus.
    if (m_prompted || (list.MovesOn && !bySelection))
        MoveFocus(cell.Widget, true);
}

void GridPage::StoreCode(const Cell& cell, int code) {
    RadioData& radio = m_workspace.Edit();
    if (cell.Column != kDefaultColumn) {
        cell.Row.Field.Set(radio, cell.Item, code);
        return;
    }
    const GridDefault& own = *cell.Row.Default;
    if (own.Field.Set)
        own.Field.Set(radio, kDefaultItem, code);
    else
        RememberedDefault(cell.Row) = code;
    // Spreads the code over all items of the page, including those scrolled out of view: with 12
    // items from 0, items 0 to 11.
    for (int item = m_grid.Columns.First; IsOwnItem(item); ++item)
        (own.Spread ? own.Spread : cell.Row.Field.Set)(radio, item, code);
}

void GridPage::OnKey(Cell& cell, FieldEdit& edit) {
    const auto& rules = std::get<GridEdit>(cell.Row.Control);
    const std::string text = FromQt(edit.text());
    if (const Refusal refusal = rules.Check ? rules.Check(m_workspace.Data(), cell.Item, text) : std::nullopt) {
        if (rules.RefusalModifies)
            m_workspace.Edit();
        // Puts the stored text back before the message appears.
        edit.setText(TextOf(cell).trimmed());
        Tell(*refusal);
        return;
    }

    RadioData& radio = m_workspace.Edit();
    if (!edit.WasTyped())
        return; // the edit itself refused the key
    m_typed = &cell;
    if (rules.Store)
        rules.Store(radio, cell.Item, text);
    if (rules.Parse)
        StoreCode(cell, rules.Parse(text));
    if (rules.Parse && cell.Column == kDefaultColumn) {
        // setText moves the caret to the end, so it is put back. The explicit setText is needed
        // because FillControls skips the edit in m_typed.
        const int caret = edit.cursorPosition();
        edit.setText(TextOf(cell));
        edit.setCursorPosition(caret);
        FillControls();
    }
}

void GridPage::FinishEdit() {
    // A message takes the focus from the edit, which must not count as leaving it.
    if (!m_typed || m_telling)
        return;
    // Cleared before the commit, so that the refill in Conclude may replace the typed text with
    // its stored form.
    const Cell& cell = *std::exchange(m_typed, nullptr);
    m_prompted = false;
    auto* edit = static_cast<QLineEdit*>(cell.Widget);
    edit->setModified(false);
    if (const TextStore& commit = std::get<GridEdit>(cell.Row.Control).Commit) {
        commit(m_workspace.Edit(), cell.Item, FromQt(edit->text()));
        Conclude(cell);
    }
}

void GridPage::Conclude(const Cell& cell) {
    Notices notices;
    if (cell.Row.AfterStore && cell.Column != kDefaultColumn)
        notices = cell.Row.AfterStore(m_workspace.Edit(), cell.Item);
    // The grid is refilled before the notices, so it is up to date while a message is open.
    FillControls();
    for (const std::string& notice : notices)
        Tell(notice);
}

void GridPage::Tell(const std::string& message) {
    const QScopedValueRollback telling(m_telling, true);
    // An empty message is a beep alone, so a refusal without a text still gets a sound.
    if (message.empty())
        m_workspace.Desk().Beep();
    else
        m_workspace.Desk().ShowMessage(ToQt(message));
}

} // namespace tl58
