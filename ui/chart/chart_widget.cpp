#include "ui/chart/chart_widget.h"

#include "records/failure.h"
#include "records/file_io.h"
#include "ui/binding.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QScopedValueRollback>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

namespace mrv::ui {
namespace {

// The room about each span's name.
constexpr double kSpanNamePadding = 3;
// The room left above the highest value shown, as a share of the values' range.
constexpr double kHeadroom = 0.05;
constexpr int kValueTicks = 8;
constexpr int kPixelsPerTimeTick = 90;
constexpr int kLineWidth = 2;
constexpr qreal kMarkSize = 9;
// Of 255: the fill of a band, and the shade of every second span.
constexpr int kBandAlpha = 45;
constexpr int kSpanAlpha = 26;

QColor translucent(Color color, int alpha) {
    return QColor(color.red, color.green, color.blue, alpha);
}

// 1, 2, 2.5 or 5 times a power of ten: steps whose labels read as round numbers.
double roundStep(double rough) {
    if (!(rough > 0) || !std::isfinite(rough)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double share = rough / power;
    return (share <= 1 ? 1 : share <= 2 ? 2 : share <= 2.5 ? 2.5 : share <= 5 ? 5 : 10) * power;
}

// Only as many decimals as the step has.
QString labelFormat(double step) {
    constexpr int kMostDecimals = 6;
    int decimals = 0;
    for (double scaled = step;
         decimals < kMostDecimals && std::abs(scaled - std::round(scaled)) > 1e-6 * scaled; scaled *= 10)
        ++decimals;
    return QStringLiteral("%.%1f").arg(decimals);
}

// Qt lays the axis out again at each change: the coarser of the two steps goes first, so that a wide
// range never meets a fine step and lays out thousands of labels on the way.
void showRange(QValueAxis* axis, double low, double high, double step) {
    const bool coarser = step > axis->tickInterval();
    if (!coarser) axis->setRange(low, high);
    axis->setTickInterval(step);
    axis->setLabelFormat(labelFormat(step));
    if (coarser) axis->setRange(low, high);
}

QList<QPointF> qtPoints(const std::vector<Chart::Point>& points) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const Chart::Point& point : points) list.append(QPointF(point.x, point.y));
    return list;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* time, QAbstractAxis* values) {
    chart->addSeries(series);
    series->attachAxis(time);
    series->attachAxis(values);
}

// The legend names a series only while it is drawn. Qt shows a series' marker again whenever it shows
// the series, so the marker comes second.
void showWithMarker(QChart* chart, QAbstractSeries* series, bool shown, bool named = true) {
    series->setVisible(shown);
    for (QLegendMarker* marker : chart->legend()->markers(series)) marker->setVisible(shown && named);
}

}  // namespace

ChartWidget::ChartWidget(QWidget* parent)
    : QChartView(new QChart, parent),
      timeAxis(new QValueAxis),
      valueAxis(new QValueAxis),
      stagesAxis(new QCategoryAxis) {
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    QChart* plot = chart();
    plot->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    plot->setLocalizeNumbers(true);
    plot->setBackgroundRoundness(0);
    plot->layout()->setContentsMargins(0, 0, 0, 0);
    plot->legend()->setAlignment(Qt::AlignRight);
    plot->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    plot->addAxis(timeAxis, Qt::AlignBottom);
    plot->addAxis(valueAxis, Qt::AlignLeft);
    plot->addAxis(stagesAxis, Qt::AlignTop);
    for (QValueAxis* axis : {timeAxis, valueAxis}) {
        axis->setTickType(QValueAxis::TicksDynamic);
        axis->setTickAnchor(0);
    }
    stagesAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    stagesAxis->setShadesVisible(true);
    stagesAxis->setVisible(false);
}

bool ChartWidget::bindControl(Control& candidate, Dispatcher& dispatcher) {
    auto* chartControl = dynamic_cast<Chart*>(&candidate);
    if (!chartControl) return false;
    delete binding;
    control = chartControl;
    shown.reset();
    // What was asked of a view before this one was there is not this view's to carry out.
    requestDone = control->lastRequest().number;
    binding = new Binding(this, &dispatcher, [this](Binding& self) { copyState(self); });
    binding->follow(control->changed());
    binding->copy();
    return true;
}

void ChartWidget::copyState(Binding& self) {
    self.showCommon(this, *control, false, false);
    if (!shown || !(control->content() == *shown)) {
        showContent(control->content());
    } else {
        showKeys(false);
    }
    const Chart::Request& request = control->lastRequest();
    if (request.number != requestDone) {
        requestDone = request.number;
        carryOut(request);
    }
}

