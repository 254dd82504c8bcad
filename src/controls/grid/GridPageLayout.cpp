// How a grid page makes its widgets. They are made in tab order: the Default column, each item's column, the buttons.

#include "controls/Buttons.h"
#include "controls/CodeEdits.h"
#include "controls/NumberEdit.h"
#include "controls/grid/GridPage.h"
#include "controls/grid/LinkLabel.h"
#include "platform/Font.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace tl58 {
namespace {

// The lines and columns of the layout.
constexpr int kHeaderLine = 0;
constexpr int kArrowLine = 1;
constexpr int kPageTitleLine = 2;
constexpr int kCaptionPlace = 0;
constexpr int kDefaultPlace = 1;
constexpr int kFirstItemPlace = 2;
// QGridLayout takes a column span of -1 as reaching to its right edge, so these items cover the
// grid however many columns it has.
constexpr int kToTheEnd = -1;
constexpr int kGap = 6;

// Indexed by GridEdit::Side, so the order must stay Left, Centre, Right.
constexpr Qt::AlignmentFlag kAlignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

template <typename Control>
bool Is(const GridRow& row) {
    return std::holds_alternative<Control>(row.Control);
}

QLabel* Caption(const std::string& text, Qt::Alignment alignment = Qt::AlignLeft) {
    auto* label = new QLabel(QString::fromStdString(text));
    label->setTextFormat(Qt::PlainText);
    label->setFont(Bold(label->font()));
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setContentsMargins(0, 0, kGap, 0);
    return label;
}

QLabel* Heading(const std::string& text, bool centred = true) {
    QLabel* label = Caption(text, centred ? Qt::AlignHCenter : Qt::AlignLeft);
    label->setContentsMargins(0, kGap, 0, kGap / 2);
    return label;
}

CLinkLabel* Framed(const std::string& text) {
    auto* box = new CLinkLabel;
    box->SetText(ToQt(text));
    box->SetCentred();
    return box;
}

bool HasDefaults(const GridDescription& grid) {
    return std::ranges::any_of(grid.Rows, [](const GridRow& row) { return row.Default.has_value(); });
}

// Calls `visit(row, line)`, with the lines counted on from that of the titles.
template <typename Visit>
void ForEachRow(const GridDescription& grid, int line, Visit visit) {
    for (const GridRow& row : grid.Rows)
        visit(row, row.SharesLine ? line : ++line);
}

// Puts a cell in the grid, or beside the cell that is already there. For the second case the row
// before must have put a cell at the same line and place.
void Place(QGridLayout& layout, QWidget* cell, int line, int place, bool beside) {
    if (!beside) {
        layout.addWidget(cell, line, place);
        return;
    }
    QLayoutItem* first = layout.itemAtPosition(line, place);
    // removeItem does not delete the item, so the new box can take it over. Without this step the
    // grid and the box would both hold it.
    layout.removeItem(first);
    auto* pair = new QHBoxLayout;
    pair->addItem(first);
    pair->addWidget(cell);
    layout.addLayout(pair, line, place);
}

} // namespace

void GridPage::Build(GridDescription description) {
    // The description is kept in the page because the buttons' actions point into its rows. The
    // rows must not be replaced or moved while the widgets live.
    m_grid = std::move(description);
    GridColumns& columns = m_grid.Columns;
    m_position = columns.First;
    // A description without a position of its own uses the page's. This comes before AddArrows,
    // which dereferences the pointer.
    if (!columns.Position)
        columns.Position = &m_position;

    auto* layout = new QGridLayout(Body());
    layout->setSpacing(0);
    // Without any Default cell the column gets no share of the spare width, and the item columns
    // divide it equally.
    layout->setColumnStretch(kDefaultPlace, HasDefaults(m_grid) ? 1 : 0);
    for (int place = 0; place < columns.PerBlock; ++place)
        layout->setColumnStretch(kFirstItemPlace + place, 1);
    AddHeader(*layout);
    for (int block = 0; block < columns.Blocks; ++block)
        AddBlock(*layout, block);
    // The arrows stand above the blocks but are made after them, so that they follow the cells in
    // m_tabOrder.
    AddArrows(*layout);
    // rowCount() is one past the last used line, so an empty line takes the spare height and the
    // rows stay together at the top.
    layout->setRowStretch(layout->rowCount(), 1);
    FillControls();
}

