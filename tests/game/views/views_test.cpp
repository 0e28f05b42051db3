/*
 * Makes the Qt views of the registered game windows, binds them by object name to the windows'
 * controls and checks that the two sides agree. Most tests take one path: start the game, make a
 * view through ui::viewMaker, hand it to ui::bindByName, show it, then drive one side and read the
 * other. Keys, clicks and mouse moves on a widget have to reach the control, and changes to a
 * control have to appear on its widget. The game, dispatcher and scheduler come from the base
 * fixture, so tests that touch windows call start() first.
 */
#include "game/activities/colosseum_window.h"
#include "game/activities/school_window.h"
#include "game/game.h"
#include "game/main/main_window.h"
#include "game/window_registry.h"
#include "game/window_views.h"
#include "tests/game/game_test.h"
#include "tests/support/view_inputs.h"
#include "ui/binder.h"
#include "ui/qt_window_host.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace mrv {
namespace {

class GameViewsTest : public testing::GameTest {
  protected:
    // Every registered window that has a view, with its view made and bound.
    struct Shown {
        // Borrowed from the game, which must outlive the list; the view beside it is owned here.
        GameWindow* window;
        std::unique_ptr<QWidget> view;
    };
    // Windows without a view maker are skipped, as the registry test below is the one that reports
    // them. The views come back unbound: each caller passes them to ui::bindByName, with its own
    // dispatcher.
    std::vector<Shown> everyView() {
        std::vector<Shown> shown;
        for (const WindowEntry& entry : windowRegistry()) {
            const auto make = ui::viewMaker(entry.id);
            if (!make) continue;
            shown.push_back({&game->window(entry.id), make()});
        }
        return shown;
    }
};

// The names a view gives to widgets and actions that stand for controls; Qt's own start with "qt_".
std::set<std::string> namedWidgets(QWidget* view) {
    std::set<std::string> names;
    // Takes a QObject so that widgets and actions, which share no nearer base class, go through
    // the same filter.
    const auto take = [&names](const QObject* object) {
        const std::string name = object->objectName().toStdString();
        if (!name.empty() && !name.starts_with("qt_")) names.insert(name);
    };
    for (const QWidget* widget : view->findChildren<QWidget*>()) {
        // A tab bar names its own scroll buttons.
        if (!qobject_cast<const QTabBar*>(widget->parentWidget())) take(widget);
    }
    for (const QAction* action : view->findChildren<QAction*>()) take(action);
    return names;
}

TEST_F(GameViewsTest, EveryRegisteredWindowHasItsViewSaveThoseStillToBeBuilt) {
    // The comparison works both ways: a window without a view fails unless listed here, and a
    // listed window that has a view fails too. With the set empty, every registered window needs a
    // view.
    const std::set<WindowId> stillToBeBuilt = {};
    for (const WindowEntry& entry : windowRegistry()) {
        EXPECT_EQ(ui::viewMaker(entry.id) == nullptr, stillToBeBuilt.contains(entry.id)) << entry.form;
    }
}

TEST_F(GameViewsTest, EveryControlFindsItsWidgetEveryNamedWidgetItsControlAndEveryViewDraws) {
    start();
    for (Shown& shown : everyView()) {
        SCOPED_TRACE(shown.window->name());
        // An empty result means every control found its widget. The loop after it checks the
        // opposite direction, from widget names back to controls.
        EXPECT_EQ(ui::bindByName(shown.view.get(), *shown.window, dispatcher), std::vector<std::string>{});
        for (const std::string& name : namedWidgets(shown.view.get())) {
            EXPECT_NE(shown.window->find(name), nullptr) << "widget without a control: " << name;
        }
        shown.view->show();
        // Grabbing renders the whole widget into a pixmap, so the view's painting code runs; the
        // picture is saved under the window's name in the test's folder.
        const QPixmap grabbed = shown.view->grab();
        EXPECT_FALSE(grabbed.isNull());
        EXPECT_TRUE(grabbed.save(QString::fromStdString(folder.path(shown.window->name() + ".png"))));
    }
}

TEST_F(GameViewsTest, EnterInAOneLineFieldPressesTheWindowsDefaultButtonExactlyOnce) {
    start();
    for (Shown& shown : everyView()) {
        SCOPED_TRACE(shown.window->name());
        ui::bindByName(shown.view.get(), *shown.window, dispatcher);
        // Stays null for a window without a default button, where Enter must press nothing.
        Button* byDefault = nullptr;
        for (Control* control : shown.window->controls()) {
            auto* button = dynamic_cast<Button*>(control);
            if (button && button->isDefault()) byDefault = button;
        }
        int presses = 0;
        if (byDefault) {
            // Play may have left the button disabled or hidden, and that state must not be what
            // decides the result.
            byDefault->setEnabled(true);
            byDefault->show();
            // Replaces the window's own handler, so a press is counted without running the rules
            // behind the button, and the next field finds the window unchanged.
            byDefault->onClick = [&presses] { ++presses; };
        }
        shown.view->show();
        for (QLineEdit* field : shown.view->findChildren<QLineEdit*>()) {
            // The field may be a drop-down's text, which its list control enables.
            const QWidget* owner = field->objectName().isEmpty() ? field->parentWidget() : field;
            if (Control* control = shown.window->find(owner->objectName().toStdString())) {
                control->setEnabled(true);
                control->show();
            }
            // Counts from here, so each field is judged alone: one Return that pressed the button
            // twice would give 2 instead of 1.
            const int before = presses;
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(presses - before, byDefault ? 1 : 0) << field->objectName().toStdString();
        }
    }
}

TEST_F(GameViewsTest, EveryInputHasANameAndTabReachesItButSkipsReadOnlyFields) {
    start();
    for (Shown& shown : everyView()) {
        SCOPED_TRACE(shown.window->name());
        ui::bindByName(shown.view.get(), *shown.window, dispatcher);
        // The rules hide and disable controls as play goes; every one is reachable when it is shown.
        for (Control* control : shown.window->controls()) {
            control->setEnabled(true);
            control->show();
        }
        shown.view->show();
        // Faults come back as lists of names, so comparing with an empty list prints the offending
        // inputs when the test fails.
        const testing::InputFaults faults = testing::inputFaultsOf(shown.view.get());
        EXPECT_EQ(faults.unnamed, std::vector<std::string>{});
        EXPECT_EQ(faults.wrongTabStop, std::vector<std::string>{});
    }
}

// Esc in a secondary window is its close button: its closing runs once, through the rules. The main
// window takes no Esc: leaving the game is the menu's or the title bar's.
TEST_F(GameViewsTest, EscRunsTheClosingOfEverySecondaryWindowOnceAndNeverOfTheMainWindow) {
    start();
    ui::QtWindowHost host(dispatcher);
    for (const WindowEntry& entry : windowRegistry()) {
        // The maker is captured by value because `make` ends with this pass of the loop, while the
        // host keeps the callback for later.
        if (const auto make = ui::viewMaker(entry.id))
            host.registerView(std::string(entry.form), [make](Window&) { return make(); });
    }
    // Named before anything is shown, as the main window is the one for which the loop below
    // expects Esc to do nothing.
    host.setMainWindow(game->main().name());
    host.show(game->main());
    for (const WindowEntry& entry : windowRegistry()) {
        GameWindow& window = game->window(entry.id);
        SCOPED_TRACE(window.name());
        int closings = 0;
        // The real handler is kept and still called from the counting one, so each closing runs
        // its own rules as well as being counted.
        const auto closing = window.onClose;
        window.onClose = [&closings, closing] {
            ++closings;
            if (closing) closing();
        };
        window.show();
        host.show(window);
        QWidget* view = host.view(window);
        // The desktop gives a window it opens the keyboard; the offscreen one has to be told.
        QApplication::setActiveWindow(view);
        // The key is sent only once the window is active; going on without that would make a
        // missing closing impossible to tell from a lost key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_EQ(closings, entry.id == WindowId::Main ? 0 : 1);
        // The counting handler refers to `closings`, which ends with this pass, so it must not
        // stay on the window.
        window.onClose = closing;
        // A window that is still open, as the main one is after Esc, is hidden before the next
        // takes its turn.
        if (window.showing()) host.hide(window);
    }
}

TEST_F(GameViewsTest, TheMainWindowsWidgetsFollowTheCalendar) {
    start();
    std::unique_ptr<QWidget> view = ui::viewMaker(WindowId::Main)();
    ui::bindByName(view.get(), game->main(), dispatcher);
    EXPECT_EQ(view->windowTitle(), "Morvelo III");
    scheduler.advance(3500);
    // Looked up as a plain QWidget and read through its "text" property, so the test does not
    // depend on which widget class shows the date.
    auto* date = view->findChild<QWidget*>("datacap");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->property("text").toString(), "Outono de 12");
    // Storing the element is enough: the new fill has to travel from the control to the bound
    // widget's palette without a further call.
    game->main().elem.store("Fogo");
    auto* bottom = view->findChild<QWidget*>("baipanel");
    EXPECT_EQ(bottom->palette().color(QPalette::Window), QColor(0xF9, 0xC8, 0x06));
}

