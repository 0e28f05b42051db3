#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/life/opening_window.h"
#include "game/life/sheet_window.h"
#include "game/life/view/creation_view.h"
#include "game/life/view/opening_view.h"
#include "game/life/view/sheet_view.h"
#include "game/main/main_window.h"
#include "game/main/view/main_window_view.h"
#include "game/world/event_log_window.h"
#include "game/world/view/event_log_view.h"
#include "game/world/view/world_window_view.h"
#include "game/world/world_window.h"
#include "tests/game/game_fixture.h"
#include "ui/binder.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace mrv {
namespace {

class GameViewsTest : public ::testing::Test, protected testing::GameFixture {};

TEST_F(GameViewsTest, EveryControlOfEachWindowFindsItsWidgetAndTheViewsDraw) {
    start();
    struct View {
        Window* window;
        std::function<std::unique_ptr<QWidget>()> make;
    };
    const View views[] = {
        {&game->main(), ui::makeMainWindowView}, {&game->mundo(), ui::makeWorldWindowView},
        {&game->reg(), ui::makeEventLogView},    {&game->open(), ui::makeOpeningView},
        {&game->novo(), ui::makeCreationView},   {&game->ficha(), ui::makeSheetView},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.window->name());
        std::unique_ptr<QWidget> widget = view.make();
        EXPECT_EQ(ui::bindByName(widget.get(), *view.window, dispatcher), std::vector<std::string>{});
        widget->show();
        const QPixmap grabbed = widget->grab();
        EXPECT_FALSE(grabbed.isNull());
        EXPECT_TRUE(grabbed.save(QString::fromStdString(folder.path(view.window->name() + ".png"))));
    }
}

TEST_F(GameViewsTest, TheMainWindowsWidgetsFollowTheCalendar) {
    start();
    std::unique_ptr<QWidget> view = ui::makeMainWindowView();
    ui::bindByName(view.get(), game->main(), dispatcher);
    EXPECT_EQ(view->windowTitle(), "Morvelo III");
    scheduler.advance(3500);
    auto* date = view->findChild<QWidget*>("datacap");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->property("text").toString(), "Outono de 12");
    game->main().elem.store("Fogo");
    auto* bottom = view->findChild<QWidget*>("baipanel");
    EXPECT_EQ(bottom->palette().color(QPalette::Window), QColor(0xF9, 0xC8, 0x06));
}

}  // namespace
}  // namespace mrv
