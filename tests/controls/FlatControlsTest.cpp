/*
 * Checks the self-drawn flat controls by the colour of single pixels and by how they answer mouse
 * and keys. The fixture gives the palette roles distinct colours, so that a pixel tells which role
 * painted it, and activates the window first, as the key tests need focus. Controls are children
 * of that window, which deletes them; each is grabbed by itself, so it does not matter that they
 * overlap.
 */
#include "controls/flat/FlatButtons.h"
#include "controls/flat/FlatProgressBar.h"
#include "controls/flat/FlatSlider.h"
#include "controls/flat/FlatSpinButton.h"
#include "controls/flat/Shades.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace tl58 {
namespace {

constexpr QRgb kFace = 0xFFC0C0C0;
constexpr QRgb kHighlight = 0xFFFFFFFF;
constexpr QRgb kShadow = 0xFF808080;
// Halfway between face and shadow: (0xC0 + 0x80) / 2 = 0xA0.
constexpr QRgb kFaceMix = 0xFFA0A0A0;
constexpr QRgb kDark = 0xFF202020;
constexpr QRgb kFrame = 0xFF000000;
constexpr QRgb kWindow = 0xFFFFFFF0;

QRgb Pixel(QWidget& widget, QPoint at) {
    return widget.grab().toImage().pixel(at);
}

bool Shows(QWidget& widget, QRgb color, const QRect& area) {
    const QImage image = widget.grab(area).toImage();
    for (int i = 0; i < image.width() * image.height(); ++i) {
        if (image.pixel(i % image.width(), i / image.width()) == color)
            return true;
    }
    return false;
}

struct FlatControls : testing::Test {
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);

