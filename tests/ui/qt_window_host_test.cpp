#include "ui/qt_window_host.h"

#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "records/failure.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class Janela : public mrv::Window {
  public:
    explicit Janela(mrv::WindowHost& host) : Window("Janela", "Janela", host) {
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

}  // namespace
