#pragma once

#include "kit/scheduler.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

// What a counter does after each change: either a value that becomes exactly `trigger` is replaced
// by `resetTo`, or any value above `trigger` is.
struct WrapRule {
    enum class Kind { Equals, Above };
    Kind kind;
    std::int32_t trigger;
    std::int32_t resetTo;

    static WrapRule equals(std::int32_t trigger, std::int32_t resetTo) {
        return {Kind::Equals, trigger, resetTo};
    }
    static WrapRule above(std::int32_t limit, std::int32_t resetTo) { return {Kind::Above, limit, resetTo}; }

    std::int32_t applied(std::int32_t value) const;
};

// The game's source of chance: a number that a fast timer advances by a fixed step under a wrap
// rule, read at the moment the player acts. It is computed from the timer's count when read, never
// stepped, so an idle game does not wake for it. A store (which takes the wrap rule too) re-bases it;
// while its timer is stopped it holds still.
class CounterCell {
  public:
    CounterCell(const Timer& timer, std::int32_t start, std::int32_t step, WrapRule rule);

    std::int32_t value() const;
    std::string text() const;

    void store(std::int32_t value);
    // Raises the number failure when the text is not an integer.
    void store(std::string_view text);
    // Moves the counter on by `amount` at once, as pointing at some buttons does.
    void nudge(std::int32_t amount);

    // The value after `ticks` further steps from `from`.
    std::int32_t advanced(std::int32_t from, std::int64_t ticks) const;
    // How many further steps until the counter next becomes `target`; nothing when it never will.
    std::optional<std::int64_t> ticksUntil(std::int32_t target) const;
    const Timer& clock() const { return timer; }

    // Runs after every store and nudge, once the new value holds; the timer's steps never run it.
    void setOnStore(std::function<void()> handler) { onStore = std::move(handler); }

  private:
    const Timer& timer;
    std::function<void()> onStore;
    std::int32_t step;
    WrapRule rule;
    std::int32_t base;
    std::int64_t baseTicks;
};

}  // namespace mrv
