// What the chart of a creature's life costs the view: a chart widget made, bound to the chart and drawn at
// 800 × 500, as when the history window opens; and the same chart drawn again a week later, as while it
// stays open. Two lives: one of 300 weeks with 60 events, and one at the history's cap of 2000 weeks and
// 1000 events. Items are the points drawn. Runs on the offscreen platform unless told otherwise.
#include "kit/chart.h"
#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "ui/chart/chart_widget.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using mrv::Chart;

constexpr int kWidth = 800;
constexpr int kHeight = 500;
constexpr double kWeeksAYear = 52;
constexpr int kStages = 6;

// Ten values wandering each at its own pace, a band around the first, events spread evenly (a few in
// the same week) and six stages of equal length.
Chart::Content lifeOf(int weeks, int events) {
    Chart::Content content;
    content.timeTitle = "Idade (anos)";
    content.valueTitle = "Valor";
    for (int value = 0; value < 10; ++value) {
        Chart::Line line;
        line.key = "v" + std::to_string(value);
        line.name = "Valor " + std::to_string(value);
        line.color = {static_cast<std::uint8_t>(25 * value), 90, static_cast<std::uint8_t>(250 - 20 * value)};
        for (int week = 0; week < weeks; ++week) {
            const double wave = std::sin(week * (0.01 + 0.007 * value)) + 0.3 * std::sin(week * 0.21 + value);
            line.points.push_back({week / kWeeksAYear, 20 + 10 * value + 15 * wave});
        }
        content.lines.push_back(std::move(line));
    }
    Chart::Band band;
    band.key = "faixa";
    band.name = "Humor confortável";
    band.color = {60, 170, 80};
    for (const Chart::Point& point : content.lines[0].points) {
        band.low.push_back({point.x, point.y - 8});
        band.high.push_back({point.x, point.y + 8});
    }
    content.bands.push_back(std::move(band));
    for (int event = 0; event < events; ++event) {
        const int week = event * weeks / events / 2 * 2;
        content.marks.push_back({week / kWeeksAYear, "Acontecimento " + std::to_string(event)});
    }
    content.markColor = {150, 80, 0};
    for (int stage = 0; stage < kStages; ++stage) {
        content.spans.push_back({stage * weeks / kStages / kWeeksAYear,
                                 (stage + 1) * weeks / kStages / kWeeksAYear,
                                 "Fase " + std::to_string(stage + 1)});
    }
    return content;
}

std::int64_t pointsOf(const Chart::Content& content) {
    std::int64_t points = static_cast<std::int64_t>(content.marks.size());
    for (const Chart::Line& line : content.lines) points += static_cast<std::int64_t>(line.points.size());
    for (const Chart::Band& band : content.bands)
        points += static_cast<std::int64_t>(band.low.size() + band.high.size());
    return points;
}

struct Binder {
    mrv::fakes::FakeDialogs dialogs;
    mrv::VirtualScheduler scheduler;
    mrv::Dispatcher dispatcher{dialogs, scheduler};
};

void openTheHistory(benchmark::State& state) {
    Binder binder;
    Chart chart("grafico");
    chart.setContent(lifeOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    for (auto _ : state) {
        mrv::ui::ChartWidget widget;
        widget.resize(kWidth, kHeight);
        widget.bindControl(chart, binder.dispatcher);
        benchmark::DoNotOptimize(widget.grab());
    }
    state.SetItemsProcessed(state.iterations() * pointsOf(chart.content()));
}
BENCHMARK(openTheHistory)->Args({300, 60})->Args({2000, 1000})->Unit(benchmark::kMillisecond);

// Every other iteration the life is a week longer, so that each one redraws new content.
void drawAWeekLater(benchmark::State& state) {
    Binder binder;
    Chart chart("grafico");
    const int weeks = static_cast<int>(state.range(0));
    const Chart::Content now = lifeOf(weeks, static_cast<int>(state.range(1)));
    const Chart::Content later = lifeOf(weeks + 1, static_cast<int>(state.range(1)));
    chart.setContent(now);
    mrv::ui::ChartWidget widget;
    widget.resize(kWidth, kHeight);
    widget.bindControl(chart, binder.dispatcher);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        chart.setContent(longer ? later : now);
        benchmark::DoNotOptimize(widget.grab());
    }
    state.SetItemsProcessed(state.iterations() * pointsOf(now));
}
BENCHMARK(drawAWeekLater)->Args({300, 60})->Args({2000, 1000})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