void GridPage::AddHeader(QGridLayout& layout) {
    auto* header = new QHBoxLayout;
    header->setSpacing(kGap);
    for (const GridFact& fact : m_grid.Header) {
        header->addWidget(new QLabel(ToQt(fact.Caption)));
        header->addWidget(Framed(fact.Text));
        header->addSpacing(2 * kGap);
    }
    if (m_grid.Setting) {
        header->addWidget(new QLabel(ToQt(m_grid.Setting->Caption)));
        header->addWidget(AddCell(*m_grid.Setting, kDefaultColumn));
        header->addWidget(new QLabel(ToQt(m_grid.SettingUnit)));
        // AddCell may have chosen light grey, as for any cell of the Default column; in the header
        // the cell is white. m_cells.back() is that cell only until the next AddCell.
        SetShade(*m_cells.back().Widget, CellShade::White);
    }
    header->addStretch(1);
    // The stretch counts as one item, so a count of 1 means an empty header, which then leaves no
    // gap below it.
    header->setContentsMargins(0, 0, 0, header->count() > 1 ? kGap : 0);
    layout.addLayout(header, kHeaderLine, kCaptionPlace, 1, kToTheEnd);
    if (!m_grid.Title.empty())
        layout.addWidget(Heading(m_grid.Title), kPageTitleLine, kDefaultPlace, 1, kToTheEnd);
}

void GridPage::AddBlock(QGridLayout& layout, int block) {
    const int gapLine = std::max(layout.rowCount(), kPageTitleLine + 1);
    const int titleLine = gapLine + 1;
    layout.setRowMinimumHeight(gapLine, block == 0 ? kGap / 2 : 2 * kGap);
    layout.addWidget(Caption(m_grid.Columns.Caption), titleLine, kCaptionPlace);
    // The captions go in before the columns, because AddColumn looks them up in the layout to link
    // each cell with its caption.
    ForEachRow(m_grid, titleLine, [&](const GridRow& row, int line) { AddCaption(layout, row, line); });

    if (HasDefaults(m_grid))
        AddColumn(layout, kDefaultColumn, titleLine);
    // Columns are numbered on through the blocks: with 8 per block, block 0 has 1 to 8 and block 1
    // has 9 to 16.
    for (int column = 1; column <= m_grid.Columns.PerBlock; ++column)
        AddColumn(layout, block * m_grid.Columns.PerBlock + column, titleLine);
    // Comes after the columns, because the buttons look up the column titles in the layout.
    AddButtons(layout, titleLine);
}

void GridPage::AddCaption(QGridLayout& layout, const GridRow& row, int line) {
    // A centred heading spans from the Default column on, another one from the caption column.
    // Buttons carry their caption themselves, and a row that shares its line has none.
    if (const auto* heading = std::get_if<GridHeading>(&row.Control))
        layout.addWidget(Heading(row.Caption, heading->Centred), line, heading->Centred ? kDefaultPlace : kCaptionPlace,
                         1, kToTheEnd);
    else if (!Is<GridButton>(row) && !row.SharesLine)
        layout.addWidget(Caption(row.Caption), line, kCaptionPlace);
}

