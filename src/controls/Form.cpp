/*
 * Builds titled groups of lists and entry fields from a description and ties them to the
 * workspace's data. Each control is kept with a function that fills it from the data. When the
 * user changes a value, it is stored through Edit() and Fill() then goes over all the controls,
 * because one value can alter the text, the choices or the enabled state of another. The controls
 * refer to the cells inside m_columns, which must therefore stay as it is for as long as they
 * live.
 */
#include "controls/Form.h"

#include "controls/ClickEdits.h"
#include "controls/CodeEdits.h"
#include "controls/ComboBoxes.h"
#include "controls/NumberEdit.h"
#include "controls/Refusals.h"
#include "platform/Font.h"
#include "platform/Text.h"
#include "workspace/Workspace.h"

#include <QGridLayout>
#include <QLabel>

#include <memory>

namespace tl58 {
namespace {

// The columns of a group's grid. A caption takes the title's too, unless the title stands beside it.
constexpr int kTitleColumn = 0;
constexpr int kCaptionColumn = 1;
constexpr int kFirstCellColumn = 2;
// As a column span, -1 makes QGridLayout extend the widget to the last column.
constexpr int kToLastColumn = -1;

constexpr int kGap = 4;

QLabel* NewLabel(const std::string& text, bool bold) {
    auto* label = new QLabel;
    // Otherwise QLabel would take a text that looks like markup for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(ToQt(text));
    if (bold)
        label->setFont(Bold(label->font()));
    return label;
}

CNumberEdit* NewNumberEdit(Desktop& desktop, const FormEdit& edit) {
    auto* field = new CNumberEdit(desktop);
    field->SetFormat({.IntegerDigits = edit.Length});
    field->AddExcludedChars(" +-");
    return field;
}

CFilterClickEdit* NewDecimalEdit(const FormEdit& edit) {
    auto* field = new CFilterClickEdit;
    field->SetMode(CFilterClickEdit::Mode::Decimal);
    field->SetTextLimit(edit.Length);
    return field;
}

CHexCodeEdit* NewDigitsEdit(Desktop& desktop, const FormEdit& edit) {
    auto* field = new CHexCodeEdit(desktop);
    field->SetFormat(edit.Length);
    field->AddAllowedChars(edit.Kind == EditKind::Dtmf ? "*#" : "");
    // CHexCodeEdit takes A-F; without E and F, A-D are left beside the digits, for both kinds of
    // code.
    field->AddExcludedChars("EFef");
    return field;
}

CTagEdit* NewTagEdit(Desktop& desktop, const FormEdit& edit) {
    auto* field = new CTagEdit(desktop);
    // The length comes from the type that stores the text, not from edit.Length.
    field->SetFormat(std::tuple_size_v<RadioText>);
    if (edit.Kind == EditKind::Password)
        field->setEchoMode(QLineEdit::Password);
    else
        field->AddAllowedChars(" ");
    return field;
}

// Captions and cells share a group's width evenly, so that the lists of all groups line up; a table's columns do.
void ShareWidth(QGridLayout& grid, const FormGroup& group) {
    int cells = 0;
    for (const FormRow& row : group.Rows)
        cells = std::max(cells, static_cast<int>(row.Cells.size()));
    // The two columns before the cells get this stretch each, and every cell gets 2. With 2 cells
    // and no table the captions have 2 + 2 against 2 + 2 for the cells, which is half the width.
    // In a table they have 1 + 1, as much as a single cell.
    const int captions = group.Style.Headings.size() > 1 ? 1 : cells;
    for (int column = 0; column < kFirstCellColumn + cells; ++column)
        grid.setColumnStretch(column, column < kFirstCellColumn ? captions : 2);
}

} // namespace

// The description is moved into the member before anything is built, since the controls keep
// pointers and references into it.
Form::Form(Workspace& workspace, FormColumns rows) : m_workspace(workspace), m_columns(std::move(rows)) {
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins({});
    for (const auto& groups : m_columns) {
        auto* column = new QVBoxLayout;
        columns->addLayout(column, 1);
        column->setSpacing(kGap);
        for (const FormGroup& group : groups)
            if (!group.Rows.empty())
                column->addWidget(BuildGroup(group));
        // Takes up the spare height, so that the groups stay together at the top.
        column->addStretch();
    }
    // Only now are all the controls in m_controls.
    FillControls();
}

// A field that still has the focus reports that it is left while the widgets are destroyed, after the rows have been.
Form::~Form() {
    for (const Control& control : m_controls)
        control.Widget->disconnect(this);
}

QWidget* Form::BuildGroup(const FormGroup& group) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(2 * kGap, kGap, kGap, kGap);
    grid->setHorizontalSpacing(kGap);
    grid->setVerticalSpacing(kGap / 2);
    ShareWidth(*grid, group);

