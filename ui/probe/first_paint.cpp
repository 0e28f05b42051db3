/*
 * Waits for a window's first paint event through an event filter, then runs a callback from the
 * event loop. The benchmark's report is one such callback, set up only when its environment
 * variable exists.
 */
#include "ui/probe/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace mrv::ui {
namespace {

constexpr const char* kVariable = "MRV_FIRST_PAINT";

class FirstPaintWatch : public QObject {
  public:
    // The window is the parent, so a window destroyed unpainted takes the watch with it.
    FirstPaintWatch(QWidget& window, std::function<void()> then) : QObject(&window), then(std::move(then)) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so that a second one cannot schedule `then` again.
            watched->removeEventFilter(this);
            // The paint event comes before the widget draws and its backing store reaches the screen;
            // a zero timer runs once both are done.
            QTimer::singleShot(0, this, [this] {
                then();
                deleteLater();
            });
        }
        // False lets the event go on to the window, which still has to draw.
        return false;
    }

  private:
    std::function<void()> then;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> then) {
    new FirstPaintWatch(window, std::move(then));
}

void reportFirstPaint(QWidget& window) {
    const char* value = std::getenv(kVariable);
    if (!value) return;
    const bool exitAfter = std::string_view(value) == "exit";
    afterFirstPaint(window, [exitAfter] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first paint %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        // _Exit does not flush stdio, so buffered output would be lost without this.
        std::fflush(stdout);
        if (exitAfter) std::_Exit(0);
    });
}

}  // namespace mrv::ui
