#include "game/activities/school_window.h"
#include "game/activities/view/school_view.h"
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
#include "game/world/music_window.h"
#include "game/world/view/event_log_view.h"
#include "game/world/view/music_view.h"
#include "game/world/view/world_window_view.h"
#include "game/world/world_window.h"
#include "tests/game/game_fixture.h"
#include "ui/binder.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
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
        {&game->esc(), ui::makeSchoolView},      {&game->musi(), ui::makeMusicView},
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

TEST_F(GameViewsTest, TheSequenceEditorCoversThePhraseListWhileASchemeIsWritten) {
    start();
    std::unique_ptr<QWidget> view = ui::makeSchoolView();
    ASSERT_EQ(ui::bindByName(view.get(), game->esc(), dispatcher), std::vector<std::string>{});
    view->show();
    auto* phrases = view->findChild<QWidget*>("Panel1");
    auto* editor = view->findChild<QWidget*>("painel");
    ASSERT_NE(phrases, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(phrases->isVisible());

    view->findChild<QPushButton*>("Button3")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->geometry().contains(phrases->geometry()));
    // Whatever point of the list the player aims at, the editor is what takes it.
    QWidget* side = phrases->parentWidget();
    for (const QPoint point :
         {phrases->geometry().topLeft(), phrases->geometry().center(), phrases->geometry().bottomRight()}) {
        QWidget* hit = side->childAt(point);
        EXPECT_TRUE(hit == editor || editor->isAncestorOf(hit)) << point.x() << "," << point.y();
    }
}

}  // namespace
}  // namespace mrv
