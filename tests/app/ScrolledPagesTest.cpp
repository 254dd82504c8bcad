// The pages in a window smaller than they are, as on a small screen at twice the scale: they scroll, and what they
// open or have the keys in must stay in view. Keys go through the window system, as the user's do.

#include "app/PageTable.h"
#include "controls/grid/GridPage.h"
#include "controls/grid/LinkLabel.h"
#include "controls/grid/PopupListBox.h"
#include "pages/options/KeyAssignmentPage.h"
#include "support/ByHand.h"
#include "support/FullRadio.h"
#include "support/MainWindowFixture.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>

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

    // Every tab, and the sub-pages of an LTR and a conventional zone, by number.
    static int PageCount() { return std::ssize(PageTable()) + static_cast<int>(ZoneSubPage::ConvGroupAdvanced) + 1; }

    // Shows it anew, at its first columns; its name, unless the radio has no such page.
    std::optional<std::string> ShowPage(int page) {
        const auto tabs = static_cast<int>(std::ssize(PageTable()));
        Work.Memory().FirstZone = Work.Memory().FirstChannel = Work.Memory().FirstRepeater = 0;
        if (page < tabs) {
            const std::string_view tab = PageTable()[page].Tab;
            Window->Tabs().SelectTab(tab);
            QCoreApplication::processEvents(); // which lays the page out
            if (Window->Tabs().SelectedTab() != tab || tab == "Zone")
                return std::nullopt;
            return std::string(tab);
        }
        const int subPage = page - tabs;
        Work.Memory().SubPage = static_cast<ZoneSubPage>(subPage);
        Work.Memory().Zone = subPage >= static_cast<int>(ZoneSubPage::ConvGroupBasic) ? 1 : 0;
        Window->Tabs().SelectTab("Zone");
        Window->Tabs().ShowTabPage();
        QCoreApplication::processEvents();
        return QString("Zone sub-page %1").arg(subPage).toStdString();
    }

    template <typename Visit>
    void ForEachPage(Visit visit) {
        for (int page = 0; page < PageCount(); ++page)
            if (const std::optional<std::string> name = ShowPage(page))
                visit(*name);
    }

    // What the user can click on the page: the controls that take the focus by a click, but not their parts.
    std::vector<QWidget*> Clickable() const {
        std::vector<QWidget*> found;
        const auto takesClicks = [](const QWidget& widget) {
            return (widget.focusPolicy() & Qt::ClickFocus) != 0 && widget.isVisible() && widget.isEnabled();
        };
        for (QWidget* widget : Page().widget()->findChildren<QWidget*>()) {
            bool isPart = false;
            for (const QWidget* holder = widget->parentWidget(); holder != Page().widget();
                 holder = holder->parentWidget())
                isPart = isPart || takesClicks(*holder);
            if (takesClicks(*widget) && !isPart && qobject_cast<CPopupListBox*>(widget) == nullptr)
                found.push_back(widget);
        }
        return found;
    }

    // Where the window system puts a click: the press goes to what is under the pointer, and the release to what
    // took the press, wherever that is by then. Whether the page stayed where it was while the button was down.
    bool ClickThroughWindow(QPoint inBody, bool twice = false) const {
        const QPoint before = Page().widget()->pos();
        const QPoint at = Page().widget()->mapTo(&*Window, inBody);
        if (twice) {
            QTest::mouseDClick(Window->windowHandle(), Qt::LeftButton, {}, at);
        } else {
            QTest::mousePress(Window->windowHandle(), Qt::LeftButton, {}, at);
            const bool stayed = Page().widget()->pos() == before;
            QTest::mouseRelease(Window->windowHandle(), Qt::LeftButton, {}, at);
            return stayed;
        }
        return Page().widget()->pos() == before;
    }

    // Until the time for the second click of a double click has passed.
    static void WaitForTheClickToEnd() { QTest::qWait(QApplication::doubleClickInterval() + 50); }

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

    // The buttons of the Key Assignment page, from the first key, with the page scrolled to show the last.
    QList<QPushButton*> KeyButtonsWithTheLastInView() {
        Window->Tabs().SelectTab("Key Assignment");
        QCoreApplication::processEvents();
        const QList<QPushButton*> buttons = Page().widget()->findChildren<QPushButton*>();
        if (!buttons.isEmpty())
            Page().ensureWidgetVisible(buttons.back());
        return buttons;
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

    // The title of the grid column that the cell stands in: the nearest above it.
    const QWidget* ColumnTitleOf(const QWidget& cell) const {
        const QWidget* found = nullptr;
        for (const QWidget* title : Page().widget()->findChildren<QWidget*>(QRegularExpression("^title/"))) {
            const QRect place = PlaceOf(*title);
            const int centre = PlaceOf(cell).center().x();
            if (place.left() <= centre && centre <= place.right() && place.bottom() < PlaceOf(cell).top() &&
                (found == nullptr || place.top() > PlaceOf(*found).top()))
                found = title;
        }
        return found;
    }

    // Whether the cell's column title is in view, where the window has room for it and the cell: false where it need
    // not be.
    bool ExpectColumnTitleInViewWhereItFits(const QWidget& cell) const {
        const QWidget* title = ColumnTitleOf(cell);
        if (title == nullptr || (PlaceOf(cell) | PlaceOf(*title)).height() > Shown().height())
            return false;
        EXPECT_TRUE(InView(*title)) << "the column title of " << cell.objectName().toStdString() << " is out of view";
        return true;
    }

    // Whether the list that is open was opened by it: a cell stays red, a key's button is marked.
    static bool IsOpenFor(const QWidget& opener) {
        if (const auto* cell = qobject_cast<const CLinkLabel*>(&opener))
            return cell->IsCurrent();
        return static_cast<const QPushButton&>(opener).isDefault();
    }

    // The first control that opens a list and that the window's lower edge cuts, with the page at its top left.
    QWidget* CutOpener() {
        Page().horizontalScrollBar()->setValue(0);
        Page().verticalScrollBar()->setValue(0);
        for (QWidget* opener : Openers()) {
            const QRect part = Shown() & PlaceOf(*opener);
            if (part.height() >= 4 && part.width() >= 4 && part.bottom() == Shown().bottom())
                return opener;
        }
        return nullptr;
    }

    // Calls `visit(opener, point)` on the first cut opener of each page, with a point of its part in view; how many.
    template <typename Visit>
    int ForEachCutOpener(Visit visit) {
        int visited = 0;
        ForEachPage([&](const std::string& page) {
            if (QWidget* opener = CutOpener()) {
                SCOPED_TRACE(page + " " + opener->objectName().toStdString());
                visit(*opener, opener->mapFrom(Page().widget(), (Shown() & PlaceOf(*opener)).center()));
                ++visited;
            }
        });
        return visited;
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
    // A list that a click opens comes into view once the time for a second click has passed: let that be short.
    const int interval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(50);
    const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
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
            // once the click is done.
            EXPECT_TRUE(QTest::qWaitFor([&] { return Shown().contains(list->geometry()); }, 1000));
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
    const QList<QPushButton*> buttons = KeyButtonsWithTheLastInView();
    ASSERT_FALSE(buttons.isEmpty());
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
        QCoreApplication::processEvents(); // which lays the page out
        auto* cell = Page().widget()->findChild<QWidget*>(name);
        ASSERT_NE(cell, nullptr);
        const QList<QLabel*> labels = Page().widget()->findChildren<QLabel*>();
        const auto title = std::ranges::find(labels, QString(name).section('/', 0, 0), &QLabel::text);
        ASSERT_NE(title, labels.end());

        // The focus arrives after the page has scrolled sideways: by a click on an edit, which a list cell opens.
        // The title comes once the click is done.
        Page().horizontalScrollBar()->setValue(PlaceOf(*cell).left());
        if (qobject_cast<QLineEdit*>(cell) != nullptr) {
            EXPECT_TRUE(ClickThroughWindow(PlaceOf(*cell).center()));
            WaitForTheClickToEnd();
        } else {
            cell->setFocus(Qt::OtherFocusReason);
        }
        EXPECT_TRUE(InView(*cell) && InView(**title));

        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_End,
                                  Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp}) {
            Key(key);
            ASSERT_EQ(QApplication::focusWidget(), cell);
            EXPECT_TRUE(InView(*cell) && InView(**title)) << "after key " << key;
        }
    }
}