TEST_F(GameViewsTest, TheSequenceEditorCoversThePhraseListWhileASchemeIsWritten) {
    start();
    std::unique_ptr<QWidget> view = ui::viewMaker(WindowId::School)();
    ASSERT_EQ(ui::bindByName(view.get(), game->esc(), dispatcher), std::vector<std::string>{});
    view->show();
    auto* phrases = view->findChild<QWidget*>("Panel1");
    auto* editor = view->findChild<QWidget*>("painel");
    ASSERT_NE(phrases, nullptr);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(phrases->isVisible());

    view->findChild<QPushButton*>("Button3")->click();
    // Layout changes wait as posted events. Delivering them here brings the geometries up to date
    // before they are compared.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->geometry().contains(phrases->geometry()));
    // Whatever point of the list the player aims at, the editor is what takes it.
    QWidget* side = phrases->parentWidget();
    // QRect's bottomRight() is the last pixel inside the rectangle (a list 100 wide from x = 0
    // ends at 99), so all three points lie on the list.
    for (const QPoint point :
         {phrases->geometry().topLeft(), phrases->geometry().center(), phrases->geometry().bottomRight()}) {
        // childAt() gives the topmost visible child at the point, which may be a widget inside the
        // editor; a null hit fails the check below.
        QWidget* hit = side->childAt(point);
        EXPECT_TRUE(hit == editor || editor->isAncestorOf(hit)) << point.x() << "," << point.y();
    }
}