    FlatControls() {
        QPalette palette;
        // QPalette's Dark role gets kShadow and its Shadow role gets kDark.
        const std::pair<QPalette::ColorRole, QRgb> colors[] = {
            {QPalette::Button, kFace}, {QPalette::Light, kHighlight},  {QPalette::Dark, kShadow},
            {QPalette::Shadow, kDark}, {QPalette::WindowText, kFrame}, {QPalette::Base, kWindow}};
        for (const auto& [role, color] : colors)
            palette.setColor(role, color);
        window.setPalette(palette);
        window.resize(300, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename Control, typename... Arguments>
    Control& Add(QSize size, Arguments... arguments) {
        auto* control = new Control(arguments..., &window);
        control->resize(size);
        control->show();
        return *control;
    }
};

TEST(Shades, TheRulesDifferAtTheEndsOfTheRange) {
    // Channels move by 51. Lighten and Darken leave a channel alone where that would pass the end
    // (230 stays, 40 stays), while Brighten and Dim stop at the end (255, 0). The mean drops its
    // half: (3 + 0) / 2 is 1.
    EXPECT_EQ(LightenColor({0, 204, 230}), QColor(51, 255, 230));
    EXPECT_EQ(DarkenColor({40, 51, 128}), QColor(40, 0, 77));
    EXPECT_EQ(BrightenColor({0, 204, 230}), QColor(51, 255, 255));
    EXPECT_EQ(DimColor({40, 51, 128}), QColor(0, 0, 77));
    EXPECT_EQ(MixColors({3, 0, 255}, {0, 3, 255}), QColor(1, 1, 255));
}

TEST_F(FlatControls, TheBarFillsItsShareAsATube) {
    auto& bar = Add<CFlatProgressBar>({100, 20});
    bar.SetBarColor({0, 0, 128});
    bar.setRange(10, 210);
    bar.setValue(10);
    EXPECT_EQ(Pixel(bar, {0, 10}), kFace);

    // 101 of 200 steps fill 50.5 of the 100 pixels: the fill ends dark at 49, then comes shadow at
    // 51 and bare face at 52. Across the bar the blue 128 goes down once to 77 at the edge, and up
    // to 179 and 230, where a further 51 would pass 255.
    bar.setValue(111);
    const std::pair<QPoint, QRgb> pixels[] = {
        {{20, 0}, qRgb(0, 0, 77)},  {{20, 2}, qRgb(51, 51, 179)}, {{20, 10}, qRgb(153, 153, 230)},
        {{49, 10}, qRgb(0, 0, 26)}, {{51, 10}, kShadow},          {{52, 10}, kFace}};
    for (const auto& [at, color] : pixels)
        EXPECT_EQ(Pixel(bar, at), color) << at.x() << ',' << at.y();

    bar.setOrientation(Qt::Vertical);
    bar.resize(20, 200);
    // One pixel for each step here, filled from the bottom: 13 covers rows 197 to 199, and 14
    // reaches 196.
    bar.setValue(13);
    EXPECT_EQ(Pixel(bar, {10, 196}), kFace);
    EXPECT_EQ(Pixel(bar, {10, 197}), qRgb(0, 0, 77));
    bar.setValue(14);
    EXPECT_EQ(Pixel(bar, {10, 196}), qRgb(0, 0, 128));

    // An empty range has no share to work out and must leave the bar bare.
    bar.setRange(5, 5);
    EXPECT_EQ(Pixel(bar, {10, 199}), kFace);
}

TEST_F(FlatControls, TheMarqueeMovesStripesOverTheWholeBar) {
    auto& bar = Add<CFlatProgressBar>({100, 20});
    bar.SetBarColor({0, 0, 128});
    bar.SetMarquee(true);
    EXPECT_EQ(Pixel(bar, {86, 5}), qRgb(0, 0, 26));
    // Waiting runs the event loop and so the animation; no value was set, so the colour can come
    // only from the marquee.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pixel(bar, {86, 5}) != qRgb(0, 0, 26); }));
    bar.SetMarquee(false);
    EXPECT_EQ(Pixel(bar, {86, 5}), kFace);
}

TEST_F(FlatControls, TheSliderShowsItsSelectionAndWhetherItIsHeldOrDisabled) {
    auto& slider = Add<CFlatSlider>({30, 200}, Qt::Vertical);
    slider.setTickPosition(QSlider::TicksBothSides);
    slider.setRange(0, 100);
    slider.SetFaceColor({120, 120, 120});
    slider.SetSelectionColor(Qt::red);
    slider.SetSelection(60, 90);
    const QRect thumb = slider.ThumbRect();
    const int x = thumb.center().x();
    // The maximum is at the top: row 50 of 200 lies near 75, inside 60 to 90, and row 100 near 50,
    // outside. The thumb rests at 0, clear of both.
    EXPECT_EQ(Pixel(slider, {x, 50}), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(slider, {x, 100}), kWindow);

    const QPoint face = thumb.topLeft() + QPoint(3, 5);
    const QPoint ridge = thumb.topLeft() + QPoint(6, 4);
    // The face colour 120 goes up by 51 for the ridge and down by 51 while held; disabled, the
    // ridge is plain 120.
    EXPECT_EQ(Pixel(slider, ridge), qRgb(171, 171, 171));
    QTest::mousePress(&slider, Qt::LeftButton, {}, thumb.center());
    EXPECT_EQ(Pixel(slider, face), qRgb(69, 69, 69));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, thumb.center());
    EXPECT_EQ(Pixel(slider, face), qRgb(120, 120, 120));

    slider.setEnabled(false);
    slider.SetSelection(90, 60);
    EXPECT_EQ(Pixel(slider, {x, 50}), kFace);
    EXPECT_EQ(Pixel(slider, ridge), qRgb(120, 120, 120));
}

TEST_F(FlatControls, TheSpinButtonFollowsItsBuddyAndGreysTheArrowAtALimit) {
    auto& spin = Add<CFlatSpinButton>({18, 24}, Qt::Vertical);
    spin.SetBuddy(edit);
    // Typed numbers are held within the range, text that is no number counts as the lower limit,
    // and a no-break space may group digits. With 10 to 0 the range runs backwards, so 10 is its
    // lower end and Up is still open. Where both limits are 4, only Up is greyed.
    const struct {
        int Lower, Upper;
        QString Typed;
        int Value;
        bool Up, Down;
    } cases[] = {{0, 10, "5", 5, true, true},   {0, 10, "12", 10, false, true},
                 {3, 10, "x7", 3, true, false}, {10, 0, "10", 10, true, false},
                 {4, 4, "44", 4, false, true},  {0, 2000, "1\u00A0000", 1000, true, true}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Typed.toStdString());
        spin.SetRange(expected.Lower, expected.Upper);
        edit->setText(expected.Typed);
        EXPECT_TRUE(edit->text() == expected.Typed);
        EXPECT_EQ(spin.value(), expected.Value);
        EXPECT_EQ(Shows(spin, kFrame, {0, 0, 18, 12}), expected.Up);
        EXPECT_EQ(Shows(spin, kFrame, {0, 12, 18, 12}), expected.Down);
    }
}

TEST_F(FlatControls, TheSpinButtonStepsByMouseAndKeyAndMayWrap) {
    auto& spin = Add<CFlatSpinButton>({18, 24}, Qt::Vertical);
    spin.SetRange(0, 2);
    spin.SetBuddy(edit);
    const QSignalSpy changes(&spin, &CFlatSpinButton::valueChanged);
    QTest::mousePress(&spin, Qt::LeftButton, {}, {9, 5});
    EXPECT_EQ(Pixel(spin, {5, 1}), kDark);
    QTest::mouseRelease(&spin, Qt::LeftButton, {}, {9, 5});
    EXPECT_EQ(Pixel(spin, {5, 1}), kHighlight);
    QTest::keyClick(edit, Qt::Key_Up);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(edit->text().toInt(), 2);
    // 0 to 1 by mouse, 1 to 2 by key; the second Up meets the limit and reports nothing.
    EXPECT_EQ(changes.count(), 2);

    spin.SetWrap(true);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(spin.value(), 0);
    EXPECT_FALSE(spin.SetFlat(true));

    // A second spin button takes the edit over, so the first one no longer follows its text.
    auto& later = Add<CFlatSpinButton>({18, 24}, Qt::Vertical);
    later.SetBuddy(edit);
    edit->setText("1");
    EXPECT_EQ(later.value(), 1);
    EXPECT_EQ(spin.value(), 0);
}

