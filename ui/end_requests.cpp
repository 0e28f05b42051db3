/*
 * Turns ending signals and the session manager's request into one call of `end`. A signal handler
 * may do very little, so it writes a byte to a socket pair; a notifier on the other end wakes the
 * main loop, which drains the bytes and calls requested(). The session manager's request gets
 * there directly. The pair and the previous signal actions belong to the whole process, since a
 * signal handler is handed no object.
 */
#include "ui/end_requests.h"

#include "kit/log.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace mrv::ui {
namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

// The pipe the handler writes to; -1 while no EndRequests listens.
int pipeEnds[2] = {-1, -1};
std::array<struct sigaction, kEndingSignals.size()> previousActions{};

extern "C" void onEndingSignal(int) {
    // write may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: a byte it could not take is not needed.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

EndRequests::EndRequests(std::function<void()> end) : end(std::move(end)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
        logLine("no pipe for the desktop's signals: they end the program at once");
        pipeEnds[0] = pipeEnds[1] = -1;
    } else {
        notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            // Reads do not block, so the loop stops once the socket is empty: 20 waiting bytes go
            // in reads of 16 and 4.
            char bytes[16];
            while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) continue;
            requested();
        });
        struct sigaction action {};
        action.sa_handler = onEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
            ::sigaction(kEndingSignals[i], &action, &previousActions[i]);
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(
            application, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { requested(); },
            Qt::DirectConnection);
    }
}

EndRequests::~EndRequests() {
    if (pipeEnds[0] < 0) return;
    // The old actions come back first: a signal arriving after the close would otherwise have the
    // handler write to a closed descriptor.
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void EndRequests::requested() {
    if (ended) return;
    ended = true;
    end();
}

}  // namespace mrv::ui