    const GroupStyle& style = group.Style;
    const int captionColumn = style.TitleBeside ? kCaptionColumn : kTitleColumn;
    int line = 0;
    // Uses the current value of `line`. An empty caption adds no label, but its row still takes up
    // a line.
    const auto addCaption = [&](const std::string& text, bool bold) {
        if (!text.empty())
            grid->addWidget(NewLabel(text, bold), line, captionColumn, 1, kFirstCellColumn - captionColumn);
    };

    grid->addWidget(NewLabel(group.Title, true), line, kTitleColumn, 1, style.TitleBeside ? 1 : kToLastColumn);
    // A title that stands beside the rows shares its line with the headings or the first row.
    line += style.TitleBeside ? 0 : 1;
    if (!style.Headings.empty()) {
        addCaption(style.Headings.front(), false);
        // The first heading stands over the captions, so heading 1 belongs to the first cell, in
        // column 2.
        for (int i = 1; i < std::ssize(style.Headings); ++i)
            grid->addWidget(NewLabel(style.Headings[i], false), line, kCaptionColumn + i);
        ++line;
    }
    for (const FormRow& row : group.Rows) {
        addCaption(row.Caption, row.Bold);
        AddCells(*grid, line++, group, row);
    }
    return frame;
}

// The order in which they are added is the order in which Tab visits them.
void Form::AddCells(QGridLayout& grid, int line, const FormGroup& group, const FormRow& row) {
    const int last = static_cast<int>(row.Cells.size()) - 1;
    for (int step = 0; step <= last; ++step) {
        // Only the order of creation is reversed: of 3 cells, 2 is made first, then 1 and 0, each
        // still going to its own column.
        const int index = group.Style.TabsBackwards ? last - step : step;
        const FormCell& cell = row.Cells[index];
        const auto* list = std::get_if<FormList>(&cell.Control);
        m_controls.push_back(list ? NewList(cell, *list) : NewEdit(cell, std::get<FormEdit>(cell.Control)));

        QWidget* widget = m_controls.back().Widget;
        // One '>' for each cell to the left tells the cells of a row apart: the third one's name
        // ends in ">>".
        widget->setObjectName(ToQt(group.Title + '/' + row.Caption + std::string(index, '>')));
        widget->setAccessibleName(ToQt(row.Caption.empty() ? group.Title : row.Caption));
        // The last cell of a short row fills the columns that longer rows use.
        grid.addWidget(widget, line, kFirstCellColumn + index, 1, index == last ? kToLastColumn : 1);
    }
}

Form::Control Form::NewList(const FormCell& cell, const FormList& list) {
    auto* box = new CNoLetterComboBox; // the wheel scrolls the page past it
    // On a closed list a letter key picks an item at once, which here would run a command.
    box->SetLetterKeys(!list.Command);
    box->setMaxVisibleItems(20);
    // activated() comes only from the user's choice, not from setCurrentIndex(), so filling the
    // box stores nothing.
    connect(box, &QComboBox::activated, this, [this, &list](int item) {
        const int code = list.Choices(m_workspace.Data()).Items[item].Code;
        // A command takes the place of storing: neither the field is set nor the controls refilled
        // here.
        if (list.Command)
            return list.Command(code);
        list.Field.Set(m_workspace.Edit(), 0, code);
        Fill(Refill::Changed);
    });
    return {box, &cell, [this, box, &list, shown = CodeTable()](Refill) mutable {
                // The box is rebuilt only when its choices differ from those it shows, whichever
                // kind of refill is asked for. The lambda keeps the last table for this, so it has
                // to be mutable.
                if (CodeTable choices = list.Choices(m_workspace.Data()); choices != shown) {
                    shown = std::move(choices);
                    QStringList texts;
                    for (const Choice& item : shown.Items)
                        texts << ToQt(item.Text);
                    box->clear();
                    box->addItems(texts);
                }
                // Set in any case, since the value can change while the choices stay the same.
                box->setCurrentIndex(shown.SelectByCode(list.Field.Get(m_workspace.Data(), 0)));
            }};
}

