/*
 * Computes a stepping counter by arithmetic from a stored base value and the timer count taken
 * with it. Reading adds the ticks since then and folds them into the cycle that the wrap rule
 * creates; storing or nudging sets a new base. The forecast of when a target comes up uses the
 * same step counts, so it agrees with the values read.
 */
#include "kit/counter_cell.h"

#include "records/numbers.h"

#include <optional>

namespace mrv {
namespace {

// Steps from `from` until the rule resets the value, if it ever does before 32-bit overflow.
std::optional<std::int64_t> stepsToReset(std::int64_t from, std::int64_t step, const WrapRule& rule) {
    if (step <= 0) return std::nullopt;
    if (rule.kind == WrapRule::Kind::Above) {
        // With trigger 100 and step 3, 95 goes to 98 and then 101, so it resets on step 5 / 3 + 1
        // = 2.
        return from > rule.trigger ? 1 : (std::int64_t{rule.trigger} - from) / step + 1;
    }
    const std::int64_t distance = std::int64_t{rule.trigger} - from;
    // An Equals rule fires only on an exact hit: a step that jumps over the trigger never resets.
    if (distance <= 0 || distance % step != 0) return std::nullopt;
    return distance / step;
}

// Whole steps from `from` to `target` going up (or down) by `step`, if it lies on the way.
std::optional<std::int64_t> stepsTo(std::int64_t from, std::int64_t target, std::int64_t step) {
    const std::int64_t distance = target - from;
    if (step == 0 || distance % step != 0 || distance / step <= 0) return std::nullopt;
    return distance / step;
}

}  // namespace

std::int32_t WrapRule::applied(std::int32_t value) const {
    const bool resets = kind == Kind::Equals ? value == trigger : value > trigger;
    return resets ? resetTo : value;
}

CounterCell::CounterCell(const Timer& timer, std::int32_t start, std::int32_t step, WrapRule rule)
    : timer(timer), step(step), rule(rule), base(rule.applied(start)), baseTicks(timer.ticks()) {}

std::int32_t CounterCell::advanced(std::int32_t from, std::int64_t ticks) const {
    const auto first = stepsToReset(from, step, rule);
    if (!first || ticks < *first) return wrapped(from + ticks * step);
    ticks -= *first;
    const auto cycle = stepsToReset(rule.resetTo, step, rule);
    if (!cycle) return wrapped(rule.resetTo + ticks * step);
    // Above 100, reset to 0, step 3: from 95, 50 ticks leave 48 after the first reset; the cycle
    // is 34 steps, so 14 remain and the value is 42.
    return wrapped(rule.resetTo + (ticks % *cycle) * step);
}

std::optional<std::int64_t> CounterCell::ticksUntil(std::int32_t target) const {
    const std::int32_t from = value();
    const auto first = stepsToReset(from, step, rule);
    // On the reset step itself the counter already shows resetTo, so a direct hit must come
    // strictly earlier.
    if (const auto direct = stepsTo(from, target, step); direct && (!first || *direct < *first))
        return direct;
    if (!first) return std::nullopt;
    if (rule.resetTo == target) return first;
    // From the reset on the counter repeats one cycle.
    const auto cycle = stepsToReset(rule.resetTo, step, rule);
    const auto inCycle = stepsTo(rule.resetTo, target, step);
    if (!inCycle || (cycle && *inCycle >= *cycle)) return std::nullopt;
    return *first + *inCycle;
}

std::int32_t CounterCell::value() const {
    return advanced(base, timer.ticks() - baseTicks);
}

std::string CounterCell::text() const {
    return numberText(value());
}

void CounterCell::store(std::int32_t value) {
    // Both halves of the base change before the handler runs, so it reads the new value.
    base = rule.applied(value);
    baseTicks = timer.ticks();
    if (onStore) onStore();
}

void CounterCell::store(std::string_view text) {
    store(parseNumber(text));
}

void CounterCell::nudge(std::int32_t amount) {
    store(add(value(), amount));
}

}  // namespace mrv
