/*
 * Checks the views of the three tools against their windows, with fake ports and a virtual
 * scheduler in place of the real ones. A shared helper binds a view to its window, turns the
 * controls on and collects inputs that lack a name or have the wrong tab stop. A second test goes
 * deeper into the race workshop, checking its binding and drawing its pages.
 */
#include "batbuilder/bat_builder_window.h"
#include "batbuilder/view/bat_builder_view.h"
#include "domeditor/domain_editor_window.h"
#include "domeditor/view/domain_editor_view.h"
#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "racemaker/race_workshop_window.h"
#include "racemaker/view/race_workshop_view.h"
#include "tests/support/view_inputs.h"
#include "ui/binder.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mrv {
namespace {

// Each tool's fields as a screen reader and the keyboard meet them, every control shown and enabled.
void expectEveryInputNamedAndTabbable(Window& window, std::unique_ptr<QWidget> view, Dispatcher& dispatcher) {
    // The view is owned by this call and goes when it ends, before the caller's window, so no
    // bound widget outlives its control.
    ui::bindByName(view.get(), window, dispatcher);
    for (Control* control : window.controls()) {
        // Qt gives no keyboard focus to hidden or disabled widgets, so a control left in either
        // state would escape the tab check.
        control->setEnabled(true);
        control->show();
    }
    view->show();
    const testing::InputFaults faults = testing::inputFaultsOf(view.get());
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // the entries at fault.
    EXPECT_EQ(faults.unnamed, std::vector<std::string>{});
    EXPECT_EQ(faults.wrongTabStop, std::vector<std::string>{});
}

TEST(ToolViews, EveryInputHasANameAndTabReachesItButSkipsReadOnlyFields) {
    // The fakes, scheduler and dispatcher are declared first so that they outlive the windows
    // built on them.
    fakes::FakePorts fakes;
    VirtualScheduler scheduler;
    Dispatcher dispatcher(fakes.dialogs, scheduler);
    {
        // The helper's expectations are the same for all three tools; the trace tells which one
        // failed.
        SCOPED_TRACE("domain editor");
        DomainEditorWindow editor(fakes.ports(), scheduler, "/tmp/", [](int) { return 0; });
        expectEveryInputNamedAndTabbable(editor, ui::makeDomainEditorView(), dispatcher);
    }
    {
        SCOPED_TRACE("batch builder");
        BatBuilderWindow builder(fakes.ports(), "http://exemplo.invalid/morvelo");
        expectEveryInputNamedAndTabbable(builder, ui::makeBatBuilderView(), dispatcher);
    }
    {
        SCOPED_TRACE("race workshop");
        RaceWorkshopWindow workshop(fakes.ports(), "/tmp/");
        expectEveryInputNamedAndTabbable(workshop, ui::makeRaceWorkshopView(), dispatcher);
    }
}

// The workshop's view has a widget for each of its many controls, and draws every page.
TEST(ToolViews, TheRaceWorkshopShowsEveryControlOnItsPages) {
    fakes::FakePorts fakes;
    VirtualScheduler scheduler;
    Dispatcher dispatcher(fakes.dialogs, scheduler);
    RaceWorkshopWindow workshop(fakes.ports(), "/tmp/");
    const std::unique_ptr<QWidget> view = ui::makeRaceWorkshopView();
    EXPECT_EQ(ui::bindByName(view.get(), workshop, dispatcher), std::vector<std::string>{});
    view->show();
    for (int page = 0; page < static_cast<int>(workshop.paginas.pages().size()); ++page) {
        // The page is chosen on the window's control, not on the view, so what gets drawn relies
        // on the binding made above.
        workshop.paginas.choose(page);
        // `grab` paints the widget at once, without waiting for the event loop, so the page's
        // drawing code really runs.
        EXPECT_FALSE(view->grab().isNull()) << workshop.paginas.page();
    }
}

}  // namespace
}  // namespace mrv
