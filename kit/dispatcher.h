#pragma once

#include "kit/ports.h"
#include "kit/scheduler.h"

#include <functional>
#include <string>

namespace mrv {

// The one way into the rules from outside: a click, a key, a timer tick, a window closing, start-up.
// A failure stops the handler where it happened, keeps what the handler had already done, reaches
// the player as an error box and the program goes on.
class Dispatcher {
  public:
    using Log = std::function<void(const std::string&)>;

    Dispatcher(Dialogs& dialogs, Scheduler& scheduler, Log log = {});

    // True when the handler ran to its end.
    bool run(const std::function<void()>& handler) noexcept;

  private:
    void report(const std::string& text) noexcept;

    Dialogs& dialogs;
    Scheduler& scheduler;
    Log log;
};

}  // namespace mrv
