// The time in view, as the player and the rules move it, and what the pointer reads on marks and spans.
#include "ui/binding.h"
#include "ui/chart/chart_widget.h"

#include <QCategoryAxis>
#include <QChart>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace mrv::ui {
namespace {

// One notch of the wheel, and one press of + or - or one request of the rules.
constexpr double kWheelZoom = 1.25;
constexpr double kStepZoom = 1.5;
// The share of the time in view that an arrow key moves it by.
constexpr double kPanShare = 0.125;
// The narrowest view shows this share of the whole time: a few weeks of the longest life.
constexpr double kDeepestZoom = 1.0 / 400;
// How near the pointer must come to a mark, in pixels, to rest on it.
constexpr double kPointerReach = 7;
// The height of the spans' names over the plot, where the pointer reads a name cut short.
constexpr double kSpanNameHeight = 24;

}  // namespace

// Requests from the rules use the same steps as the keyboard, so both obey the same limits.
void ChartWidget::carryOut(const Chart::Request& request) {
    switch (request.action) {
        case Chart::Action::ShowAll:
            showAll();
            break;
        case Chart::Action::ZoomIn:
            zoomBy(kStepZoom);
            break;
        case Chart::Action::ZoomOut:
            zoomBy(1 / kStepZoom);
            break;
        case Chart::Action::SaveImage:
            saveImage(request.path);
            break;
        case Chart::Action::None:
            break;
    }
}

// A factor above 1 narrows the view and one below 1 widens it, while the time at `around` keeps
// its place on screen. Zooming 0 to 40 by 2 around 10 gives a span of 20 and a low end of 10 - 10
// * 20 / 40 = 5; the time 10 stays a quarter of the way across.
void ChartWidget::zoomBy(double factor, double around) {
    const Range now = timeShown();
    const double span = std::max(now.span() / factor, whole.span() * kDeepestZoom);
    // A view as wide as the whole time is stored as no zoom at all, which is what panning and
    // dragging test for.
    if (span >= whole.span()) {
        showAll();
        return;
    }
    const double low = around - (around - now.low) * span / now.span();
    // Near either end the view is pushed back inside the whole time, and `around` then shifts on
    // screen. The span is smaller than the whole here, so the bounds are in order.
    const double kept = std::clamp(low, whole.low, whole.high - span);
    zoomed = Range{kept, kept + span};
    showTime();
}

// Keys and requests have no pointer position, so they zoom around the middle.
void ChartWidget::zoomBy(double factor) {
    const Range now = timeShown();
    zoomBy(factor, (now.low + now.high) / 2);
}

void ChartWidget::panBy(double shift) {
    // With the whole time in view there is nowhere to move.
    if (!zoomed) return;
    const double span = zoomed->span();
    // Only the low end is clamped and the span is added again, so panning against an edge stops
    // without changing the zoom.
    const double low = std::clamp(zoomed->low + shift, whole.low, whole.high - span);
    zoomed = Range{low, low + span};
    showTime();
}

void ChartWidget::showAll() {
    zoomed.reset();
    showTime();
}

std::optional<double> ChartWidget::timeAt(const QPointF& point) const {
    // The point comes in viewport coordinates, while the plot area is measured in the chart's.
    const QPointF inChart = chart()->mapFromScene(mapToScene(point.toPoint()));
    const QRectF plot = chart()->plotArea();
    // Only the horizontal position is tested; spanNameAt() relies on this for points above the
    // plot. The width test also guards the division below.
    if (plot.width() <= 0 || inChart.x() < plot.left() || inChart.x() > plot.right()) return std::nullopt;
    const Range range = timeShown();
    return range.low + (inChart.x() - plot.left()) / plot.width() * range.span();
}

// Returns the index of the nearest group within reach, or -1.
int ChartWidget::markGroupAt(const QPointF& point) const {
    if (markGroups.empty() || !marks || !marks->isVisible()) return -1;
    const QPointF inChart = chart()->mapFromScene(mapToScene(point.toPoint()));
    const QRectF plot = chart()->plotArea();
    // Marks are sought along the bottom edge of the plot, a few pixels above or below it.
    if (plot.width() <= 0 || std::abs(inChart.y() - plot.bottom()) > kPointerReach) return -1;
    const Range range = timeShown();
    const double perPixel = range.span() / plot.width();
    const double at = range.low + (inChart.x() - plot.left()) * perPixel;
    // The reach is turned from pixels into time so that it feels the same at any zoom: a span of
    // 70 over 700 pixels gives 0.1 per pixel and a reach of 0.7.
    const double reach = kPointerReach * perPixel;
    if (at < range.low - reach || at > range.high + reach) return -1;
    // The binary search needs markGroups sorted by x; it skips everything left of the pointer's
    // reach.
    auto group = std::lower_bound(markGroups.begin(), markGroups.end(), at - reach,
                                  [](const MarkGroup& mark, double x) { return mark.x < x; });
    int nearest = -1;
    for (; group != markGroups.end() && group->x <= at + reach; ++group) {
        const int index = static_cast<int>(group - markGroups.begin());
        // The strict comparison keeps the earlier group when two are equally near.
        if (nearest < 0 || std::abs(group->x - at) < std::abs(markGroups[nearest].x - at)) nearest = index;
    }
    return nearest;
}

