#pragma once

#include "guide/guide_window.h"
#include "guide/view/guide_view.h"
#include "ui/desktop.h"
#include "ui/portuguese.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace mrv::apps {

// A tool is one window, with the player's guide beside it: the program shows the window, runs its
// creation and ends when the window closes. `makeWindow` makes the window's rules over the desktop's
// ports; `makeView` its view, registered under `form`.
template <typename ToolWindow>
int runTool(int argc, char* argv[], const QString& title, const std::string& form,
            std::function<std::unique_ptr<QWidget>()> makeView,
            const std::function<std::unique_ptr<ToolWindow>(ui::Desktop&)>& makeWindow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(title);
    const ui::PortugueseTranslations portuguese;

    ui::Desktop desktop(title);
    desktop.registerView(form, std::move(makeView));
    desktop.registerView(GuideWindow::kForm, [] { return ui::makeGuideView(); });
    // The guide opens beside the tool and stays with it.
    desktop.host.setMainWindow(form);

    const std::unique_ptr<ToolWindow> window = makeWindow(desktop);
    // Leaves the event loop at once: quitting would first ask the window to close, and the window answers
    // such a request through its rules, which are closing it already, so the program would stay on.
    window->onProgramEnd = [] { QApplication::exit(0); };
    // Shown first, so that a creation that fails is told over a window the player can still leave.
    desktop.dispatcher.run([&window] { window->show(); });
    desktop.dispatcher.run([&window] { window->FormCreate(); });

    const int status = desktop.exec();
    desktop.host.releaseViews();
    return status;
}

}  // namespace mrv::apps