// At an edge of the window, a click on the part of a control in view acts on it as on the whole: the page stays where
// it is while the button is down, unless the press opens a list, and a button then does its work. The page is scrolled
// to its top, its end and half way, each way.
TEST_P(ScrolledPages, AClickOnThePartOfAControlInViewActsOnIt) {
    int clicks = 0;
    for (int page = 0; page < PageCount(); ++page) {
        const std::optional<std::string> name = ShowPage(page);
        if (!name)
            continue;
        SCOPED_TRACE(*name);
        for (int step = 0; step < 9; ++step) {
            const auto scroll = [this, step] {
                QScrollBar& across = *Page().horizontalScrollBar();
                QScrollBar& down = *Page().verticalScrollBar();
                across.setValue(across.maximum() * (step % 3) / 2);
                down.setValue(down.maximum() * (step / 3) / 2);
            };
            scroll();
            std::vector<int> cut;
            for (int index = 0; const QWidget* control : Clickable()) {
                const QRect part = Shown() & PlaceOf(*control);
                if (part.width() > 4 && part.height() > 4 && part != PlaceOf(*control))
                    cut.push_back(index);
                ++index;
            }
            for (const int index : cut) {
                const QPointer<CScrollPage> shown = &Page();
                const ZoneSubPage subPage = Work.Memory().SubPage;
                scroll();
                QWidget& control = *Clickable().at(index);
                SCOPED_TRACE(testing::Message() << control.metaObject()->className() << " "
                                                << control.objectName().toStdString() << " at step " << step);
                const QRect part = Shown() & PlaceOf(control);
                auto* button = qobject_cast<QAbstractButton*>(&control);
                std::optional<QSignalSpy> clicked;
                if (button != nullptr)
                    clicked.emplace(button, &QAbstractButton::clicked);
                const RadioData before = Work.Data();
                QTimer closer; // of a dialog that the click opens
                QObject::connect(&closer, &QTimer::timeout, [] {
                    if (QWidget* dialog = QApplication::activeModalWidget())
                        dialog->close();
                });
                closer.start(10);
                const bool stayed = ClickThroughWindow(part.center());
                closer.stop();
                const bool opened = OpenList() != nullptr || QApplication::activePopupWidget() != nullptr;
                EXPECT_TRUE(stayed || opened) << "the page moved under the pointer";
                if (clicked) {
                    EXPECT_EQ(clicked->count(), 1) << "the click is lost";
                }
                ++clicks;

                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
                Work.Edit() = before;
                QCoreApplication::processEvents();
                if (shown.isNull() || &Page() != shown || Work.Memory().SubPage != subPage)
                    ShowPage(page);
                else
                    Page().FillControls();
            }
        }
    }
    EXPECT_GT(clicks, 100);
}