TEST_F(FlatControls, APushButtonIsRaisedSunkenOrPlain) {
    auto& button = Add<CFlatButton>({60, 24}, "");
    button.SetCheck(Qt::Checked);
    EXPECT_EQ(button.GetCheck(), Qt::Unchecked);
    EXPECT_EQ(Pixel(button, {0, 0}), kFace);
    EXPECT_EQ(Pixel(button, {30, 0}), kFrame);
    EXPECT_EQ(Pixel(button, {30, 2}), kHighlight);
    button.setDown(true);
    EXPECT_EQ(Pixel(button, {30, 2}), kShadow);
    EXPECT_EQ(Pixel(button, {30, 12}), kFaceMix);
    button.setEnabled(false);
    EXPECT_EQ(Pixel(button, {30, 0}), kShadow);
    EXPECT_EQ(Pixel(button, {30, 2}), kFace);

    QPixmap image(8, 8);
    image.fill(Qt::red);
    button.setEnabled(true);
    button.SetBitmap(image);
    button.SetImageFrame(CFlatButton::ImageFrame::Sunken);
    button.SetStyle({.Horizontal = CFlatButton::Align::End, .Vertical = CFlatButton::Align::Start});
    EXPECT_EQ(Pixel(button, {46, 5}), qRgb(255, 0, 0));
    EXPECT_EQ(Pixel(button, {45, 4}), kShadow);
}

TEST_F(FlatControls, ACheckBoxTogglesOnCompleteClicksAndSpace) {
    auto& box = Add<CFlatCheckBox>({60, 14}, "");
    const QSignalSpy clicks(&box, &CFlatCheckBox::clicked);
    box.SetCheck(Qt::PartiallyChecked);
    EXPECT_EQ(Pixel(box, {6, 5}), kDark);
    QTest::mousePress(&box, Qt::LeftButton);
    // Released outside, the press does not toggle; the click after it takes partial to unchecked,
    // and Space goes on to checked.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, {-5, -5});
    EXPECT_EQ(box.GetCheck(), Qt::PartiallyChecked);
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(box.GetCheck(), Qt::Unchecked);
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_EQ(box.GetCheck(), Qt::Checked);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(Pixel(box, {12, 1}), kDark);

    box.SetStyle({.PushLike = true});
    EXPECT_EQ(Pixel(box, {30, 6}), kHighlight);
    EXPECT_EQ(Pixel(box, {31, 6}), kFace);
}

TEST_F(FlatControls, RadioButtonsKeepOneCheckAndAreOneTabStop) {
    auto& first = Add<CFlatRadioButton>({60, 14}, "");
    auto& second = Add<CFlatRadioButton>({60, 14}, "");
    auto& third = Add<CFlatRadioButton>({60, 14}, "");
    const QSignalSpy clicks(&second, &CFlatRadioButton::clicked);
    third.setEnabled(false);
    QTest::mouseClick(&first, Qt::LeftButton);
    // Up from the first button wraps round to the third, which is disabled, and so reaches the
    // second.
    QTest::keyClick(&first, Qt::Key_Up);
    EXPECT_TRUE(second.isChecked() && second.hasFocus() && !first.isChecked());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(Pixel(second, {6, 6}), kDark);
    EXPECT_EQ(Pixel(second, {6, 1}), kShadow);
    EXPECT_EQ(Pixel(first, {6, 10}), kShadow);
    first.setDown(true);
    EXPECT_EQ(Pixel(first, {6, 1}), qRgb(88, 88, 88));
    first.setDown(false);

    // Tab enters and leaves the group at the checked button, so first is passed over both ways.
    QTest::keyClick(&second, Qt::Key_Backtab);
    EXPECT_TRUE(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(second.hasFocus());
}

TEST_F(FlatControls, TheExpandButtonTurnsItsTriangleInTwoSteps) {
    auto& button = Add<CFlatExpandButton>({40, 11}, "");
    EXPECT_EQ(Pixel(button, {3, 9}), kFrame);
    button.click();
    EXPECT_TRUE(button.IsExpanded());
    // The event loop has not run since the click, so the triangle is still at its halfway step,
    // although IsExpanded is already true; waiting lets the second step come.
    EXPECT_EQ(Pixel(button, {1, 7}), kFrame);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pixel(button, {1, 3}) == kFrame; }));
}

} // namespace
} // namespace tl58
