// The two tabs of radio-wide settings.
#pragma once

#include "controls/Form.h"

namespace tl58 {

class CGlobal1Page : public FormPage {
    Q_OBJECT

public:
    explicit CGlobal1Page(Workspace& workspace);

signals:
    // The user picked a model, by its index in kVariants. The page itself changes nothing.
    void ModelChanged(int index);
};

class CGlobal2Page : public FormPage {
public:
    explicit CGlobal2Page(Workspace& workspace);
};

} // namespace tl58
