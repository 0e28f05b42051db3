#pragma once

#include "kit/controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// The rules' side of a window: its caption and colour, whether it is showing, its close handler and
// the controls it owns, which a view finds by name to bind them to its widgets.
class Window {
  public:
    Window(std::string name, std::string caption, WindowHost& host);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window() = default;

    const std::string& name() const { return windowName; }
    const std::string& caption() const { return title; }
    void setCaption(std::string_view caption);
    const std::optional<Color>& color() const { return background; }
    void setColor(Color color);
    // The colour of the captions that sit on the window itself.
    const std::optional<Color>& fontColor() const { return foreground; }
    void setFontColor(Color color);
    // Unset, the view keeps its own width and height.
    const std::optional<int>& width() const { return widthPixels; }
    void setWidth(int pixels);
    const std::optional<int>& height() const { return heightPixels; }
    void setHeight(int pixels);
    // Without the desktop's frame and kept above the other windows.
    bool borderless() const { return isBorderless; }
    void setBorderless(bool borderless);

    bool showing() const { return isShowing; }
    void show();
    // Returns once the window is closed.
    void showModal();
    void maximise();
    void bringToFront();
    void centre();
    // Runs the close handler, then hides the window, as when the player closes it. A close handler
    // that fails leaves the window open, and so does a close query that answers no.
    void close();
    // Runs the close handler and hides the window whether it shows or not, as the desktop the game was
    // made for closes a hidden window: what the handler guards (timers, a game under way) is then
    // stopped in a window the player left earlier too.
    void closeEvenIfHidden();
    // As closeEvenIfHidden, but the window is hidden even when its close handler fails, and the failure
    // goes on to the caller: for a window whose subject is gone, nothing may be left open to act on it.
    void closeForGood();

    // The view tells the rules that the player closed the window.
    void closedByPlayer() { close(); }

    Handler onClose;
    // Asked by close() before anything closes, while the window still shows: false keeps it open, as for
    // work the player chose not to lose. closeEvenIfHidden, which the rules use for closings that cannot
    // be refused, does not ask.
    std::function<bool()> onCloseQuery;

    Control* find(std::string_view controlName) const;
    const std::vector<Control*>& controls() const { return owned; }
    Signal& changed() { return changedSignal; }

  private:
    friend class Control;
    void adoptControl(Control& control) { owned.push_back(&control); }

    std::string windowName;
    std::string title;
    WindowHost& host;
    std::optional<Color> background;
    std::optional<Color> foreground;
    std::optional<int> widthPixels;
    std::optional<int> heightPixels;
    bool isBorderless = false;
    bool isShowing = false;
    bool closing = false;
    std::vector<Control*> owned;
    Signal changedSignal;
};

}  // namespace mrv
