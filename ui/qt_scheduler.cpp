/*
 * Drives the scheduler from real elapsed time: each change of timers re-arms one single-shot
 * QTimer, whose timeout runs the due ones.
 */
#include "ui/qt_scheduler.h"

#include <algorithm>
#include <limits>

namespace mrv::ui {

QtScheduler::QtScheduler() {
    elapsed.start();
    wakeUp.setSingleShot(true);
    wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp, &QTimer::timeout, [this] { fire(); });
}

void QtScheduler::beginEvent() {
    setNow(elapsed.elapsed());
}

void QtScheduler::timersChanged() {
    const auto due = nextGatheredDue();
    if (!due) {
        wakeUp.stop();
        return;
    }
    // Measured against the running clock, since now() stands still during an event: due at 500, at
    // 510 the wait is 0.
    const Millis wait = std::max<Millis>(0, *due - elapsed.elapsed());
    wakeUp.start(static_cast<int>(std::min<Millis>(wait, std::numeric_limits<int>::max())));
}

void QtScheduler::fire() {
    setNow(elapsed.elapsed());
    // Re-arms through timersChanged once the due timers have run.
    fireDue(now(), false);
}

}  // namespace mrv::ui
