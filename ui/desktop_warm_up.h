#pragma once

#include <future>
#include <thread>

namespace mrv::ui {

// The font configuration, the font list, the matching of the first fonts and the session bus (which
// the accessibility bridge opens as the first window is made) take a good share of a start, and
// nothing of the game's own start-up needs them before its first window. Each is made ready on
// another thread meanwhile, so that the main window finds them done.

// fontconfig's configuration is Qt's to use but not Qt's to load: made before the QApplication, this
// loads it while the application connects to the desktop.
class FontConfigurationLoad {
  public:
    FontConfigurationLoad();
    FontConfigurationLoad(const FontConfigurationLoad&) = delete;
    FontConfigurationLoad& operator=(const FontConfigurationLoad&) = delete;

    void wait() const;

  private:
    std::shared_future<void> loaded;
};

// Made right after the QApplication, while the windows' rules are made: opens the session bus, then
// fills Qt's font database from the loaded configuration and opens the main window's fonts. Waits for
// its thread when it goes, which must be before the QApplication does.
class DesktopWarmUp {
  public:
    explicit DesktopWarmUp(const FontConfigurationLoad& fonts);
    ~DesktopWarmUp();
    DesktopWarmUp(const DesktopWarmUp&) = delete;
    DesktopWarmUp& operator=(const DesktopWarmUp&) = delete;

  private:
    std::thread worker;
};

}  // namespace mrv::ui