void GridPage::AddColumn(QGridLayout& layout, int column, int titleLine) {
    const bool isDefault = column == kDefaultColumn;
    // With 8 columns per block, column 9 gives (9 - 1) % 8 = 0 and so stands in the first item
    // place again, in the next block's lines.
    const int place = isDefault ? kDefaultPlace : kFirstItemPlace + (column - 1) % m_grid.Columns.PerBlock;
    CLinkLabel* title = Framed(isDefault ? "Default" : "");
    title->setObjectName(QString("title/%1").arg(column));
    layout.addWidget(title, titleLine, place);
    // The Default column is left out, so the entries follow the item columns in order, starting
    // with column 1.
    if (!isDefault)
        m_titles.push_back(title);
    ForEachRow(m_grid, titleLine, [&](const GridRow& row, int line) {
        // A skipped row still uses up its line, so the cells of all columns stay level with their
        // captions.
        if (Is<GridButton>(row) || Is<GridHeading>(row) || (isDefault && !row.Default))
            return;
        Place(layout, AddCell(row, column), line, place, row.SharesLine);
        m_cells.back().ColumnTitle = title;
        // A cell that shares its line finds the caption of the row it stands beside.
        if (const QLayoutItem* caption = layout.itemAtPosition(line, kCaptionPlace))
            m_cells.back().Title = caption->widget();
    });
}

void GridPage::AddButtons(QGridLayout& layout, int titleLine) {
    ForEachRow(m_grid, titleLine, [&](const GridRow& row, int line) {
        const auto* button = std::get_if<GridButton>(&row.Control);
        if (button && button->PerColumn) {
            for (int column = 1; column <= m_grid.Columns.PerBlock; ++column) {
                layout.addWidget(AddCell(row, column), line, kFirstItemPlace + column - 1);
                // AddColumn has put a title at each of these places, so the lookup finds one.
                m_cells.back().ColumnTitle = layout.itemAtPosition(titleLine, kFirstItemPlace + column - 1)->widget();
            }
        } else if (button) {
            QWidget* wide = AddCell(row, kDefaultColumn);
            // Leaves 12 pixels of height beyond what the button asks for, which sets it apart from
            // the rows around it.
            layout.setRowMinimumHeight(line, wide->sizeHint().height() + 2 * kGap);
            layout.addWidget(wide, line, kFirstItemPlace, 1, kToTheEnd);
        }
    });
}

void GridPage::AddArrows(QGridLayout& layout) {
    const GridColumns& columns = m_grid.Columns;
    auto* bar = new QHBoxLayout;
    for (const int step : {-columns.Step, columns.Step}) {
        auto* arrow = new CRepeatButton(step < 0 ? Qt::LeftArrow : Qt::RightArrow, Body());
        arrow->setObjectName(arrow->accessibleName());
        arrow->Bind(*columns.Position, step, columns.First, LastPosition());
        WireButton(*arrow, [this, step] { MoveColumns(step); });
        // The pressed signal comes before clicked, so an edit is finished as soon as the arrow
        // goes down and not only on its release.
        connect(arrow, &QPushButton::pressed, this, &GridPage::FinishEdit);
        connect(arrow, &CRepeatButton::RepeatStep, this, &GridPage::FillControls);
        m_tabOrder.push_back(arrow);
        bar->addWidget(arrow);
    }
    // The bar is now left arrow, stretch, right arrow. Inserting Close at 2 and a stretch at 3
    // gives arrow, stretch, Close, stretch, arrow, which centres Close. In the tab order it still
    // follows both arrows.
    bar->insertStretch(1, 1);
    if (m_grid.Close) {
        auto* close = new CNotifyButton("Close", Body());
        close->setObjectName(close->text());
        WireButton(*close, m_grid.Close);
        m_tabOrder.push_back(close);
        bar->insertWidget(2, close);
        bar->insertStretch(3, 1);
    }
    layout.addLayout(bar, kArrowLine, kFirstItemPlace, 1, kToTheEnd);
}

