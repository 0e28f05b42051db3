#pragma once

#include "kit/ports.h"
#include "kit/scheduler.h"

#include <functional>
#include <map>
#include <optional>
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
    // A tick of a timer. A timer that keeps failing the same way is reported once, until a tick of
    // it succeeds or fails otherwise: a clock ticking over a bad line must not bury the player under
    // a box a tick, nor keep the program from being closed.
    bool runTick(const Timer& timer, const std::function<void()>& handler) noexcept;

  private:
    // The failure's text, or nothing when the handler ran to its end.
    std::optional<std::string> attempt(const std::function<void()>& handler) noexcept;
    void report(const std::string& text) noexcept;

    Dialogs& dialogs;
    Scheduler& scheduler;
    // The last failure of each timer whose latest tick failed.
    std::map<const Timer*, std::string> failingTimers;
};

}  // namespace mrv