TEST_F(GameViewsTest, TheColosseumFitsTheScreenAndMovingTheMouseOverAnAttackTurnsItsCounters) {
    start();
    std::unique_ptr<QWidget> view = ui::viewMaker(WindowId::Colosseum)();
    ColosseumWindow& luta = game->luta();
    ASSERT_EQ(ui::bindByName(view.get(), luta, dispatcher), std::vector<std::string>{});
    view->show();
    // The frame geometry includes the window's border and title bar, not just its contents.
    EXPECT_LE(view->frameGeometry().width(), 1280);
    EXPECT_LE(view->frameGeometry().height(), 760);
    // The rules place the fighters in the arena.
    luta.pic1.moveTo(72, 60);
    // The two numbers given to moveTo come out as x and y, and the picture keeps its size of 200
    // by 200.
    EXPECT_EQ(view->findChild<QWidget*>("pic1")->geometry(), QRect(72, 60, 200, 200));

    luta.af1.setEnabled(true);
    auto* physical = view->findChild<QPushButton*>("af1");
    ASSERT_NE(physical, nullptr);
    // Without tracking, Qt sends move events only while a mouse button is held, and passing over
    // the attack would turn nothing.
    EXPECT_TRUE(physical->hasMouseTracking());
    // Stopped so that the mouse moves below are what changes the counters.
    luta.randomtimer.stop();
    luta.brand.store(100);
    luta.btiporand.store(2);
    for (const QPoint at : {QPoint(5, 5), QPoint(9, 7)}) {
        // Sent by hand with no button held, which is what hovering looks like. Each of the two
        // moves adds one to both counters: 100 becomes 102 and 2 becomes 4.
        QMouseEvent moved(QEvent::MouseMove, at, physical->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(physical, &moved);
    }
    EXPECT_EQ(luta.brand.value(), 102);
    EXPECT_EQ(luta.btiporand.value(), 4);
}

}  // namespace
}  // namespace mrv
