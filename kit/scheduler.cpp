/*
 * Keeps time for all timers by arithmetic on one clock: elapsed periods are computed from a start
 * time, not counted tick by tick. A change to a timer banks its finished periods, restarts it from
 * now and tells the scheduler, whose timersChanged lets an implementation set its next wake-up.
 * fireDue then runs the handlers, through the event runner when one is set.
 */
#include "kit/scheduler.h"

#include <algorithm>

namespace mrv {

Scheduler::~Scheduler() {
    for (Timer* timer : timers) {
        // Read while the owner is still set, because ticks needs its clock; afterwards ticks
        // returns this stored count.
        timer->ticksBeforeStart = timer->ticks();
        timer->owner = nullptr;
    }
}

std::optional<Millis> Scheduler::nextDue() const {
    std::optional<Millis> earliest;
    for (const Timer* timer : timers) {
        if (timer->scheduled() && (!earliest || timer->due < *earliest)) earliest = timer->due;
    }
    return earliest;
}

std::optional<Millis> Scheduler::nextGatheredDue() const {
    std::vector<const Timer*> scheduled;
    for (const Timer* timer : timers) {
        if (timer->scheduled()) scheduled.push_back(timer);
    }
    if (scheduled.empty()) return std::nullopt;
    std::sort(scheduled.begin(), scheduled.end(),
              [](const Timer* a, const Timer* b) { return a->due < b->due; });
    Millis wake = scheduled.front()->due;
    Millis latest = wake + scheduled.front()->period() / 2;
    for (const Timer* timer : scheduled) {
        if (timer->due > latest) break;
        wake = timer->due;
        // Each gathered timer can only tighten the limit. Dues of 100 (period 40), 110 (period 16)
        // and 119 give limits of 120, then 118, so 119 is left out and the wake is 110.
        latest = std::min(latest, timer->due + timer->period() / 2);
    }
    return wake;
}

void Scheduler::fireDue(Millis until, bool catchUp) {
    for (;;) {
        // Searched afresh each round, since a handler may add, remove or restart timers.
        Timer* next = nullptr;
        for (Timer* timer : timers) {
            if (timer->scheduled() && timer->due <= until && (!next || timer->due < next->due)) next = timer;
        }
        if (!next) break;
        // The handler sees the moment its timer was due, not the end of the jump.
        if (catchUp) setNow(next->due);
        // Set before the handler runs: a handler that restarts its own timer sets a new due time.
        next->due += next->period();
        if (!catchUp && next->due <= clock) {
            // Skips missed periods but keeps the cadence: started at 0 with period 20 and the
            // clock at 95, the next due time is (4 + 1) * 20 = 100.
            next->due = next->startedAt + ((clock - next->startedAt) / next->period() + 1) * next->period();
        }
        // The handler may destroy its own timer, so it runs from a copy.
        const auto handler = next->handler;
        if (eventRunner) {
            eventRunner(*next, handler);
        } else {
            handler();
        }
    }
    timersChanged();
}

void Scheduler::add(Timer* timer) {
    timers.push_back(timer);
}

void Scheduler::remove(Timer* timer) {
    timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

Timer::Timer(Scheduler& scheduler, Millis interval, bool enabled)
    : owner(&scheduler), intervalMs(interval), running(enabled) {
    startedAt = owner->now();
    due = startedAt + period();
    // No reschedule is needed, as a timer without a handler is not yet scheduled.
    owner->add(this);
}

Timer::~Timer() {
    if (!owner) return;
    owner->remove(this);
    owner->reschedule();
}

void Timer::setHandler(std::function<void()> newHandler) {
    handler = std::move(newHandler);
    if (owner) owner->reschedule();
}

void Timer::setInterval(Millis interval) {
    if (interval == intervalMs) return;
    // Banked before the interval changes, since ticks divides by the current period. After 50 ms
    // at 20 ms, 2 ticks are kept and the odd 10 ms are dropped.
    ticksBeforeStart = ticks();
    intervalMs = interval;
    restart();
}

void Timer::setEnabled(bool enabled) {
    if (enabled == running) return;
    // Must come before running changes: once stopped, ticks no longer counts the time since the
    // start.
    ticksBeforeStart = ticks();
    running = enabled;
    restart();
}

Millis Timer::period() const {
    // An interval of 1 gives 15, while 0 or less gives 0, which callers check before dividing.
    return intervalMs <= 0 ? 0 : std::max(intervalMs, kTimerFloorMs);
}

std::int64_t Timer::ticks() const {
    if (!owner || !running || period() == 0) return ticksBeforeStart;
    return ticksBeforeStart + (owner->now() - startedAt) / period();
}

std::optional<Millis> Timer::untilTicks(std::int64_t more) const {
    if (!owner || !running || period() == 0) return std::nullopt;
    const Millis now = owner->now();
    const std::int64_t done = (now - startedAt) / period();
    // Counts from the last whole period: started at 0 with period 20, at 50 one more tick is 60 -
    // 50 = 10 ms away.
    return startedAt + (done + more) * period() - now;
}

void Timer::restart() {
    if (!owner) return;
    startedAt = owner->now();
    due = startedAt + period();
    owner->reschedule();
}

void VirtualScheduler::advance(Millis ms) {
    const Millis until = now() + ms;
    fireDue(until, true);
    // fireDue leaves the clock at the last tick fired, or unmoved if none was due. Advancing 50
    // from 0 with a 20 ms timer fires at 20 and 40, and this covers the last 10.
    setNow(until);
}

}  // namespace mrv