// A click on what takes no keys, a row's title say, moves nothing, even with the control that has them out of view.
TEST_P(ScrolledPages, AClickBesideTheControlThatHasTheKeysLeavesThePageWhereItIs) {
    int clicks = 0;
    ForEachPage([&](const std::string& page) {
        SCOPED_TRACE(page);
        const std::vector<QWidget*> controls = Clickable();
        ASSERT_FALSE(controls.empty());
        QWidget* focus = controls.front();
        focus->setFocus(Qt::TabFocusReason);
        for (QScrollBar* bar : {Page().horizontalScrollBar(), Page().verticalScrollBar()})
            bar->setValue(bar->value() == 0 ? bar->maximum() : 0);
        if (InView(*focus))
            return;
        const QList<QLabel*> labels = Page().widget()->findChildren<QLabel*>();
        const auto title = std::ranges::find_if(labels, [this](const QLabel* label) {
            return label->isVisible() && !label->text().isEmpty() && InView(*label);
        });
        if (title == labels.end())
            return;
        const QPoint before = Page().widget()->pos();
        ClickThroughWindow(PlaceOf(**title).center());
        WaitForTheClickToEnd();
        EXPECT_EQ(Page().widget()->pos(), before) << (*title)->text().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), focus);
        ++clicks;
    });
    EXPECT_GT(clicks, 5);
}

// After a choice, the keys move to the next key, here the first: made by a double click, it comes into view once the
// click is done.
TEST_P(ScrolledPages, AChoiceByADoubleClickBringsTheNextKeyIntoView) {
    const QList<QPushButton*> buttons = KeyButtonsWithTheLastInView();
    ASSERT_FALSE(buttons.isEmpty());
    ClickThroughWindow(PlaceOf(*buttons.back()).center());
    const CPopupListBox* list = OpenList();
    ASSERT_NE(list, nullptr);
    WaitForTheClickToEnd();

    const QRect entry = list->visualItemRect(list->item(2));
    ClickThroughWindow(list->viewport()->mapTo(Page().widget(), entry.center()), /*twice=*/true);
    EXPECT_EQ(OpenList(), nullptr) << "nothing was chosen";
    ASSERT_EQ(QApplication::focusWidget(), buttons.front());
    WaitForTheClickToEnd();
    EXPECT_TRUE(InView(*buttons.front()));
}