QWidget* GridPage::AddCell(const GridRow& row, int column) {
    // The handlers below keep a reference to this cell, so m_cells must not move its elements when
    // later cells are added. Callers reach the new cell through m_cells.back() to fill in its
    // titles.
    Cell& cell = m_cells.emplace_back(Cell{row, column});
    CellShade shade = column == kDefaultColumn && row.Default && row.Default->Shaded ? CellShade::LightGrey //
                                                                                     : CellShade::White;
    if (const auto* format = std::get_if<GridEdit>(&row.Control)) {
        cell.Widget = MakeEdit(cell, *format);
    } else if (const auto* action = std::get_if<GridButton>(&row.Control)) {
        auto* button = new CNotifyButton(ToQt(row.Caption), Body());
        WireButton(*button, [action, &cell] { action->Press(cell.Item); });
        cell.Widget = button;
        // SetShade leaves a plain widget alone, so the button keeps its usual look.
        shade = CellShade::Plain;
    } else if (const auto* display = std::get_if<GridDisplay>(&row.Control)) {
        cell.Widget = new CLinkLabel(Body());
        shade = display->Grey ? CellShade::Grey : CellShade::Plain;
    } else {
        auto* label = new CLinkLabel(Body());
        // Lets the label take the focus by Tab and by click; a GridDisplay label gets no such
        // policy and stays out of the tab order.
        label->setFocusPolicy(Qt::StrongFocus);
        connect(label, &CLinkLabel::CellEnter, this, [this, &cell] { OpenCellPopup(cell); });
        cell.Widget = label;
    }
    SetShade(*cell.Widget, shade);
    cell.Widget->setAccessibleName(QString::fromStdString(row.Caption));
    cell.Widget->setObjectName(QString("%1/%2").arg(ToQt(row.Caption)).arg(column));
    if (!Is<GridDisplay>(row))
        m_tabOrder.push_back(cell.Widget);
    return cell.Widget;
}

QWidget* GridPage::MakeEdit(Cell& cell, const GridEdit& format) {
    // AddCell sets cell.Widget only after this method has returned, so the handler reads it when a
    // key arrives.
    const auto onKey = [this, &cell] { OnKey(cell, *static_cast<FieldEdit*>(cell.Widget)); };
    FieldEdit* edit = nullptr;
    if (format.Takes == GridEdit::Tag) {
        auto* tag = new CTagEdit(m_workspace.Desk(), Body());
        tag->SetFormat(format.Length);
        tag->AddAllowedChars(" ");
        connect(tag, &CTagEdit::TagChanged, this, onKey);
        edit = tag;
    } else if (format.Takes == GridEdit::Dtmf) {
        auto* code = new CHexCodeEdit(m_workspace.Desk(), Body());
        code->SetFormat(format.Length);
        code->AddAllowedChars("*#");
        // Taking out E and F in both cases and adding '*' and '#' turns the hex digits into the 16
        // DTMF signs.
        code->AddExcludedChars("EFef");
        // Five long codes fit side by side only at the width of digits; one full of letters scrolls.
        code->setMinimumWidth(code->fontMetrics().horizontalAdvance(QString(format.Length, u'0')) + 2 * kGap);
        connect(code, &CHexCodeEdit::HexEntry, this, onKey);
        edit = code;
    } else {
        auto* number = new CNumberEdit(m_workspace.Desk(), Body());
        number->SetFormat({.IntegerDigits = format.Length, .DecimalDigits = format.Decimals});
        // A plain number excludes the blank and both signs; a signed one excludes nothing further
        // here.
        number->AddExcludedChars(format.Takes == GridEdit::Number ? " +-" : "");
        connect(number, &CNumberEdit::NumberChanged, this, onKey);
        edit = number;
    }
    edit->setAlignment(kAlignments[format.Alignment]);
    QSizePolicy policy = edit->sizePolicy();
    policy.setRetainSizeWhenHidden(true); // so that the arrows do not resize the grid
    edit->setSizePolicy(policy);
    connect(edit, &FieldEdit::Entered, this, &GridPage::ClosePopup);
    connect(edit, &FieldEdit::Left, this, &GridPage::FinishEdit);
    return edit;
}

void GridPage::WireButton(CNotifyButton& button, const std::function<void()>& action) {
    // The action is captured by copy, since the one passed in may be a temporary that is gone
    // before the button is pressed.
    const auto press = [this, action] {
        // Comes first, so that an entry still being typed is dealt with before the action runs.
        FinishEdit();
        m_workspace.Desk().Beep();
        action();
    };
    connect(&button, &QPushButton::clicked, this, press);
    connect(&button, &CNotifyButton::ButtonEnter, this, press);
}

} // namespace tl58
