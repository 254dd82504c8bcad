/*
 * Paints push, check, radio and expand buttons by hand, while QPushButton keeps their checked,
 * pressed and focus state. The base paint routine draws either a push face or a glyph beside the
 * content, and the size hint and the text and image rectangles start from the same content size.
 * Qt's checked flag is paired with an indeterminate flag to make three states. Radio buttons find
 * their group among their parent's children whenever they need it, and the expand button replaces
 * the painting altogether.
 */
#include "controls/flat/FlatButtons.h"

#include "controls/flat/ButtonArt.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace tl58 {
namespace {

using namespace art;
using enum Ink;

constexpr int kBoxColumn = 17; // the width of a glyph with the gap after it
constexpr int kArrowColumn = 16;
constexpr int kTurnMilliseconds = 50;

// Where content starts, given the space that it leaves free.
int Aligned(CFlatButton::Align align, int space, int startMargin, int endMargin, int byDefault) {
    // Takes the free space, not the full extent, so End subtracts its margin from that. A glyph in
    // a button 20 high has 12 less, 8, free: Start gives 1, End gives 8 - 3 = 5, and the default
    // is 8 / 2 - 1 = 3.
    return align == CFlatButton::Align::Start ? startMargin
           : align == CFlatButton::Align::End ? space - endMargin
                                              : byDefault;
}

// Marks and disabled text are drawn in the shadow colours, which vanish on a dark desktop.
Inks ReadableInks(const QWidget& button) {
    Inks inks(button.palette());
    if (inks[Face].lightness() < inks[Frame].lightness()) {
        inks[Dark] = inks[Frame];
        // An enabled button keeps the palette's Shadow, which the bevel of an image frame also
        // uses.
        if (!button.isEnabled())
            inks[Shadow] = MixColors(inks[Face], inks[Frame]);
    }
    return inks;
}

} // namespace

CFlatButton::CFlatButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

// Unchecking clears the indeterminate flag, whether it comes from a click or from code. Checking
// leaves the flag alone, and SetCheck relies on that.
void CFlatButton::MakeCheckable() {
    setCheckable(true);
    setAutoDefault(false);
    connect(this, &QPushButton::toggled, this, [this](bool checked) { m_indeterminate &= checked; });
}

void CFlatButton::SetStyle(const Style& style) {
    m_style = style;
    // PushLike changes the size hint, so a repaint alone would leave the layout with the old size.
    updateGeometry();
    update();
}

void CFlatButton::SetIcon(const QIcon& icon, QSize size) {
    setIconSize(size);
    setIcon(icon);
}

void CFlatButton::SetImageFrame(ImageFrame frame) {
    m_imageFrame = frame;
    update();
}

void CFlatButton::SetBold(bool bold) {
    QFont changed = font();
    changed.setBold(bold);
    setFont(changed);
}

void CFlatButton::SetCheck(Qt::CheckState check) {
    // The flag is set before setChecked, whose toggled signal keeps it when the new state is
    // checked. Going from partially checked to checked toggles nothing in Qt, so the explicit
    // update is what repaints the button then.
    m_indeterminate = check == Qt::PartiallyChecked;
    setChecked(check != Qt::Unchecked);
    update();
}

Qt::CheckState CFlatButton::GetCheck() const {
    // Unchecked is tested first, so a button that can't be checked reports Unchecked even if
    // SetCheck has set the flag.
    return !isChecked() ? Qt::Unchecked : m_indeterminate ? Qt::PartiallyChecked : Qt::Checked;
}

ButtonState CFlatButton::State() const {
    return {.Enabled = isEnabled(), .Pressed = isDown(), .Flat = isFlat(), .Check = GetCheck()};
}

QSize CFlatButton::ContentSize() const {
    return icon().isNull() ? fontMetrics().size(Qt::TextShowMnemonic, text()) : iconSize();
}

QSize CFlatButton::sizeHint() const {
    // A text of 50 by 16 gives 74 by 20 beside a box and 70 by 28 on a push face.
    return ContentSize() + (HasBox() ? QSize(kBoxColumn + 7, 4) : QSize(20, 12));
}

QRect CFlatButton::GlyphRect(int fromLeft, int fromRight) const {
    const int space = height() - kGlyphSize;
    return {m_style.LeftText ? width() - kGlyphSize - fromRight : fromLeft,
            Aligned(m_style.Vertical, space, 1, 3, space / 2 - 1), kGlyphSize, kGlyphSize};
}