// The 5-Tone table is larger than the window. A click on a cell in view, and a double click, act on that cell where
// it stands; one on a cell at the window's edge brings it into view once the click is done.
TEST_P(ScrolledPages, AClickOnAFiveToneCellLeavesItUnderThePointer) {
    Window->Tabs().SelectTab("5-Tone");
    QCoreApplication::processEvents();
    auto& table = *Page().widget()->findChild<QTableWidget*>();
    const auto placeOf = [&](int row) {
        const QRect cell = table.visualItemRect(table.item(row, table.columnCount() - 1));
        return QRect(table.viewport()->mapTo(Page().widget(), cell.topLeft()), cell.size());
    };
    for (const bool twice : {false, true}) {
        // The keys elsewhere, and the page turned down by the wheel.
        Window->Tabs().setFocus();
        table.setCurrentIndex({});
        Page().verticalScrollBar()->setValue(3 * Page().verticalScrollBar()->singleStep());
        int clicked = 0;
        for (int row = table.rowCount() - 1; row >= 0; --row) {
            if (!Shown().contains(placeOf(row)))
                continue;
            SCOPED_TRACE(testing::Message() << "row " << row << (twice ? ", double click" : ""));
            EXPECT_TRUE(ClickThroughWindow(placeOf(row).center(), twice)) << "the page moved under the pointer";
            EXPECT_EQ(table.currentRow(), row);
            EXPECT_EQ(table.findChild<QLineEdit*>() != nullptr, twice) << "an editor opens";
            if (twice)
                Key(Qt::Key_Escape);
            WaitForTheClickToEnd();
            EXPECT_TRUE(Shown().contains(placeOf(row))) << "the page moved after the click";
            if (++clicked == 3)
                break;
        }
        EXPECT_EQ(clicked, 3);
    }

    // Cut by the window's lower edge.
    const int row = table.rowCount() - 1;
    Page().verticalScrollBar()->setValue(placeOf(row).top() + placeOf(row).height() / 2 - Page().viewport()->height());
    ASSERT_TRUE(Shown().intersects(placeOf(row)) && !Shown().contains(placeOf(row)));
    EXPECT_TRUE(ClickThroughWindow((Shown() & placeOf(row)).center()));
    EXPECT_EQ(table.currentRow(), row);
    WaitForTheClickToEnd();
    EXPECT_TRUE(Shown().contains(placeOf(row)));
    EXPECT_EQ(placeOf(row).bottom(), Shown().bottom()) << "the page moved further than the cell needs";
}

// The list opens where the cell stands, and comes into view only once the time for a double click has passed, so
// that the second click of a double click lands on the same cell, and leaves its list open.
TEST_P(ScrolledPages, APressOnACutCellOpensItsListWhereItStandsByHand) {
    SKIP_UNLESS_BY_HAND();
    const int pressed = ForEachCutOpener([&](QWidget& opener, QPoint at) {
        const QPoint top = Page().widget()->pos();
        ByHand::MoveTo(opener, at);
        ByHand::Press();
        EXPECT_EQ(Page().widget()->pos(), top) << "the page moved while the button was down";
        ByHand::Release();
        EXPECT_EQ(Page().widget()->pos(), top) << "the page moved at the release";
        ASSERT_NE(OpenList(), nullptr);
        ByHand::WaitForTheClickToEnd();
        ExpectListInView(*OpenList());

        Page().verticalScrollBar()->setValue(-top.y());
        ByHand::Click(opener, at, 2);
        EXPECT_EQ(Page().widget()->pos(), top) << "the page moved between the clicks";
        ASSERT_NE(OpenList(), nullptr);
        EXPECT_TRUE(IsOpenFor(opener)) << "another control's list is open";
        ByHand::WaitForTheClickToEnd();
    });
    EXPECT_GE(pressed, 5);
}

