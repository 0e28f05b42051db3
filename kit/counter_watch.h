#pragma once

#include "kit/counter_cell.h"
#include "kit/scheduler.h"

#include <cstdint>
#include <functional>

namespace mrv {

// A change handler for one value of a counter cell: it runs whenever the counter becomes `value`, as it
// would if a timer stepped the counter, yet nothing wakes for the steps in between. A store or a nudge
// that makes the value runs it at once; otherwise a one-shot alarm is set for the step at which the
// counter's closed form says it next will, and set again after every store. A counter that never comes to
// the value sets no alarm. It watches only while it is switched on.
//
// An alarm closer than the timer floor goes off at the floor, which is still within the step it was set
// for: no counter steps faster than the floor.
class CounterWatch {
  public:
    CounterWatch(Scheduler& scheduler, CounterCell& counter, std::int32_t value,
                 std::function<void()> handler);
    CounterWatch(const CounterWatch&) = delete;
    CounterWatch& operator=(const CounterWatch&) = delete;

    bool enabled() const { return on; }
    void setEnabled(bool enabled);
    // Whether an alarm is set, and when it goes off.
    bool armed() const { return alarm.enabled(); }
    Millis alarmInterval() const { return alarm.interval(); }

  private:
    void stored();
    void ring();
    void arm();

    CounterCell& counter;
    std::int32_t target;
    std::function<void()> handler;
    Timer alarm;
    bool on = false;
};

}  // namespace mrv
