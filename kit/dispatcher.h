#pragma once

#include "kit/ports.h"
#include "kit/scheduler.h"

#include <functional>
#include <string>

namespace mrv {

// The one way into the rules from outside: a click, a key, a timer tick, a window closing, start-up.
// A failure stops the handler where it happened, keeps what the handler had already done, reaches
// the player as an error box and the program goes on. An error nobody foresaw gets a box too, with a
// text of its own: what it says is for a developer and goes to the log.
class Dispatcher {
  public:
    static constexpr const char* kUnexpectedErrorText = "Erro inesperado";

    Dispatcher(Dialogs& dialogs, Scheduler& scheduler);

    // True when the handler ran to its end.
    bool run(const std::function<void()>& handler) noexcept;

  private:
    void report(const std::string& text) noexcept;

    Dialogs& dialogs;
    Scheduler& scheduler;
};

}  // namespace mrv
