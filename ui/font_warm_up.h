#pragma once

#include <thread>

namespace mrv::ui {

// The desktop's font list and the default font's matching take a good share of a start, and nothing
// of the game's own start-up needs them until its first window is laid out. Made right after the
// QApplication, this has another thread do that work meanwhile; the first window then finds it done.
// Waits for the thread when it goes, which must be before the QApplication does.
class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

  private:
    std::thread worker;
};

}  // namespace mrv::ui