void ChartWidget::showContent(const Chart::Content& content) {
    if (!shown || shown->lines.size() != content.lines.size() || shown->bands.size() != content.bands.size())
        makeSeries(content);
    fillSeries(content);
    paint(content);
    groupMarks(content);
    shown = content;

    double first = std::numeric_limits<double>::infinity();
    double last = -first;
    const auto reach = [&](double x) {
        first = std::min(first, x);
        last = std::max(last, x);
    };
    for (const Chart::Line& line : content.lines) {
        for (const Chart::Point& point : line.points) reach(point.x);
    }
    for (const Chart::Band& band : content.bands) {
        for (const Chart::Point& point : band.low) reach(point.x);
        for (const Chart::Point& point : band.high) reach(point.x);
    }
    for (const Chart::Mark& mark : content.marks) reach(mark.x);
    if (!(first < last)) {
        first = std::isfinite(first) ? first : 0;
        last = first + 1;
    }
    whole = {first, last};
    if (zoomed && zoomed->span() >= whole.span()) {
        zoomed.reset();
    } else if (zoomed) {
        const double span = zoomed->span();
        const double low = std::clamp(zoomed->low, whole.low, whole.high - span);
        zoomed = Range{low, low + span};
    }
    showKeys(true);
    showTime();
}

void ChartWidget::makeSeries(const Chart::Content& content) {
    QChart* plot = chart();
    plot->removeAllSeries();
    lines.clear();
    bands.clear();
    // Added in the order they are painted: the bands under the lines, the marks over both.
    for (std::size_t i = 0; i < content.bands.size(); ++i) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        auto* band = new QAreaSeries(upper, lower);
        upper->setParent(band);
        lower->setParent(band);
        attach(plot, band, timeAxis, valueAxis);
        bands.push_back(band);
    }
    for (std::size_t i = 0; i < content.lines.size(); ++i) {
        auto* line = new QLineSeries;
        attach(plot, line, timeAxis, valueAxis);
        lines.push_back(line);
    }
    marks = new QScatterSeries;
    marks->setMarkerShape(QScatterSeries::MarkerShapeRotatedRectangle);
    marks->setMarkerSize(kMarkSize);
    attach(plot, marks, timeAxis, valueAxis);
    keysShown.clear();
}

void ChartWidget::fillSeries(const Chart::Content& content) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->setName(qtText(content.lines[i].name));
        lines[i]->replace(qtPoints(content.lines[i].points));
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i]->setName(qtText(content.bands[i].name));
        bands[i]->upperSeries()->replace(qtPoints(content.bands[i].high));
        bands[i]->lowerSeries()->replace(qtPoints(content.bands[i].low));
    }

    if (!shown || shown->spans != content.spans) showSpans(content.spans);
}

void ChartWidget::showSpans(const std::vector<Chart::Span>& spans) {
    for (const QString& label : stagesAxis->categoriesLabels()) stagesAxis->remove(label);
    stages.clear();
    // The axis shades every second span and marks where each ends. It would cut every name to an equal
    // share of its width, however long the span, so the names are written over it by drawForeground; its
    // own labels, which must differ and run on without gaps, are invisible.
    const auto invisible = [this] {
        return QString(stagesAxis->categoriesLabels().size() + 1, QChar(0x200B));
    };
    for (const Chart::Span& span : spans) {
        const bool follows = !stages.empty();
        if (!(span.to > span.from) || (follows && span.from < stages.back().to)) continue;
        if (!follows) {
            stagesAxis->setStartValue(span.from);
        } else if (span.from > stages.back().to) {
            stagesAxis->append(invisible(), span.from);
        }
        stagesAxis->append(invisible(), span.to);
        stages.push_back(span);
    }
}

void ChartWidget::paint(const Chart::Content& content) {
    QChart* plot = chart();
    const QColor text = qtColor(content.text);
    const QColor grid = qtColor(content.grid);
    plot->setBackgroundBrush(qtColor(content.background));
    plot->setBackgroundPen(Qt::NoPen);
    plot->legend()->setLabelColor(text);
    plot->setTitle(qtText(content.title));
    plot->setTitleBrush(text);
    for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{timeAxis, valueAxis, stagesAxis}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setLinePenColor(text);
        axis->setGridLineColor(grid);
    }
    timeAxis->setTitleText(qtText(content.timeTitle));
    valueAxis->setTitleText(qtText(content.valueTitle));
    stagesAxis->setShadesBrush(translucent(content.text, kSpanAlpha));
    stagesAxis->setShadesPen(Qt::NoPen);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        QPen pen(qtColor(content.lines[i].color), kLineWidth);
        if (content.lines[i].dashed) pen.setStyle(Qt::DashLine);
        lines[i]->setPen(pen);
    }
    for (std::size_t i = 0; i < bands.size(); ++i) {
        bands[i]->setPen(QPen(qtColor(content.bands[i].color), 1));
        bands[i]->setBrush(translucent(content.bands[i].color, kBandAlpha));
        // The legend's square of the band's faint fill would vanish on a deep plot; Qt draws a band's
        // marker in its own colours only as a plain square.
        const QColor solid = qtColor(content.bands[i].color);
        for (QLegendMarker* marker : plot->legend()->markers(bands[i])) {
            if (marker->brush() == solid && marker->shape() == QLegend::MarkerShapeRectangle) continue;
            marker->setShape(QLegend::MarkerShapeRectangle);
            marker->setBrush(solid);
            marker->setPen(QPen(solid));
        }
    }
    marks->setColor(qtColor(content.markColor));
    marks->setBorderColor(qtColor(content.markColor));
}

