#pragma once

#include "kit/scheduler.h"

#include <QElapsedTimer>
#include <QTimer>

namespace mrv::ui {

// The program's scheduler: the clock is the real time since start, read once at the start of each
// event, and a single QTimer is armed for the next due timers, gathered so that timers ticking out of
// step wake the program once. With nothing due it is stopped, so an idle program sleeps.
class QtScheduler : public Scheduler {
  public:
    QtScheduler();

    void beginEvent() override;

    // True while the QTimer waits for a due timer.
    bool waiting() const { return wakeUp.isActive(); }

  protected:
    void timersChanged() override;

  private:
    void fire();

    QElapsedTimer elapsed;
    QTimer wakeUp;
};

}  // namespace mrv::ui
