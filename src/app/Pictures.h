// The pictures of the toolbar, drawn so that they are sharp at any scale.
#pragma once

#include <QIcon>

namespace tl58 {

enum class Picture { Open, Save, Read, Send, Help };

// Outlines take their colour from the widget's palette.
[[nodiscard]] QIcon DrawPicture(Picture picture, const QWidget& widget);

} // namespace tl58
