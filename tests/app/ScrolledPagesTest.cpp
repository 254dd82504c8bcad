// The pages in a window smaller than they are, as on a small screen at twice the scale: they scroll, and what they
// open or have the keys in must stay in view. Keys go through the window system, as the user's do.

#include "app/PageTable.h"
#include "controls/grid/LinkLabel.h"
#include "controls/grid/PopupListBox.h"
#include "pages/options/KeyAssignmentPage.h"
#include "support/FullRadio.h"
#include "support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace tl58 {
namespace {

// The room that a 1366 x 768 screen leaves the window at twice the scale.
constexpr QSize kSmallWindow{683, 384};

class ScrolledPages : public MainWindowFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Start();
        Work.Replace(MakeFullRadio(kVariants[GetParam()]), {});
        Window->resize(kSmallWindow);
        QCoreApplication::processEvents();
    }

    CScrollPage& Page() const { return *Window->Tabs().Page(); }
    // In the coordinates of the page's body.
    QRect Shown() const { return {-Page().widget()->pos(), Page().viewport()->size()}; }
    QRect PlaceOf(const QWidget& widget) const { return {widget.mapTo(Page().widget(), QPoint()), widget.size()}; }
    bool InView(const QWidget& widget) const { return Shown().contains(PlaceOf(widget)); }

    void Key(Qt::Key key) const {
        QTest::keyClick(Window->windowHandle(), key);
        QCoreApplication::processEvents();
    }

    // Every tab, and the sub-pages of an LTR and a conventional zone.
    template <typename Visit>
    void ForEachPage(Visit visit) {
        for (const PageEntry& entry : PageTable()) {
            Window->Tabs().SelectTab(entry.Tab);
            QCoreApplication::processEvents(); // which lays the page out
            if (Window->Tabs().SelectedTab() == entry.Tab && entry.Tab != "Zone")
                visit(std::string(entry.Tab));
        }
        for (int subPage = 0; subPage <= static_cast<int>(ZoneSubPage::ConvGroupAdvanced); ++subPage) {
            Work.Memory().SubPage = static_cast<ZoneSubPage>(subPage);
            Work.Memory().Zone = subPage >= static_cast<int>(ZoneSubPage::ConvGroupBasic) ? 1 : 0;
            Window->Tabs().SelectTab("Zone");
            Window->Tabs().ShowTabPage();
            QCoreApplication::processEvents();
            visit(QString("Zone sub-page %1").arg(subPage).toStdString());
        }
    }

    // What opens a list: the cells that have one, or the buttons of the Key Assignment page.
    std::vector<QWidget*> Openers() const {
        std::vector<QWidget*> openers;
        const bool isKeyPage = dynamic_cast<const CKeyAssignmentPage*>(&Page()) != nullptr;
        for (QWidget* widget : Page().widget()->findChildren<QWidget*>()) {
            const bool opens = isKeyPage ? qobject_cast<QPushButton*>(widget) != nullptr
                                         : qobject_cast<CLinkLabel*>(widget) && widget->focusPolicy() != Qt::NoFocus;
            if (opens && widget->isVisible() && widget->isEnabled())
                openers.push_back(widget);
        }
        return openers;
    }

    // The caption of the cell's row, on the cell's line.
    const QLabel* TitleOf(const QWidget& cell) const {
        const QString caption = cell.objectName().section('/', 0, 0);
        for (const QLabel* label : Page().widget()->findChildren<QLabel*>())
            if (!caption.isEmpty() && label->text() == caption &&
                std::abs(label->geometry().center().y() - cell.geometry().center().y()) < cell.height() / 2)
                return label;
        return nullptr;
    }

    CPopupListBox* OpenList() const {
        auto* list = Page().widget()->findChild<CPopupListBox*>();
        return list != nullptr && list->isVisible() ? list : nullptr;
    }

    // The control wholly, or of a table larger than the window its current cell.
    void ExpectKeptInView(const QWidget& focus) const {
        const auto* table = qobject_cast<const QAbstractItemView*>(&focus);
        if (table != nullptr && !QRect({}, Page().viewport()->size()).contains(QRect({}, table->size()))) {
            const QRect cell = table->visualRect(table->currentIndex());
            EXPECT_TRUE(Shown().contains({table->viewport()->mapTo(Page().widget(), cell.topLeft()), cell.size()}));
        } else {
            EXPECT_TRUE(InView(focus)) << focus.objectName().toStdString() << " "
                                       << focus.accessibleName().toStdString();
        }
    }

    // The list whole in view, and its highlighted entry within it.
    void ExpectListInView(const CPopupListBox& list) const {
        EXPECT_TRUE(Shown().contains(list.geometry())) << list.accessibleName().toStdString();
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualItemRect(list.currentItem())))
            << list.accessibleName().toStdString() << " at " << list.currentRow();
    }
};

