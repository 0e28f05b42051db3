#pragma once

#include "kit/dispatcher.h"
#include "kit/ports.h"
#include "kit/window.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class QEventLoop;
class QWidget;

namespace mrv::ui {

// Shows each window through a view made by the factory registered under the window's name. A view
// is made the first time its window is shown and kept until the host goes. The player's closing a
// view reaches the rules as Window::closedByPlayer through the dispatcher; the view itself is only
// ever hidden, by the rules. The view's caption and colour follow the window.
class QtWindowHost : public WindowHost {
  public:
    using ViewFactory = std::function<std::unique_ptr<QWidget>(Window&)>;

    explicit QtWindowHost(Dispatcher& dispatcher);
    ~QtWindowHost() override;

    void registerView(const std::string& windowName, ViewFactory factory);
    // The window's view, made now if it was not yet; nullptr when no factory knows the window.
    QWidget* view(Window& window);

    // A window without a view cannot be shown: the player is told so.
    void show(Window& window) override;
    // Runs a nested event loop, with the other windows blocked, until the window is closed.
    void showModal(Window& window) override;
    void hide(Window& window) override;
    void maximise(Window& window) override;
    void bringToFront(Window& window) override;
    void centre(Window& window) override;

    // Destroys every view; done before the windows they show go away.
    void releaseViews();

  private:
    QWidget& viewToShow(Window& window);

    struct Entry {
        ViewFactory factory;
        std::unique_ptr<QWidget> view;
        QEventLoop* modalLoop = nullptr;
    };

    Dispatcher& dispatcher;
    std::map<std::string, Entry> entries;
};

}  // namespace mrv::ui
