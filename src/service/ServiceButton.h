// The push buttons of the service tools.
#pragma once

#include <QBoxLayout>
#include <QPushButton>

namespace tl58 {

template <typename Action>
QPushButton* AddServiceButton(QBoxLayout& layout, const QString& text, Action action) {
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, button, action);
    layout.addWidget(button);
    return button;
}

} // namespace tl58