QString ChartWidget::spanNameAt(const QPointF& point) const {
    if (!shown || !stagesAxis->isVisible()) return {};
    const QPointF inChart = chart()->mapFromScene(mapToScene(point.toPoint()));
    const QRectF plot = chart()->plotArea();
    const auto time = timeAt(point);
    // Vertical coordinates grow downwards, so the strip with the names lies between the plot's top
    // minus its height and the top.
    if (!time || inChart.y() > plot.top() || inChart.y() < plot.top() - kSpanNameHeight) return {};
    for (const Chart::Span& span : stages) {
        // The end is excluded, so where one span stops at 20 and the next starts there, time 20
        // belongs to the next.
        if (span.from <= *time && *time < span.to) return qtText(span.name);
    }
    return {};
}

void ChartWidget::pointAt(int group) {
    // Moving about on the same group tells the rules nothing new, so they hear of it once.
    if (group == pointedGroup) return;
    pointedGroup = group;
    if (group < 0) {
        QToolTip::hideText();
    }
    if (!binding) return;
    // The rules count single marks, not groups, so they get the group's first mark, or -1 when the
    // pointer rests on none.
    const int index = group < 0 ? -1 : markGroups[group].first;
    binding->act([this, index] { control->pointAtMark(index); });
}

void ChartWidget::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch. Finer wheels send parts of it: 60 is half a notch and zooms by
    // the square root of 1.25, about 1.12. Negative values zoom out.
    const double notches = event->angleDelta().y() / 120.0;
    // A purely sideways scroll has no vertical part and is left to the base class.
    if (notches == 0) {
        QChartView::wheelEvent(event);
        return;
    }
    const Range now = timeShown();
    // Off the plot there is no time under the pointer, and the middle of the view stands in.
    zoomBy(std::pow(kWheelZoom, notches), timeAt(event->position()).value_or((now.low + now.high) / 2));
    event->accept();
}

void ChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QChartView::mousePressEvent(event);
        return;
    }
    dragStart = event->position();
    // The range at the press is kept, and each move is measured from it. Small steps do not add up
    // to an error, and a drag past an edge follows the pointer back exactly.
    dragRange = timeShown();
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
    if (dragStart && (event->buttons() & Qt::LeftButton)) {
        const double width = chart()->plotArea().width();
        if (zoomed && width > 0) {
            // The content follows the hand, hence the minus: 100 pixels to the right on a plot 400
            // wide with a span of 40 shifts the view by -10, to earlier times.
            const double shift = -(event->position().x() - dragStart->x()) / width * dragRange.span();
            const double low = std::clamp(dragRange.low + shift, whole.low, whole.high - dragRange.span());
            zoomed = Range{low, low + dragRange.span()};
            showTime();
        }
        event->accept();
        return;
    }
    const int group = markGroupAt(event->position());
    // The words appear once on entering a group. This has to precede pointAt(), which stores the
    // group and would make the comparison fail.
    if (group >= 0 && group != pointedGroup) {
        QToolTip::showText(viewport()->mapToGlobal(event->position().toPoint()), markGroups[group].words,
                           viewport());
    }
    pointAt(group);
    QChartView::mouseMoveEvent(event);
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event) {
    // A release that ends no drag started here goes to the base class.
    if (event->button() != Qt::LeftButton || !dragStart) {
        QChartView::mouseReleaseEvent(event);
        return;
    }
    dragStart.reset();
    viewport()->unsetCursor();
    event->accept();
}

void ChartWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        // On many keyboards plus shares its key with the equals sign, so it works without Shift.
        case Qt::Key_Equal:
            zoomBy(kStepZoom);
            break;
        case Qt::Key_Minus:
            zoomBy(1 / kStepZoom);
            break;
        case Qt::Key_Left:
            panBy(-kPanShare * timeShown().span());
            break;
        case Qt::Key_Right:
            panBy(kPanShare * timeShown().span());
            break;
        case Qt::Key_Home:
            showAll();
            break;
        default:
            // Other keys return before accept(), leaving the base class to decide about the event.
            QChartView::keyPressEvent(event);
            return;
    }
    event->accept();
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
    // The base class fits the chart to the new size first, so showTime() works with the new plot.
    QChartView::resizeEvent(event);
    if (shown) showTime();
}

void ChartWidget::focusInEvent(QFocusEvent* event) {
    QChartView::focusInEvent(event);
    viewport()->update();
}

void ChartWidget::focusOutEvent(QFocusEvent* event) {
    QChartView::focusOutEvent(event);
    viewport()->update();
}

bool ChartWidget::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int group = markGroupAt(help->pos());
        // A mark takes precedence over a span's name; with neither, the event goes on to the base
        // class.
        const QString words = group >= 0 ? markGroups[group].words : spanNameAt(help->pos());
        if (!words.isEmpty()) {
            QToolTip::showText(help->globalPos(), words, viewport());
            return true;
        }
    } else if (event->type() == QEvent::Leave) {
        // No move event follows once the pointer has left, so the group is released here.
        pointAt(-1);
    }
    return QChartView::viewportEvent(event);
}

}  // namespace mrv::ui
