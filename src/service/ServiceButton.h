// The push buttons of the service tools.
#pragma once

#include "controls/flat/FlatButtons.h"

#include <QBoxLayout>

namespace tl58 {

template <typename Action>
QPushButton* AddServiceButton(QBoxLayout& layout, const QString& text, Action action) {
    auto* button = new CFlatButton(text);
    QObject::connect(button, &QPushButton::clicked, button, action);
    layout.addWidget(button);
    return button;
}

} // namespace tl58
