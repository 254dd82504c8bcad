#include "controls/ScrollPage.h"

#include "platform/Help.h"

#include <QScrollBar>

namespace tl58 {

CScrollPage::CScrollPage(const QString& helpTopic) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    setWidget(new QWidget);
    SetHelpTopic(*this, helpTopic);
}

// A page starts at its top left, unless a control of it has the keys: a new page may have given them to one before
// it was laid out, and they arrive there only now.
void CScrollPage::resizeEvent(QResizeEvent* event) {
    FocusScrollArea::resizeEvent(event);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    ShowFocus(kFocusMargin, true);
}

CScrollPage* PageOf(QWidget& widget) {
    for (QWidget* holder = widget.parentWidget(); holder != nullptr; holder = holder->parentWidget())
        if (auto* page = qobject_cast<CScrollPage*>(holder); page != nullptr && page->widget()->isAncestorOf(&widget))
            return page;
    return nullptr;
}

} // namespace tl58
