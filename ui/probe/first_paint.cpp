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

class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QWidget& window, bool exitAfter) : QObject(&window), exitAfter(exitAfter) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event comes before the widget draws and its backing store reaches the screen;
            // a zero timer runs once both are done.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

  private:
    void report() const {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first paint %lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        if (exitAfter) std::_Exit(0);
    }

    bool exitAfter;
};

}  // namespace

void reportFirstPaint(QWidget& window) {
    const char* value = std::getenv(kVariable);
    if (!value) return;
    new FirstPaintProbe(window, std::string_view(value) == "exit");
}

}  // namespace mrv::ui