QRect CFlatButton::TextRect() const {
    const QSize content = ContentSize();
    const int spaceX = width() - content.width();
    const int spaceY = height() - content.height();
    if (!HasBox()) {
        const int top = qobject_cast<const CFlatRadioButton*>(this) ? 4 : 5;
        return {{Aligned(m_style.Horizontal, spaceX, 5, 5, spaceX / 2),
                 Aligned(m_style.Vertical, spaceY, top, 5, spaceY / 2)},
                content};
    }
    const int left = m_style.LeftText ? 2 : kBoxColumn;
    // The text is centred in this rectangle, so the two extra pixels of width with LeftText move
    // it right by one.
    return {{Aligned(m_style.Horizontal, spaceX, left, m_style.LeftText ? kBoxColumn + 5 : 5, left),
             Aligned(m_style.Vertical, spaceY, 0, 3, spaceY / 2 - 1)},
            content + QSize(m_style.LeftText ? 2 : 0, 0)};
}

QRect CFlatButton::ImageRect() const {
    const int spaceX = width() - iconSize().width();
    const int spaceY = height() - iconSize().height();
    const int frame = m_imageFrame == ImageFrame::None ? 0 : 1;
    // The frame is drawn one pixel outside the image, so the margin grows by one to keep the
    // frame's own distance from the edge.
    const int marginY = frame + (HasBox() ? 1 : 4);
    const int left = m_style.LeftText ? 2 : kBoxColumn;
    const int x = HasBox() ? Aligned(m_style.Horizontal, spaceX, left, m_style.LeftText ? kBoxColumn + 2 : 2, left)
                           : Aligned(m_style.Horizontal, spaceX, 5 + frame, 5 + frame, spaceX / 2);
    return {{x, Aligned(m_style.Vertical, spaceY, marginY, marginY, spaceY / 2)}, iconSize()};
}

void CFlatButton::DrawButtonText(const Canvas& canvas) const {
    // A push-like check box has no glyph to show its third state, so its text is greyed instead.
    const bool undecided = !HasBox() && GetCheck() == Qt::PartiallyChecked && qobject_cast<const CFlatCheckBox*>(this);
    const bool onDarkFace = !HasBox() && (isDown() || (isFlat() && isChecked()));
    canvas.Painter.setPen(canvas.Colors[!isEnabled() || undecided ? Shadow : onDarkFace ? Highlight : Frame]);
    canvas.Painter.drawText(TextRect(), Qt::AlignHCenter | Qt::TextShowMnemonic, text());
}

void CFlatButton::DrawImage(const Canvas& canvas) const {
    icon().paint(&canvas.Painter, ImageRect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (m_imageFrame == ImageFrame::Raised)
        canvas.Bevel(Shrunk(ImageRect(), -1), Highlight, Shadow);
    else if (m_imageFrame == ImageFrame::Sunken)
        canvas.Bevel(Shrunk(ImageRect(), -1), Shadow, Highlight);
}

void CFlatButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Canvas canvas{painter, ReadableInks(*this)};
    canvas.Fill(rect(), Face);
    if (!HasBox())
        DrawButtonFace(canvas, rect(), State(), isCheckable());
    icon().isNull() ? DrawButtonText(canvas) : DrawImage(canvas);
    if (hasFocus()) {
        // Beside a box the frame hugs the content and is clipped to the widget. On a push face it
        // follows the button's edge, four pixels in.
        const QRect content = icon().isNull() ? TextRect().adjusted(-1, -1, 1, 2) : Shrunk(ImageRect(), -1);
        canvas.FocusFrame(HasBox() ? content & rect() : Shrunk(rect(), 4));
    }
    // The glyph comes last so that it lies above the focus frame where they meet.
    if (HasBox())
        DrawGlyph(canvas);
}

CFlatCheckBox::CFlatCheckBox(const QString& text, QWidget* parent) : CFlatButton(text, parent) {
    MakeCheckable();
}

void CFlatCheckBox::SetCheckStyle(CheckStyle style) {
    m_checkStyle = style;
    update();
}

void CFlatCheckBox::DrawGlyph(const Canvas& canvas) const {
    // The tick overshoots the box on the right.
    DrawCheckBoxGlyph(canvas, GlyphRect(0, 2), State(), m_checkStyle == CheckStyle::Cross);
}

CFlatRadioButton::CFlatRadioButton(const QString& text, QWidget* parent) : CFlatButton(text, parent) {
    MakeCheckable();
}

void CFlatRadioButton::DrawGlyph(const Canvas& canvas) const {
    DrawRadioGlyph(canvas, GlyphRect(1, 0), State());
}

