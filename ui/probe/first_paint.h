#pragma once

#include <functional>

class QWidget;

namespace mrv::ui {

// For the start-up benchmark, which runs the game and a bare Qt window the same way: when the
// environment variable MRV_FIRST_PAINT is set, the moment `window` has first been painted and put on
// the screen is printed on standard output as "first paint <nanoseconds of CLOCK_MONOTONIC>"; its value
// "exit" then ends the process at once. Unset, nothing is watched.
void reportFirstPaint(QWidget& window);

// Calls `then` once, when `window` has first been painted and put on the screen.
void afterFirstPaint(QWidget& window, std::function<void()> then);

}  // namespace mrv::ui