// As in a list box, a key that the list cannot use does nothing.
TEST_P(ScrolledPages, KeysPastTheEndsOfAnOpenListLeaveThePageWhereItIsByHand) {
    SKIP_UNLESS_BY_HAND();
    const int lists = ForEachCutOpener([&](QWidget& opener, QPoint at) {
        ByHand::Click(opener, at);
        ByHand::WaitForTheClickToEnd();
        ASSERT_NE(OpenList(), nullptr);
        const QPoint shown = Page().widget()->pos();
        for (const QStringList& keys :
             {QStringList{"End", "Down", "Down", "Next", "Right"}, QStringList{"Home", "Up", "Up", "Prior", "Left"}}) {
            ByHand::Keys(keys);
            EXPECT_EQ(Page().widget()->pos(), shown) << keys.join(' ').toStdString();
            ASSERT_NE(OpenList(), nullptr);
            ExpectListInView(*OpenList());
        }
    });
    EXPECT_GE(lists, 5);
}

// Past either end of an open list, or on one too short to scroll, the wheel moves nothing: neither on the list's rows
// nor on its scroll bar. Beside the list it still scrolls the page.
TEST_P(ScrolledPages, TheWheelOnAnOpenListTurnsOnlyTheListByHand) {
    SKIP_UNLESS_BY_HAND();
    int lists = 0;
    int shortLists = 0;
    ForEachPage([&](const std::string& page) {
        SCOPED_TRACE(page);
        // Of each page, the first list that scrolls and the first of two items.
        QWidget* scrolling = nullptr;
        QWidget* twoItems = nullptr;
        for (QWidget* opener : Openers()) {
            Page().ensureWidgetVisible(opener, 0, 0);
            QTest::mouseClick(opener, Qt::LeftButton);
            if (const CPopupListBox* list = OpenList(); list != nullptr && list->verticalScrollBar()->maximum() > 0)
                scrolling = scrolling != nullptr ? scrolling : opener;
            else if (list != nullptr && list->count() == 2)
                twoItems = twoItems != nullptr ? twoItems : opener;
        }
        WaitForTheClickToEnd();
        for (QWidget* opener : {scrolling, twoItems}) {
            if (opener == nullptr)
                continue;
            SCOPED_TRACE(opener->objectName().toStdString());
            Page().ensureWidgetVisible(opener);
            ByHand::Click(*opener, opener->rect().center());
            ByHand::WaitForTheClickToEnd();
            CPopupListBox* list = OpenList();
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(IsOpenFor(*opener));
            QScrollBar& rows = *list->verticalScrollBar();
            const QPoint shown = Page().widget()->pos();
            std::vector<const QWidget*> parts{list->viewport()};
            if (rows.isVisible())
                parts.push_back(&rows);
            for (const QWidget* part : parts) {
                ByHand::MoveTo(*part, part->rect().center());
                for (const int notches : {12, -12}) {
                    rows.setValue(notches > 0 ? rows.maximum() - 2 : 2); // a few rows short of the end
                    ByHand::Wheel(notches);
                    EXPECT_EQ(Page().widget()->pos(), shown)
                        << notches << " notches on " << part->metaObject()->className();
                    EXPECT_EQ(rows.value(), notches > 0 ? rows.maximum() : 0) << "the list has not turned";
                    ASSERT_EQ(OpenList(), list);
                }
            }
            ++(opener == scrolling ? lists : shortLists);
        }
        // Beside the list, at the window's left edge, the page turns.
        if (const QScrollBar& bar = *Page().verticalScrollBar(); bar.maximum() > 0) {
            const QPoint shown = Page().widget()->pos();
            ByHand::MoveTo(*Page().viewport(), {2, Page().viewport()->height() / 2});
            ByHand::Wheel(bar.value() < bar.maximum() ? 2 : -2);
            EXPECT_NE(Page().widget()->pos(), shown) << "the wheel beside the list did not scroll the page";
        }
    });
    EXPECT_GE(lists, 6);
    EXPECT_GE(shortLists, 2);
}

