#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace mrv::ui {

// The desktop asking the program to end: SIGTERM, SIGINT and SIGHUP (a logout, a shutdown, Ctrl+C in a
// terminal) and the session manager's request to save at logout. Each becomes an event of the main loop
// that runs `end`, once; the signal handler itself only writes a byte to a pipe. One at a time: the
// handlers it installs are put back when it goes.
class EndRequests : public QObject {
  public:
    explicit EndRequests(std::function<void()> end);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

  private:
    void requested();

    std::function<void()> end;
    bool ended = false;
    QSocketNotifier* notifier = nullptr;
};

}  // namespace mrv::ui
