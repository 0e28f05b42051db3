#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace mrv {

using Millis = std::int64_t;

// No timer fires more often than this, so the game's 1-ms timers keep the pace of the desktop it was
// balanced on.
inline constexpr Millis kTimerFloorMs = 15;

class Timer;

// Runs one tick of a timer as an event from outside the rules; the dispatcher routes ticks through it.
using EventRunner = std::function<void(const Timer& source, const std::function<void()>& handler)>;

// Owns the clock and every timer of the program. A timer with a handler is due at its start time plus
// whole periods; the implementations decide how time passes (a virtual clock in tests, one QTimer
// armed for the next due time in the program). The clock reads the same all through one event.
class Scheduler {
  public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // Timers still alive stop counting and are never fired again.
    virtual ~Scheduler();

    Millis now() const { return clock; }

    // Called at the start of every event from outside; the real clock is read here.
    virtual void beginEvent() {}

    void setEventRunner(EventRunner runner) { eventRunner = std::move(runner); }

    std::optional<Millis> nextDue() const;
    // When to wake for the next due timers, gathering with the first those due soon after it: a timer
    // may fire up to half its period late so as to fire together with another. An idle program then
    // wakes once for several timers that tick out of step, and each keeps its cadence, since its next
    // due time counts from the last one, not from when it fired.
    std::optional<Millis> nextGatheredDue() const;

  protected:
    void setNow(Millis time) { clock = time; }
    // Fires, one at a time in order of due time, every timer due at or before `until`. With
    // `catchUp` each missed period fires (a virtual clock jumping ahead); without it a late timer
    // fires once and its next due time moves past the clock.
    void fireDue(Millis until, bool catchUp);
    // Tells the implementation that the next due time may have changed.
    virtual void timersChanged() {}

  private:
    friend class Timer;
    void add(Timer* timer);
    void remove(Timer* timer);
    void reschedule() { timersChanged(); }

    Millis clock = 0;
    std::vector<Timer*> timers;
    EventRunner eventRunner;
};

// A timer of a window: an interval, an enabled switch and a handler. Changing the interval, or
// stopping and starting it, restarts its count. A timer without a handler is never woken up: it
// only counts periods, which is all the counter cells need.
class Timer {
  public:
    Timer(Scheduler& scheduler, Millis interval, bool enabled = true);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setHandler(std::function<void()> handler);

    Millis interval() const { return intervalMs; }
    void setInterval(Millis interval);
    bool enabled() const { return running; }
    void setEnabled(bool enabled);
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }

    // The interval actually kept: at least the floor; 0 for a timer that never fires.
    Millis period() const;
    // Periods elapsed while the timer ran, since it was made.
    std::int64_t ticks() const;
    // How long from now until `more` further periods have elapsed; nothing while it does not count.
    std::optional<Millis> untilTicks(std::int64_t more) const;

  private:
    friend class Scheduler;
    void restart();
    bool scheduled() const { return running && handler && period() > 0; }

    // Cleared when the scheduler goes first, so a timer outliving it is harmless.
    Scheduler* owner;
    Millis intervalMs;
    bool running;
    std::function<void()> handler;
    Millis startedAt = 0;
    std::int64_t ticksBeforeStart = 0;
    Millis due = 0;
};

// A scheduler whose clock moves only when a test advances it.
class VirtualScheduler : public Scheduler {
  public:
    // Fires every timer that falls due in the next `ms` milliseconds, in time order, each at its own
    // moment, and leaves the clock `ms` later.
    void advance(Millis ms);
};

}  // namespace mrv
