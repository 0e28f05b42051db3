/*
 * Runs handlers so that a thrown error becomes a text instead of reaching the caller: attempt
 * makes the text, and run shows it at once. The constructor makes runTick the scheduler's event
 * runner, so timer ticks take the same path, with a check against the timer's last failure before
 * anything is shown.
 */
#include "kit/dispatcher.h"

#include "kit/log.h"
#include "records/failure.h"

#include <exception>

namespace mrv {

Dispatcher::Dispatcher(Dialogs& dialogs, Scheduler& scheduler) : dialogs(dialogs), scheduler(scheduler) {
    scheduler.setEventRunner(
        [this](const Timer& timer, const std::function<void()>& handler) { runTick(timer, handler); });
}

bool Dispatcher::run(const std::function<void()>& handler) noexcept {
    const std::optional<std::string> failure = attempt(handler);
    if (failure) report(*failure);
    return !failure;
}

bool Dispatcher::runTick(const Timer& timer, const std::function<void()>& handler) noexcept {
    const std::optional<std::string> failure = attempt(handler);
    if (!failure) {
        // The timer serves only as an address here and is not read, since its handler may have
        // destroyed it.
        failingTimers.erase(&timer);
        return true;
    }
    try {
        // Noted before the box shows: the timer may tick again while the box waits for the player.
        auto [last, first] = failingTimers.try_emplace(&timer, *failure);
        // A first failure "A" is inserted and reported, a second "A" stops here, and a following
        // "B" replaces it and is reported.
        if (!first && last->second == *failure) return false;
        last->second = *failure;
    } catch (...) {
        // Noting needs memory and may throw; the failure is then still reported below.
        logLine("could not note a failing timer");
    }
    report(*failure);
    return false;
}

std::optional<std::string> Dispatcher::attempt(const std::function<void()>& handler) noexcept {
    try {
        // Inside the try, so that an error while the clock is read is handled like one from the
        // handler.
        scheduler.beginEvent();
        handler();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    } catch (const std::exception& fault) {
        logLine(std::string("unexpected error: ") + fault.what());
    } catch (...) {
        logLine("unexpected error of unknown type");
    }
    // Reached only from the two logging branches; a Failure has already returned its own text.
    return kUnexpectedErrorText;
}

void Dispatcher::report(const std::string& text) noexcept {
    try {
        dialogs.error(text);
    } catch (...) {
        logLine("could not show the error: " + text);
    }
}

}  // namespace mrv