// By Tab from the tab strip through the first stops of each grid page, and by Shift+Tab back: the cell that the keys
// come to shows its column's title, where both fit in the window's height.
TEST_P(ScrolledPages, TheKeysComingToAGridCellBringItsColumnTitleWhereBothFitByHand) {
    SKIP_UNLESS_BY_HAND();
    Window->resize(Window->sizeHint()); // as the program opens on this screen
    QCoreApplication::processEvents();
    int titled = 0;
    ForEachPage([&](const std::string& page) {
        if (dynamic_cast<const GridPage*>(&Page()) == nullptr)
            return;
        Window->findChild<QTabBar*>()->setFocus();
        for (const char* key : {"Tab", "shift+Tab"}) {
            for (int stop = 0; stop < 12; ++stop) {
                ByHand::Keys({key});
                const QWidget* focus = QApplication::focusWidget();
                if (focus == nullptr || !Page().widget()->isAncestorOf(focus))
                    break; // back on the tab strip
                SCOPED_TRACE(page + " " + key + " to " + focus->objectName().toStdString());
                ExpectKeptInView(*focus);
                titled += ExpectColumnTitleInViewWhereItFits(*focus) ? 1 : 0;
            }
        }
    });
    EXPECT_GT(titled, 100);
}

// Arriving by Tab from the tab strip or by Shift+Tab from the button beside it, wherever the page was scrolled to.
TEST_P(ScrolledPages, TheKeysComingToTheFiveToneTableBringItsTitlesWhereTheyFitByHand) {
    SKIP_UNLESS_BY_HAND();
    Window->Tabs().SelectTab("5-Tone");
    QCoreApplication::processEvents();
    auto& table = *Page().widget()->findChild<QTableWidget*>();
    auto& common = *Page().widget()->findChild<QPushButton*>();
    const auto place = [&](const QWidget& part, QRect rect) {
        return QRect(part.mapTo(Page().widget(), rect.topLeft()), rect.size());
    };
    const std::pair<QWidget*, const char*> ways[] = {{Window->findChild<QTabBar*>(), "Tab"}, {&common, "shift+Tab"}};
    for (const auto& [from, key] : ways) {
        SCOPED_TRACE(key);
        from->setFocus();
        for (QScrollBar* bar : {Page().horizontalScrollBar(), Page().verticalScrollBar()})
            bar->setValue(bar->maximum());
        ByHand::Keys({key});
        ASSERT_EQ(QApplication::focusWidget(), &table) << QApplication::focusWidget()->metaObject()->className();
        const int row = table.currentRow();
        const int column = table.currentColumn();
        const QRect cell = place(*table.viewport(), table.visualItemRect(table.item(row, column)));
        EXPECT_TRUE(Shown().contains(cell));
        const QHeaderView& rows = *table.verticalHeader();
        const QHeaderView& columns = *table.horizontalHeader();
        const QRect rowTitle = place(rows, {0, rows.sectionViewportPosition(row), rows.width(), rows.sectionSize(row)});
        const QRect columnTitle =
            place(columns, {columns.sectionViewportPosition(column), 0, columns.sectionSize(column), columns.height()});
        if ((cell | rowTitle).width() <= Shown().width()) {
            EXPECT_TRUE(Shown().contains(rowTitle)) << "the row's title is out of view";
        }
        if ((cell | columnTitle).height() <= Shown().height()) {
            EXPECT_TRUE(Shown().contains(columnTitle)) << "the column's title is out of view";
        }
    }
}

// A sub-page gives the keys to its first cell before it is laid out; the cell comes into view, and so does its
// column's title where both fit.
TEST_P(ScrolledPages, ASubPageOpensWithTheCellThatHasTheKeysInView) {
    const char* buttons[] = {
        "Groups/1", "Advanced Features/0", "Basic Features/0", "Close", "Groups/2", "Advanced Features/0",
        "Close",    "Repeaters/1"};
    // Also as the program opens on this screen.
    for (const QSize size : {kSmallWindow, Window->sizeHint()}) {
        Window->resize(size);
        ShowPage(static_cast<int>(std::ssize(PageTable()))); // the zones
        for (const char* name : buttons) {
            SCOPED_TRACE(testing::Message() << name << " in a window of " << size.width() << " x " << size.height());
            QCoreApplication::processEvents();
            auto* button = Page().widget()->findChild<QWidget*>(name);
            ASSERT_NE(button, nullptr);
            Page().ensureWidgetVisible(button);
            QTest::mouseClick(button, Qt::LeftButton);
            QCoreApplication::processEvents();
            const QWidget* focus = QApplication::focusWidget();
            ASSERT_TRUE(focus != nullptr && Page().widget()->isAncestorOf(focus));
            EXPECT_TRUE(InView(*focus)) << focus->objectName().toStdString();
            ExpectColumnTitleInViewWhereItFits(*focus);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothRadios, ScrolledPages, testing::Values(0, 2));

} // namespace
} // namespace tl58
