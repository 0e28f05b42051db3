/*
 * Tries four sides of the main window in turn, pushes each candidate into the room and keeps the
 * one that overlaps the main window least.
 */
#include "ui/window_placement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace mrv::ui {
namespace {

int within(int start, int length, int roomStart, int roomLength) {
    // The max keeps the bounds in order, as std::clamp requires, so an oversized window starts at
    // roomStart. In a room of 1000 from 0, length 300 and start 900 give 700.
    return std::clamp(start, roomStart, std::max(roomStart, roomStart + roomLength - length));
}

long long covered(const QRect& main, const QRect& window) {
    const QRect both = main.intersected(window);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

}  // namespace

QPoint placeBeside(const QRect& main, QSize size, const QRect& room, int gap) {
    const int w = size.width();
    const int h = size.height();
    // QRect's right() and bottom() are the last pixels inside, hence the + 1.
    const std::array<QPoint, 4> sides = {
        QPoint(main.right() + 1 + gap, main.top()),
        QPoint(main.left() - gap - w, main.top()),
        QPoint(main.left(), main.bottom() + 1 + gap),
        QPoint(main.left(), main.top() - gap - h),
    };
    QPoint best;
    long long leastCovered = std::numeric_limits<long long>::max();
    for (const QPoint& side : sides) {
        const QPoint at(within(side.x(), w, room.left(), room.width()),
                        within(side.y(), h, room.top(), room.height()));
        const long long cover = covered(main, QRect(at, size));
        // Strictly less, so on a tie the earlier side wins.
        if (cover < leastCovered) {
            leastCovered = cover;
            best = at;
        }
    }
    return best;
}

}  // namespace mrv::ui
