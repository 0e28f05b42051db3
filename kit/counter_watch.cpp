#include "kit/counter_watch.h"

#include <utility>

namespace mrv {

CounterWatch::CounterWatch(Scheduler& scheduler, CounterCell& counter, std::int32_t value,
                           std::function<void()> handler)
    : counter(counter), target(value), handler(std::move(handler)), alarm(scheduler, 0, false) {
    alarm.setHandler([this] { ring(); });
    this->counter.setOnStore([this] { stored(); });
}

void CounterWatch::setEnabled(bool enabled) {
    on = enabled;
    arm();
}

void CounterWatch::stored() {
    if (!on) return;
    // The handler may switch the watch off or store into the counter again, which sets the alarm itself.
    if (counter.value() == target) handler();
    arm();
}

void CounterWatch::ring() {
    alarm.stop();
    if (!on) return;
    handler();
    arm();
}

void CounterWatch::arm() {
    alarm.stop();
    if (!on) return;
    const auto steps = counter.ticksUntil(target);
    if (!steps) return;
    const auto wait = counter.clock().untilTicks(*steps);
    if (!wait) return;
    alarm.setInterval(*wait);
    alarm.start();
}

}  // namespace mrv
