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
//
// Once a main window is named, every other view is a window of its own that belongs to the main
// window's view (one entry in the task bar, never behind it), opens the first time beside it unless the
// rules placed it, and is closed by Esc as by its close button.
class QtWindowHost : public WindowHost {
  public:
    using ViewFactory = std::function<std::unique_ptr<QWidget>(Window&)>;

    explicit QtWindowHost(Dispatcher& dispatcher);
    ~QtWindowHost() override;

    void registerView(const std::string& windowName, ViewFactory factory);
    void setMainWindow(const std::string& windowName) { mainWindow = windowName; }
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
    struct Entry {
        ViewFactory factory;
        std::unique_ptr<QWidget> view;
        QEventLoop* modalLoop = nullptr;
        // Shown or placed by the rules at least once: from then on it stays where it was left.
        bool placed = false;
    };

    QWidget& viewToShow(Window& window);
    bool secondary(const Window& window) const { return !mainWindow.empty() && window.name() != mainWindow; }
    QWidget* mainView() const;
    void belongToMainView(QWidget& view) const;
    void placeBesideMainView(QWidget& view) const;

    Dispatcher& dispatcher;
    std::map<std::string, Entry> entries;
    std::string mainWindow;
};

}  // namespace mrv::ui
