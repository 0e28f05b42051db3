#include "kit/one_box_at_a_time.h"

#include "kit/log.h"

#include <type_traits>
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

template <typename Show>
auto OneBoxAtATime::whileOpen(Show show) {
    if constexpr (std::is_void_v<decltype(show())>) {
        {
            const Opened box(open);
            show();
        }
        showWaitingErrors();
    } else {
        auto answer = [&] {
            const Opened box(open);
            return show();
        }();
        showWaitingErrors();
        return answer;
    }
}

void OneBoxAtATime::playerAway() {
    away = true;
    waitingErrors.clear();
}

void OneBoxAtATime::information(const std::string& text) {
    if (away) return logLine("not shown, the player being away: " + text);
    whileOpen([&] { boxes.information(text); });
}

void OneBoxAtATime::warning(const std::string& text) {
    if (away) return logLine("not shown, the player being away: " + text);
    whileOpen([&] { boxes.warning(text); });
}

void OneBoxAtATime::error(const std::string& text) {
    if (away) return logLine("not shown, the player being away: " + text);
    if (open > 0) {
        waitingErrors.push_back(text);
        return;
    }
    whileOpen([&] { boxes.error(text); });
}

bool OneBoxAtATime::confirm(const std::string& text) {
    if (away) {
        logLine("answered No, the player being away: " + text);
        return false;
    }
    return whileOpen([&] { return boxes.confirm(text); });
}

void OneBoxAtATime::showWaitingErrors() {
    if (open > 0 || waitingErrors.empty()) return;
    std::string text = std::move(waitingErrors.front());
    waitingErrors.pop_front();
    // Each shown as a box of its own, after which the next one waiting follows.
    error(text);
}

}  // namespace mrv