// Each cell is clicked with the page scrolled to the top, where the cell is lowest in the window.
TEST_P(ScrolledPages, EveryListThatAPageOpensIsWhollyInViewAndSoIsItsHighlight) {
    // Down through more entries than a window holds, to the last, and on past it, where the list takes no key.
    std::vector<Qt::Key> keys(30, Qt::Key_Down);
    keys.insert(keys.end(), {Qt::Key_End, Qt::Key_Down, Qt::Key_Right});
    int lists = 0;
    ForEachPage([&](const std::string& page) {
        SCOPED_TRACE(page);
        for (QWidget* opener : Openers()) {
            const RadioData before = Work.Data();
            Page().horizontalScrollBar()->setValue(0);
            Page().verticalScrollBar()->setValue(0);
            Page().ensureWidgetVisible(opener, 0, 0);
            const QLabel* title = TitleOf(*opener);
            const bool titled = title != nullptr && InView(*title);
            QTest::mouseClick(opener, Qt::LeftButton);
            const CPopupListBox* list = OpenList();
            if (list == nullptr)
                continue;
            ++lists;
            ExpectListInView(*list);
            // The page moves no further than the list needs.
            if (titled &&
                QRect({}, Page().viewport()->size()).contains(QRect({}, (PlaceOf(*title) | list->geometry()).size()))) {
                EXPECT_TRUE(InView(*title)) << opener->objectName().toStdString();
            }
            for (const Qt::Key key : keys) {
                if (OpenList() == nullptr)
                    break; // it has stored the entry
                Key(key);
                if (OpenList() != nullptr)
                    ExpectListInView(*list);
            }
            Work.Edit() = before;
            Page().FillControls();
        }
    });
    EXPECT_GT(lists, 100);
}

// Round each page by Tab and by Shift+Tab, through the tab strip and back into the page, as the page scrolls.
TEST_P(ScrolledPages, TheControlThatGetsTheKeysComesWhollyIntoView) {
    ForEachPage([&](const std::string& page) {
        SCOPED_TRACE(page);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            Window->Tabs().setFocus();
            for (int stop = 0; stop < 80; ++stop) {
                Key(key);
                if (const QWidget* focus = QApplication::focusWidget(); focus && Page().widget()->isAncestorOf(focus))
                    ExpectKeptInView(*focus);
            }
        }
    });
}

// Tab to the first stops of each page, where Left and Right move the cursor or else scroll the page. Before some
// keys, the page is scrolled away from the control, as the user may do with the mouse.
TEST_P(ScrolledPages, AKeyLeavesTheControlThatHasItInView) {
    ForEachPage([&](const std::string& page) {
        SCOPED_TRACE(page);
        Window->Tabs().setFocus();
        for (int stop = 0; stop < 12; ++stop) {
            Key(Qt::Key_Tab);
            for (int press = 0; press < 15; ++press) {
                const QWidget* focus = QApplication::focusWidget();
                if (focus == nullptr || !Page().widget()->isAncestorOf(focus))
                    break;
                if (press % 3 == 2) {
                    for (QScrollBar* bar : {Page().horizontalScrollBar(), Page().verticalScrollBar()})
                        bar->setValue(press % 2 == 0 ? bar->maximum() : 0);
                }
                Key(press < 5 ? Qt::Key_Left : Qt::Key_Right);
                focus = QApplication::focusWidget();
                if (focus != nullptr && Page().widget()->isAncestorOf(focus))
                    ExpectKeptInView(*focus);
            }
        }
    });
}

