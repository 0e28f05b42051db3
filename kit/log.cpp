#include "kit/log.h"

#include <iostream>
#include <mutex>
#include <string>
#include <utility>

namespace mrv {
namespace {

struct Route {
    std::mutex mutex;
    LogSink sink;
};

// Made at its first use, so that a line logged while the program is still starting finds it ready.
Route& route() {
    static Route theRoute;
    return theRoute;
}

}  // namespace

void logLine(std::string_view line) {
    Route& to = route();
    const std::scoped_lock lock(to.mutex);
    if (to.sink) {
        to.sink(line);
        return;
    }
    // One write a line: the libraries below us write to the same stream, and their text then falls
    // between our lines rather than inside one.
    std::cerr << "mrv: " + std::string(line) + '\n';
}

ScopedLogSink::ScopedLogSink(LogSink sink) {
    Route& to = route();
    const std::scoped_lock lock(to.mutex);
    previous = std::exchange(to.sink, std::move(sink));
}

ScopedLogSink::~ScopedLogSink() {
    Route& to = route();
    const std::scoped_lock lock(to.mutex);
    to.sink = std::move(previous);
}

}  // namespace mrv
