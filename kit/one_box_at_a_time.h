#pragma once

#include "kit/ports.h"

#include <deque>
#include <functional>
#include <string>

namespace mrv {

// Message boxes one at a time. While a box waits for the player, timers go on ticking behind it; an
// error one of them raises then waits until that box is answered, rather than stacking a second box over
// the first that the player must answer before reaching the one below. The other boxes belong to the
// handler that shows them and cannot wait: they show at once.
class OneBoxAtATime : public Dialogs {
  public:
    explicit OneBoxAtATime(Dialogs& boxes) : boxes(boxes) {}

    void information(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;

    // From now on no box waits for the player, who is not there to answer (the desktop is ending the
    // program): what they would say goes to the log, and a question is answered No.
    void playerAway();

  private:
    void whileOpen(const std::function<void()>& show);
    void showWaitingErrors();
    // True, once it is logged, when nobody is there to see a box.
    bool shownToNobody(const std::string& text);

    Dialogs& boxes;
    bool away = false;
    int open = 0;
    std::deque<std::string> waitingErrors;
};

}  // namespace mrv