// The page scrolls back to the list, and the list then scrolls its rows: on the screen, every row is drawn.
TEST_P(ScrolledPages, AListThatAKeyBringsBackIntoViewIsDrawnWhole) {
    Window->Tabs().SelectTab("Key Assignment");
    QCoreApplication::processEvents();
    const QList<QPushButton*> buttons = Page().widget()->findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    Page().ensureWidgetVisible(buttons.back());
    QTest::mouseClick(buttons.back(), Qt::LeftButton); // the lowest
    CPopupListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    // The highlight on the lowest row shown, so that the next Down moves the rows up by one.
    Key(Qt::Key_Home);
    while (list->verticalScrollBar()->value() == 0 && list->currentRow() + 1 < list->count())
        Key(Qt::Key_Down);
    // Its lower half scrolled out of sight, as by the wheel.
    QScrollBar& scroll = *Page().verticalScrollBar();
    scroll.setValue(scroll.value() - list->height() / 2);
    QCoreApplication::processEvents();
    ASSERT_FALSE(Shown().contains(list->geometry()));
    Key(Qt::Key_Down);
    ASSERT_TRUE(Shown().contains(list->geometry()));

    // On the screen, each row that the list shows is the row that it draws.
    const QRect place(list->mapTo(&*Window, QPoint()), list->size());
    const QImage shown =
        Window->screen()->grabWindow(Window->winId(), place.x(), place.y(), place.width(), place.height()).toImage();
    const QImage drawn = list->grab().toImage().scaled(shown.size());
    for (int row = 0; row < list->count(); ++row) {
        const QRect item = list->visualItemRect(list->item(row)).translated(list->viewport()->pos());
        if (!list->viewport()->geometry().contains(item))
            continue;
        const QRect band = QTransform::fromScale(static_cast<double>(shown.width()) / place.width(),
                                                 static_cast<double>(shown.height()) / place.height())
                               .mapRect(item);
        int unlike = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                unlike += std::abs(qGray(shown.pixel(x, y)) - qGray(drawn.pixel(x, y))) > 0x40 ? 1 : 0;
        EXPECT_LT(unlike, band.width() * band.height() / 50) << list->item(row)->text().toStdString();
    }
}

// With the cursor in the first column, a key that the grid does not take moves neither it nor its row's title away.
TEST_P(ScrolledPages, TheFirstCellOfARowKeepsItsTitleInView) {
    // The first zone shown is conventional but in the last case, which has no LTR ID.
    const std::tuple<ZoneSubPage, int, const char*> pages[] = {{ZoneSubPage::ZoneList, 0, "TX Timeout Timer/0"},
                                                               {ZoneSubPage::ZoneList, 0, "Number of Groups/1"},
                                                               {ZoneSubPage::LtrGroupBasic, 0, "TX ID/1"},
                                                               {ZoneSubPage::Interconnect, 1, "Interconnect LTR ID/2"}};
    for (const auto& [subPage, firstZone, name] : pages) {
        SCOPED_TRACE(name);
        Work.Memory().SubPage = subPage;
        Work.Memory().FirstZone = firstZone;
        Window->Tabs().SelectTab("Zone");
        Window->Tabs().ShowTabPage();
        auto* cell = Page().widget()->findChild<QWidget*>(name);
        ASSERT_NE(cell, nullptr);
        const QList<QLabel*> labels = Page().widget()->findChildren<QLabel*>();
        const auto title = std::ranges::find(labels, QString(name).section('/', 0, 0), &QLabel::text);
        ASSERT_NE(title, labels.end());

        // The focus arrives after the page has scrolled sideways: by a click on an edit, which a list cell opens.
        Page().horizontalScrollBar()->setValue(PlaceOf(*cell).left());
        if (qobject_cast<QLineEdit*>(cell) != nullptr)
            QTest::mouseClick(cell, Qt::LeftButton);
        else
            cell->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(InView(*cell) && InView(**title));

        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End,
                                  Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}) {
            Key(key);
            ASSERT_EQ(QApplication::focusWidget(), cell);
            EXPECT_TRUE(InView(*cell) && InView(**title)) << "after key " << key;
        }
    }
}

// A sub-page gives the keys to its first cell before it is laid out.
TEST_P(ScrolledPages, ASubPageOpensWithTheCellThatHasTheKeysInView) {
    Window->Tabs().SelectTab("Zone");
    const char* buttons[] = {
        "Groups/1", "Advanced Features/0", "Basic Features/0", "Close", "Groups/2", "Advanced Features/0",
        "Close",    "Repeaters/1"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        QCoreApplication::processEvents();
        auto* button = Page().widget()->findChild<QWidget*>(name);
        ASSERT_NE(button, nullptr);
        Page().ensureWidgetVisible(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::processEvents();
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus != nullptr && Page().widget()->isAncestorOf(focus));
        EXPECT_TRUE(InView(*focus)) << focus->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BothRadios, ScrolledPages, testing::Values(0, 2));

} // namespace
} // namespace tl58
