// Push, check, radio and expand buttons with a softly rounded relief, which setFlat() takes away.
#pragma once

#include <QPushButton>
#include <QTimer>

namespace tl58 {

namespace art {
struct ButtonState;
struct Canvas;
} // namespace art

// Shows its icon if it has one, and otherwise its text.
class CFlatButton : public QPushButton {
    Q_OBJECT

public:
    // By default the content is centred, or next to the box if there is one.
    enum class Align { Default, Start, End };
    enum class ImageFrame { None, Raised, Sunken };

    struct Style {
        Align Horizontal = Align::Default;
        Align Vertical = Align::Default;
        bool PushLike = false; // these two are for check boxes and radio buttons
        bool LeftText = false;
    };

    explicit CFlatButton(const QString& text = {}, QWidget* parent = nullptr);

    void SetStyle(const Style& style);
    void SetIcon(const QIcon& icon, QSize size);
    void SetBitmap(const QPixmap& bitmap) { SetIcon(bitmap, bitmap.deviceIndependentSize().toSize()); }
    void SetImageFrame(ImageFrame frame);
    void SetBold(bool bold);
    [[nodiscard]] bool GetBold() const { return font().bold(); }
    // A push button ignores it.
    void SetCheck(Qt::CheckState check);
    [[nodiscard]] Qt::CheckState GetCheck() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void MakeCheckable();
    [[nodiscard]] art::ButtonState State() const;
    [[nodiscard]] QSize ContentSize() const;
    // Where a glyph goes that stands so far from the left or from the right edge.
    [[nodiscard]] QRect GlyphRect(int fromLeft, int fromRight) const;
    virtual void DrawGlyph(const art::Canvas& /*canvas*/) const {}

    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool HasBox() const { return isCheckable() && !m_style.PushLike; }
    [[nodiscard]] QRect TextRect() const;
    [[nodiscard]] QRect ImageRect() const;
    void DrawButtonText(const art::Canvas& canvas) const;
    void DrawImage(const art::Canvas& canvas) const;

    Style m_style;
    ImageFrame m_imageFrame = ImageFrame::None;
    bool m_indeterminate = false;
};

class CFlatCheckBox : public CFlatButton {
    Q_OBJECT

public:
    enum class CheckStyle { Tick, Cross };

    explicit CFlatCheckBox(const QString& text = {}, QWidget* parent = nullptr);

    void SetCheckStyle(CheckStyle style);
    [[nodiscard]] CheckStyle GetCheckStyle() const { return m_checkStyle; }

protected:
    void DrawGlyph(const art::Canvas& canvas) const override;

private:
    CheckStyle m_checkStyle = CheckStyle::Tick;
};

// The flat radio buttons of one parent are a group.
class CFlatRadioButton : public CFlatButton {
    Q_OBJECT

public:
    explicit CFlatRadioButton(const QString& text = {}, QWidget* parent = nullptr);

protected:
    void DrawGlyph(const art::Canvas& canvas) const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The rest of the group, from the one after this button round to the one before it.
    [[nodiscard]] QList<CFlatRadioButton*> Others() const;
};

// A text with a triangle that turns down when the button is expanded.
class CFlatExpandButton : public CFlatButton {
    Q_OBJECT

public:
    explicit CFlatExpandButton(const QString& text = {}, QWidget* parent = nullptr);

    void SetFaceColor(const QColor& color) { m_faceColor = color; }
    void SetArrowLeft(bool left);
    [[nodiscard]] bool IsExpanded() const { return isChecked(); }

protected:
    void nextCheckState() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_faceColor;
    QTimer m_turning;
    bool m_arrowLeft = false;
};

} // namespace tl58
