#include "kit/one_box_at_a_time.h"

#include "kit/log.h"

#include <utility>

namespace mrv {

namespace {

// Counts a box as open for as long as it shows, however it ends.
class Opened {
  public:
    explicit Opened(int& count) : open(count) { ++open; }
    Opened(const Opened&) = delete;
    Opened& operator=(const Opened&) = delete;
    ~Opened() { --open; }

  private:
    int& open;
};

}  // namespace

void OneBoxAtATime::whileOpen(const std::function<void()>& show) {
    {
        const Opened box(open);
        show();
    }
    showWaitingErrors();
}

bool OneBoxAtATime::shownToNobody(const std::string& text) {
    if (away) logLine("not shown, the player being away: " + text);
    return away;
}

void OneBoxAtATime::playerAway() {
    away = true;
    waitingErrors.clear();
}

void OneBoxAtATime::information(const std::string& text) {
    if (!shownToNobody(text)) whileOpen([&] { boxes.information(text); });
}

void OneBoxAtATime::warning(const std::string& text) {
    if (!shownToNobody(text)) whileOpen([&] { boxes.warning(text); });
}

void OneBoxAtATime::error(const std::string& text) {
    if (shownToNobody(text)) return;
    if (open > 0) {
        waitingErrors.push_back(text);
        return;
    }
    whileOpen([&] { boxes.error(text); });
}

bool OneBoxAtATime::confirm(const std::string& text) {
    // Nobody there answers No.
    bool yes = false;
    if (!shownToNobody(text)) whileOpen([&] { yes = boxes.confirm(text); });
    return yes;
}

void OneBoxAtATime::showWaitingErrors() {
    if (open > 0 || waitingErrors.empty()) return;
    std::string text = std::move(waitingErrors.front());
    waitingErrors.pop_front();
    // Each shown as a box of its own, after which the next one waiting follows.
    error(text);
}

}  // namespace mrv