Form::Control Form::NewEdit(const FormCell& cell, const FormEdit& edit) {
    // Shared between the handler that stores a key and the function that fills the field. Once a
    // key is stored, it already holds the new stored text, so Fill(Refill::Changed) sees no
    // difference here and leaves the field's text and caret alone.
    const auto known = std::make_shared<std::string>(); // the stored text that the field's own stands for
    FilteredEdit* field = nullptr;
    const auto storeEveryKey = [&](auto* made, auto keyTyped) {
        field = made;
        connect(made, keyTyped, this, [this, made, &edit, known] {
            edit.Store(m_workspace.Edit(), FromQt(made->text()));
            // So that the padding of the stored text does not get in the typist's way.
            *known = edit.Text(m_workspace.Data());
            Fill(Refill::Changed);
        });
    };
    // Numbers are checked and stored only when the entry is finished, as a half-typed one may not
    // be valid yet.
    const auto storeAtEnd = [&](auto* made, auto ended) {
        field = made;
        connect(made, ended, this, [this, made, &edit] { StoreNumber(*made, edit); });
    };
    switch (edit.Kind) {
    case EditKind::Dtmf:
    case EditKind::PagingCode: storeEveryKey(NewDigitsEdit(m_workspace.Desk(), edit), &CHexCodeEdit::HexEntry); break;
    case EditKind::Tag:
    case EditKind::Password: storeEveryKey(NewTagEdit(m_workspace.Desk(), edit), &CTagEdit::TagChanged); break;
    case EditKind::Number: storeAtEnd(NewNumberEdit(m_workspace.Desk(), edit), &CNumberEdit::Left); break;
    case EditKind::Decimal: storeAtEnd(NewDecimalEdit(edit), &CClickEdit::EditFinished); break;
    }
    return {field, &cell, [this, field, &edit, known](Refill which) {
                // The known text is brought up to date even when the field itself is left as it
                // is.
                const std::string before = std::exchange(*known, edit.Text(m_workspace.Data()));
                if (which == Refill::All || *known != before) {
                    field->setText(ToQt(*known));
                    // setText() leaves the caret at the end, where a long text would show its
                    // tail.
                    field->setCursorPosition(0);
                }
            }};
}

void Form::StoreNumber(FilteredEdit& field, const FormEdit& edit) {
    // Passing through a field without typing must neither store nor check anything.
    if (!field.WasTyped())
        return;
    const std::string typed = FromQt(field.text());
    // No refusal means the text is valid. An empty one rejects it without a message, any other is
    // shown to the user.
    const Refusal refusal = edit.Check(typed);
    if (!refusal)
        edit.Store(m_workspace.Edit(), typed);
    // Needed after a refusal too: the stored text has not changed then, so Fill() would leave the
    // rejected one standing. It also clears WasTyped(), so that leaving the field again does not
    // check it twice.
    field.setText(ToQt(edit.Text(m_workspace.Data())));
    Fill(Refill::Changed);
    // The message comes last, when the field shows the stored value again.
    if (refusal && !refusal->empty())
        ShowRefusal(m_workspace.Desk(), field, ToQt(*refusal));
}

void Form::FillControls() {
    // Sets the text of each entry field even if the stored one is unchanged, which drops anything
    // typed but not stored.
    Fill(Refill::All);
}

void Form::Fill(Refill which) {
    for (const Control& control : m_controls) {
        control.Fill(which);
        // A cell without a condition is always enabled.
        control.Widget->setEnabled(!control.Cell->Enabled || control.Cell->Enabled(m_workspace.Data()));
    }
}

FormPage::FormPage(Workspace& workspace, const QString& helpTopic, FormColumns columns)
    : CScrollPage(helpTopic), m_form(new Form(workspace, std::move(columns))) {
    auto* layout = new QVBoxLayout(Body());
    layout->setContentsMargins(2 * kGap, kGap, 2 * kGap, kGap);
    // The form is made without a parent; the layout hands it to Body(), which then owns it.
    layout->addWidget(m_form);
}

} // namespace tl58
