// A switch to a grid page and an arrow step on it, painted, with a full radio; each must take under 16 ms.

#include "app/MainDialog.h"
#include "controls/ScrollPage.h"
#include "support/FullRadio.h"
#include "support/ScriptedDesktop.h"
#include "support/SimulatedCable.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace tl58 {
namespace {

// A place left short in the table gets the zone list of zone 0; zones count from 0, so the 1 given
// for the conventional groups means the second zone.
struct GridPlace {
    const char* Name;
    const char* Tab;
    ZoneSubPage SubPage = ZoneSubPage::ZoneList;
    int Zone = 0;
};

constexpr GridPlace kGrids[] = {
    {"channels", "RF Ch. List"},
    {"zones", "Zone"},
    {"repeaters", "Zone", ZoneSubPage::Repeaters},
    {"LTR groups", "Zone", ZoneSubPage::LtrGroupAdvanced},
    {"conventional groups", "Zone", ZoneSubPage::ConvGroupBasic, 1},
    {"LTR advanced", "Zone", ZoneSubPage::LtrAdvanced},
};

// Lays out, paints, and deletes the page that was replaced.
void Settle() {
    // Deferred deletions are sent by hand because processEvents() alone does not handle them
    // outside a running event loop; replaced pages would otherwise pile up from one iteration to
    // the next.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    QApplication::processEvents();
}

struct ShownGrid {
    explicit ShownGrid(benchmark::State& state) {
        const GridPlace& place = kGrids[state.range()];
        state.SetLabel(place.Name);
        Work.Replace(MakeFullRadio(kVariants[0]), {});
        // The place is stored before the tab is selected, so that the page made for the tab can
        // open there.
        Work.Memory() = {place.SubPage, place.Zone};
        Window.show();
        Window.Tabs().SelectTab(place.Tab);
        Settle();
    }

    // The order of the members matters: each is built from those above it, and the window goes
    // first on destruction, while the workspace and the cable it refers to still exist.
    ScriptedDesktop Desk;
    Workspace Work{Desk};
    SimulatedCable Bench;
    CMainDialog Window{Work, Bench.Ends()};
};

void SwitchToGrid(benchmark::State& state) {
    ShownGrid grid(state);
    for ([[maybe_unused]] auto iteration : state) {
        grid.Window.Tabs().ShowTabPage();
        Settle();
    }
}
// The argument is an index into kGrids. DenseRange includes both ends, hence the - 1: six places
// give 0 to 5.
BENCHMARK(SwitchToGrid)->DenseRange(0, std::size(kGrids) - 1)->Unit(benchmark::kMillisecond);

void StepGrid(benchmark::State& state) {
    ShownGrid grid(state);
    auto* next = grid.Window.Tabs().Page()->findChild<QPushButton*>("Right");
    auto* back = grid.Window.Tabs().Page()->findChild<QPushButton*>("Left");
    // An error set before the loop leaves it without iterations, so a missing button is never
    // clicked.
    if (!next)
        state.SkipWithError("the page has no arrows");
    for ([[maybe_unused]] auto iteration : state) {
        next->click();
        Settle();
        // The arrows take turns, right and then left, so the grid swings between two positions and
        // does not run into its end. Both pointers were looked up once, so a step must keep the
        // page's buttons alive.
        std::swap(next, back);
    }
}
BENCHMARK(StepGrid)->DenseRange(0, std::size(kGrids) - 1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tl58