QList<CFlatRadioButton*> CFlatRadioButton::Others() const {
    if (!parent())
        return {};
    // With children A, B, C and D, button B gets C, D, A. The first entry is thus the next button
    // and the last entry the previous one, with wrapping at both ends.
    const auto group = parent()->findChildren<CFlatRadioButton*>(Qt::FindDirectChildrenOnly);
    const qsizetype self = group.indexOf(this);
    return group.mid(self + 1) + group.first(self);
}

// A click clears the others before it checks this button, so its toggled handlers find the rest
// unchecked. A second click leaves it checked. SetCheck doesn't touch the rest of the group.
void CFlatRadioButton::nextCheckState() {
    for (CFlatRadioButton* other : Others())
        other->setChecked(false);
    setChecked(true);
}

void CFlatRadioButton::keyPressEvent(QKeyEvent* event) {
    const bool backwards = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    if (!backwards && event->key() != Qt::Key_Down && event->key() != Qt::Key_Right) {
        CFlatButton::keyPressEvent(event);
        return;
    }
    auto others = Others();
    others.removeIf([](const QWidget* other) { return !other->isEnabled() || other->isHidden(); });
    if (others.isEmpty())
        return;
    CFlatRadioButton* next = backwards ? others.back() : others.front();
    // Checking comes before focusing, since focusInEvent would otherwise hand the focus back to
    // the button that is still checked. The click then clears the others and emits the usual
    // signals.
    next->SetCheck(Qt::Checked);
    next->setFocus();
    next->click();
}

void CFlatRadioButton::keyReleaseEvent(QKeyEvent* event) {
    // The click that ends a Space press leaves a checked button as it is, so a partially checked
    // one becomes fully checked here. This must precede the base class, which resets isDown.
    if (event->key() == Qt::Key_Space && isDown() && isChecked())
        SetCheck(Qt::Checked);
    CFlatButton::keyReleaseEvent(event);
}

void CFlatRadioButton::focusInEvent(QFocusEvent* event) {
    CFlatButton::focusInEvent(event);
    // A mouse press keeps the focus on the button under the pointer. Other ways in lead to the
    // group's checked button, or stay here if there is none.
    if (isChecked() || isDown() || event->reason() == Qt::MouseFocusReason)
        return;
    const auto others = Others();
    if (const auto checked = std::ranges::find_if(others, &QPushButton::isChecked); checked != others.end())
        (*checked)->setFocus(event->reason());
}

// Tab skips the rest of the group, which would only hand the focus back.
bool CFlatRadioButton::focusNextPrevChild(bool next) {
    const auto others = Others();
    for (QWidget* other : others)
        other->setFocusPolicy(Qt::ClickFocus);
    const bool moved = CFlatButton::focusNextPrevChild(next);
    // The policies go back after the base class has searched for the next widget. The others take
    // this button's policy, not a remembered one of their own.
    for (QWidget* other : others)
        other->setFocusPolicy(focusPolicy());
    return moved;
}

CFlatExpandButton::CFlatExpandButton(const QString& text, QWidget* parent)
    : CFlatButton(text, parent), m_faceColor(palette().color(QPalette::Active, QPalette::Button)) {
    MakeCheckable();
    m_turning.setSingleShot(true);
    connect(&m_turning, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void CFlatExpandButton::SetArrowLeft(bool left) {
    m_arrowLeft = left;
    update();
}

void CFlatExpandButton::nextCheckState() {
    // The timer starts before the toggle, so the repaint that the toggle causes already shows the
    // triangle turning. When it runs out, one more repaint shows the final position. A change
    // through SetCheck skips this stage.
    m_turning.start(kTurnMilliseconds);
    CFlatButton::nextCheckState();
}

void CFlatExpandButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Canvas canvas{painter, ReadableInks(*this)};
    canvas.Fill(rect(), Face);
    painter.setPen(canvas.Colors[isEnabled() ? Frame : Shadow]);
    painter.drawText(rect().adjusted(m_arrowLeft ? kArrowColumn : 0, 0, 0, 0), Qt::AlignVCenter | Qt::TextShowMnemonic,
                     text());
    // The anchor is a right corner, so x = 10 puts the 11 pixel triangle against the left edge.
    const QPoint anchor(m_arrowLeft || text().isEmpty() ? kTriangleSize - 1 : width() - 2,
                        (height() - kTriangleSize) / 2);
    DrawTriangle(canvas, anchor, State(), m_faceColor, m_turning.isActive());
    if (hasFocus())
        canvas.FocusFrame(rect());
}

} // namespace tl58
