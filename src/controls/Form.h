// The one widget behind every page of settings: it shows groups of rows, and stores each change at once.
#pragma once

#include "controls/FormRows.h"
#include "controls/ScrollPage.h"

class QGridLayout;

namespace tl58 {

class FilteredEdit;
class Workspace;

// After each change every other cell follows the data: its value, its choices and whether it is enabled.
class Form : public QWidget {
public:
    Form(Workspace& workspace, FormColumns rows);
    ~Form() override;

    void FillControls();

private:
    enum class Refill { Changed, All };
    struct Control {
        QWidget* Widget;
        const FormCell* Cell;
        std::function<void(Refill)> Fill;
    };

    QWidget* BuildGroup(const FormGroup& group);
    void AddCells(QGridLayout& grid, int line, const FormGroup& group, const FormRow& row);
    Control NewList(const FormCell& cell, const FormList& list);
    Control NewEdit(const FormCell& cell, const FormEdit& edit);
    void StoreNumber(FilteredEdit& field, const FormEdit& edit);
    void Fill(Refill which);

    Workspace& m_workspace;
    FormColumns m_columns;
    std::vector<Control> m_controls;
};

// A page that is nothing but a form.
class FormPage : public CScrollPage {
public:
    FormPage(Workspace& workspace, const QString& helpTopic, FormColumns columns);

    void FillControls() override { m_form->FillControls(); }

private:
    Form* m_form;
};

} // namespace tl58