void ChartWidget::groupMarks(const Chart::Content& content) {
    std::vector<int> order(content.marks.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&content](int a, int b) { return content.marks[a].x < content.marks[b].x; });
    markGroups.clear();
    for (const int index : order) {
        const Chart::Mark& mark = content.marks[index];
        if (markGroups.empty() || markGroups.back().x != mark.x) {
            markGroups.push_back({.x = mark.x, .first = index, .words = qtText(mark.text)});
        } else {
            markGroups.back().words += QLatin1Char('\n') + qtText(mark.text);
        }
    }
    pointedGroup = -1;
}

void ChartWidget::showKeys(bool force) {
    std::vector<bool> now;
    for (const Chart::Line& line : shown->lines) now.push_back(control->keyShown(line.key));
    for (const Chart::Band& band : shown->bands) now.push_back(control->keyShown(band.key));
    now.push_back(control->keyShown(Chart::kMarksKey));
    now.push_back(control->keyShown(Chart::kSpansKey));
    if (!force && now == keysShown) return;
    keysShown = now;

    QChart* plot = chart();
    std::size_t key = 0;
    for (QLineSeries* line : lines) showWithMarker(plot, line, keysShown[key++]);
    for (QAreaSeries* band : bands) showWithMarker(plot, band, keysShown[key++]);
    // The marks explain themselves under the pointer, not in the legend.
    showWithMarker(plot, marks, keysShown[key++], false);
    stagesAxis->setVisible(keysShown[key] && !stages.empty());
    if (!marks->isVisible()) pointedGroup = -1;
    fitValues();
}

void ChartWidget::fitValues() {
    double low = 0;
    double high = 0;
    const auto reach = [&](const std::vector<Chart::Point>& points) {
        for (const Chart::Point& point : points) {
            low = std::min(low, point.y);
            high = std::max(high, point.y);
        }
    };
    std::size_t key = 0;
    for (const Chart::Line& line : shown->lines) {
        if (keysShown[key++]) reach(line.points);
    }
    for (const Chart::Band& band : shown->bands) {
        if (!keysShown[key++]) continue;
        reach(band.low);
        reach(band.high);
    }
    if (!(high > low)) high = low + 1;
    const double step = roundStep((high - low) / kValueTicks);
    const double bottom = std::floor(low / step) * step;
    showRange(valueAxis, bottom, std::ceil((high + kHeadroom * (high - low)) / step) * step, step);

    QList<QPointF> onAxis;
    onAxis.reserve(static_cast<qsizetype>(markGroups.size()));
    for (const MarkGroup& group : markGroups) onAxis.append(QPointF(group.x, bottom));
    marks->replace(onAxis);
}

void ChartWidget::showTime() {
    const Range range = timeShown();
    const int ticks = std::clamp(width() / kPixelsPerTimeTick, 2, 12);
    showRange(timeAxis, range.low, range.high, roundStep(range.span() / ticks));
    stagesAxis->setRange(range.low, range.high);
}

void ChartWidget::saveImage(const std::string& path) {
    // A view the player does not see leaves the rules' own answer: there is no chart to save.
    if (!isVisible()) return;
    // What the chart lays out on its next turn of the event loop, the picture already shows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QScopedValueRollback plain(saving, true);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!grab().save(&buffer, "PNG")) {
        control->reportImage("Não foi possível gravar a imagem do gráfico.");
        return;
    }
    try {
        writeWholeFileAtomically(path,
                                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        control->reportImage(std::nullopt);
    } catch (const Failure& failure) {
        control->reportImage(failure.what());
    }
}

void ChartWidget::drawForeground(QPainter* painter, const QRectF& rect) {
    QChartView::drawForeground(painter, rect);
    if (!shown) return;
    if (stagesAxis->isVisible()) nameSpans(*painter);
    if (!hasFocus() || saving) return;
    // The keyboard zooms and pans the chart: the player sees where it is.
    painter->save();
    painter->setPen(QPen(qtColor(shown->text), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(chart()->geometry().adjusted(1, 1, -2, -2));
    painter->restore();
}

// Each name centred over the part of its span in view, as much of it as that part holds.

void ChartWidget::nameSpans(QPainter& painter) const {
    const QRectF plot = chart()->mapRectToScene(chart()->plotArea());
    const Range range = timeShown();
    const QFontMetricsF metrics(stagesAxis->labelsFont());
    painter.save();
    painter.setFont(stagesAxis->labelsFont());
    painter.setPen(qtColor(shown->text));
    for (const Chart::Span& span : stages) {
        const double from = std::max(span.from, range.low);
        const double to = std::min(span.to, range.high);
        if (!(from < to)) continue;
        const double left = plot.left() + (from - range.low) / range.span() * plot.width();
        const double right = plot.left() + (to - range.low) / range.span() * plot.width();
        const QRectF room(left, plot.top() - metrics.height() - kSpanNamePadding, right - left,
                          metrics.height());
        const QString name =
            metrics.elidedText(qtText(span.name), Qt::ElideRight, room.width() - 2 * kSpanNamePadding);
        painter.drawText(room, Qt::AlignCenter, name);
    }
    painter.restore();
}

}  // namespace mrv::ui
