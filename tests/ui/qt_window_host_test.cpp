#include "ui/qt_window_host.h"

#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "records/failure.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

class Janela : public mrv::Window {
  public:
    explicit Janela(mrv::WindowHost& host, std::string name = "Janela") : Window(name, name, host) {
        onClose = [this] {
            ++closes;
            if (closeFails) throw mrv::Failure(mrv::failure_text::cannotCreateFile("janela.ini"));
        };
    }

    int closes = 0;
    bool closeFails = false;
};

class QtWindowHostTest : public ::testing::Test {
  protected:
    QtWindowHostTest() {
        host.registerView("Janela", [this](mrv::Window&) {
            ++viewsMade;
            return std::make_unique<QWidget>();
        });
    }

    mrv::fakes::FakeDialogs dialogs;
    mrv::VirtualScheduler scheduler;
    mrv::Dispatcher dispatcher{dialogs, scheduler};
    mrv::ui::QtWindowHost host{dispatcher};
    Janela janela{host};
    int viewsMade = 0;
};

// A window still without a view must not look as if it opened: the player hears why nothing shows.
TEST_F(QtWindowHostTest, AWindowWithoutAViewIsRefusedWithAMessageAndStaysClosed) {
    mrv::Window semVista("SemVista", "Livro das Sombras", host);
    for (const auto& showIt : {std::function<void()>([&] { semVista.show(); }),
                               std::function<void()>([&] { semVista.showModal(); })}) {
        EXPECT_FALSE(dispatcher.run(showIt));
        EXPECT_FALSE(semVista.showing());
    }
    EXPECT_EQ(dialogs.errors(),
              std::vector<std::string>(2, "A janela \"Livro das Sombras\" ainda não está disponível."));
}

TEST_F(QtWindowHostTest, AViewIsMadeWhenFirstShownAndKept) {
    EXPECT_EQ(viewsMade, 0);
    janela.show();
    QWidget* view = host.view(janela);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->windowTitle(), "Janela");

    janela.close();
    EXPECT_FALSE(view->isVisible());
    janela.show();
    EXPECT_EQ(host.view(janela), view);
    EXPECT_EQ(viewsMade, 1);

    janela.setCaption("Outra janela");
    EXPECT_EQ(view->windowTitle(), "Outra janela");
}

TEST_F(QtWindowHostTest, ThePlayerClosingAViewTellsTheRules) {
    janela.show();
    QWidget* view = host.view(janela);
    janela.closeFails = true;
    view->close();
    // The close handler failed, so the window stays open for the player to try again.
    EXPECT_TRUE(janela.showing());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(janela.closes, 1);
    EXPECT_EQ(dialogs.errors(), std::vector<std::string>{"Cannot create file janela.ini"});
    // Qt did not destroy it: showing the window again shows the same view.
    janela.show();
    EXPECT_EQ(host.view(janela), view);
}

TEST_F(QtWindowHostTest, AModalWindowReturnsOnceClosed) {
    bool modalWhileOpen = false;
    QTimer::singleShot(0, [&] {
        modalWhileOpen = host.view(janela)->isModal();
        janela.close();
    });
    janela.showModal();
    EXPECT_TRUE(modalWhileOpen);
    EXPECT_FALSE(janela.showing());
    EXPECT_FALSE(host.view(janela)->isVisible());
    EXPECT_FALSE(host.view(janela)->isModal());
}

// The game's other windows belong to its main window: Esc closes them as their close button would,
// and each opens the first time beside the main window, unless the rules placed it.
class SecondaryWindowTest : public QtWindowHostTest {
  protected:
    SecondaryWindowTest() {
        for (const char* name : {"Principal", "Caixa"}) {
            host.registerView(name, [name](mrv::Window&) -> std::unique_ptr<QWidget> {
                if (std::string_view(name) == "Caixa") return std::make_unique<QDialog>();
                auto view = std::make_unique<QWidget>();
                view->resize(300, 200);
                return view;
            });
        }
        host.setMainWindow("Principal");
        principal.show();
        host.view(principal)->move(20, 30);
    }

    // Esc as the player presses it, in the window that has the keyboard.
    static void pressEscape(QWidget* view) {
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        QTest::keyClick(view, Qt::Key_Escape);
    }

    Janela principal{host, "Principal"};
    Janela caixa{host, "Caixa"};
};

TEST_F(SecondaryWindowTest, EscClosesASecondaryWindowThroughItsRulesOnceAndNeverTheMainWindow) {
    for (Janela* secondary : {&janela, &caixa}) {
        SCOPED_TRACE(secondary->name());
        secondary->show();
        pressEscape(host.view(*secondary));
        EXPECT_FALSE(secondary->showing());
        EXPECT_EQ(secondary->closes, 1);
    }
    pressEscape(host.view(principal));
    EXPECT_TRUE(principal.showing());
    EXPECT_EQ(principal.closes, 0);
}

TEST_F(SecondaryWindowTest, ASecondaryWindowBelongsToTheMainOneAndOpensBesideItUnlessCentred) {
    host.view(janela)->resize(200, 150);
    janela.show();
    QWidget* view = host.view(janela);
    QWidget* main = host.view(principal);
    EXPECT_EQ(view->parentWidget(), main);
    EXPECT_TRUE(view->isWindow());
    EXPECT_GT(view->frameGeometry().left(), main->frameGeometry().right());
    EXPECT_EQ(view->frameGeometry().top(), main->frameGeometry().top());
    // Moved by the player, it opens again where it was left.
    view->move(400, 300);
    janela.close();
    janela.show();
    EXPECT_EQ(view->pos(), QPoint(400, 300));

    caixa.centre();
    caixa.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(host.view(caixa)->frameGeometry().center().x() - screen.center().x()), 2);
}

// A view whose size comes from its layout opens whole inside the screen, measured before it is first
// shown.
TEST_F(SecondaryWindowTest, AWindowSizedByItsLayoutOpensInsideTheScreen) {
    host.registerView("Grande", [](mrv::Window&) -> std::unique_ptr<QWidget> {
        auto view = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(view.get());
        auto* content = new QWidget;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        content->setMinimumSize(screen.width() - 340, 100);
        layout->addWidget(content);
        return view;
    });
    Janela grande{host, "Grande"};
    grande.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(host.view(grande)->frameGeometry()))
        << host.view(grande)->frameGeometry().x();
}

}  // namespace
