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

void CScrollPage::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

} // namespace tl58
