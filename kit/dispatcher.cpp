#include "kit/dispatcher.h"

#include <exception>
#include <iostream>

#include "records/failure.h"

namespace mrv {

Dispatcher::Dispatcher(Dialogs& dialogs, Scheduler& scheduler, Log log)
    : dialogs(dialogs), scheduler(scheduler), log(std::move(log)) {
    if (!this->log) this->log = [](const std::string& line) { std::cerr << line << '\n'; };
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
        // Not a failure the game foresees: the player still gets a box and the game goes on.
        log(std::string("unexpected error: ") + fault.what());
        report(fault.what());
    } catch (...) {
        log("unexpected error of unknown type");
        report("Erro inesperado");
    }
    return false;
}

void Dispatcher::report(const std::string& text) noexcept {
    try {
        dialogs.error(text);
    } catch (...) {
        log("could not show the error: " + text);
    }
}

}  // namespace mrv
