#include "kit/dispatcher.h"

#include "kit/log.h"
#include "records/failure.h"

#include <exception>

namespace mrv {

Dispatcher::Dispatcher(Dialogs& dialogs, Scheduler& scheduler) : dialogs(dialogs), scheduler(scheduler) {
    scheduler.setEventRunner([this](const std::function<void()>& handler) { run(handler); });
}

bool Dispatcher::run(const std::function<void()>& handler) noexcept {
    try {
        scheduler.beginEvent();
        handler();
        return true;
    } catch (const Failure& failure) {
        report(failure.what());
    } catch (const std::exception& fault) {
        logLine(std::string("unexpected error: ") + fault.what());
        report(kUnexpectedErrorText);
    } catch (...) {
        logLine("unexpected error of unknown type");
        report(kUnexpectedErrorText);
    }
    return false;
}

void Dispatcher::report(const std::string& text) noexcept {
    try {
        dialogs.error(text);
    } catch (...) {
        logLine("could not show the error: " + text);
    }
}

}  // namespace mrv
