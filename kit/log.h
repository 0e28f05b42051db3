#pragma once

#include <functional>
#include <string_view>

namespace mrv {

// The one route for what a developer should know and the player should not be shown: a sound font that
// did not load, a view that lacks a widget, an error nobody foresaw. Each line goes to the standard error
// stream as "mrv: " and the line, unless a sink has been put in its place. Safe from any thread.
void logLine(std::string_view line);

using LogSink = std::function<void(std::string_view line)>;

// Sends every logged line to `sink` for as long as it lives, then back where lines went before. The
// sink must not log.
class ScopedLogSink {
  public:
    explicit ScopedLogSink(LogSink sink);
    ~ScopedLogSink();
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

  private:
    LogSink previous;
};

}  // namespace mrv
