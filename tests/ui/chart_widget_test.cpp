/*
 * Checks a ChartWidget from the outside: each test changes a Chart or sends Qt events to the
 * widget, then reads the Qt chart's series, axes, legend, tool tip or saved image. The fixture
 * fills the Chart, binds the widget to it and shows both in a real window, because positions in
 * the plot exist only once the chart is laid out. Its helpers turn values of the chart into pixels
 * of the viewport and pixels back into what is drawn or read there. Zooming, panning and hiding
 * act on the shared sample content, so the expected numbers follow from its span of 0 to 3 years.
 * The last test stands apart from the fixture and binds by object name.
 */
#include "ui/chart/chart_widget.h"

#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "kit/window.h"
#include "records/failure.h"
#include "tests/support/temp_folder.h"
#include "ui/binder.h"
#include "ui/binding.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using mrv::Chart;
using mrv::ui::ChartWidget;

constexpr mrv::Color kRed{200, 30, 30};
constexpr mrv::Color kBlue{30, 60, 200};
constexpr mrv::Color kGreen{40, 160, 60};
constexpr mrv::Color kMarkColour{120, 60, 0};
constexpr mrv::Color kNight{10, 10, 30};

// Three years of a life: its humour and its strength, the humour of a second creature laid over, the
// band of comfortable humour, three events (two in the same week) and two stages.
Chart::Content sampleLife() {
    Chart::Content content;
    content.timeTitle = "Idade (anos)";
    content.valueTitle = "Valor";
    // Two lines share the key "humor", so hiding that key must hide both. Their names differ,
    // which lets the maps built by drawn() and inLegend() hold them apart.
    content.lines = {
        {.key = "humor", .name = "Humor", .color = kRed, .points = {{0, 10}, {1, 30}, {2, 50}, {3, 20}}},
        {.key = "forca", .name = "Força", .color = kBlue, .points = {{0, 20}, {1, 100}, {2, 180}, {3, 200}}},
        {.key = "humor",
         .name = "Humor (Lua)",
         .color = kRed,
         .points = {{0, 5}, {1.5, 40}, {2.5, 10}},
         .dashed = true},
    };
    content.bands = {{.key = "faixa",
                      .name = "Humor confortável",
                      .color = kGreen,
                      .low = {{0, 15}, {3, 15}},
                      .high = {{0, 45}, {3, 45}}}};
    // The two events of time 1 are not neighbours in the list, so making one mark of them takes
    // more than comparing each event with the one before.
    content.marks = {{1, "Venceu uma luta"}, {2, "Fez um feitiço"}, {1, "Encontrou um sábio"}};
    content.markColor = kMarkColour;
    content.spans = {{0, 1, "Filhote"}, {1, 3, "Adulto"}};
    content.background = kNight;
    content.text = {230, 230, 230};
    content.grid = {70, 70, 90};
    return content;
}

// Holds a bound, visible widget for each test. The tests change `chart` and look at `widget`; they
// call settle() when they need pixel positions after a change that may move the plot.
class ChartWidgetTest : public ::testing::Test {
  protected:
    // The chart has its content before the widget is bound, so the tests start from a widget that
    // took over existing content. A failed ASSERT here keeps the test's body from running.
    void SetUp() override {
        chart.setContent(sampleLife());
        ASSERT_TRUE(widget.bindControl(chart, dispatcher));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&widget);
        window.resize(640, 400);
        window.show();
        // Exposure comes before settle(), so the layout that at() and plot() measure is that of
        // the window's final size.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // The chart lays itself out on the next turn of the event loop.
    static void settle() { QCoreApplication::processEvents(); }

    // Gives the chart's series of one type in the order the chart lists them, which the tests
    // match by index with Chart::Content. A band's two edges do not appear among the QLineSeries,
    // since they belong to their QAreaSeries and not to the chart's own list.
    template <typename S>
    std::vector<S*> series() {
        std::vector<S*> found;
        for (QAbstractSeries* each : widget.chart()->series()) {
            if (auto* typed = qobject_cast<S*>(each)) found.push_back(typed);
        }
        return found;
    }
    // Relies on there being a scatter series even when the marks are hidden; at(0) throws if there
    // is none.
    QScatterSeries* marks() { return series<QScatterSeries>().at(0); }

    // QCategoryAxis derives from QValueAxis, so this cast accepts the axis of the stages too. For
    // the horizontal direction the answer is the time axis because that one comes first in axes();
    // a change of that order would make timeShown() read the stages. Callers use the result
    // without testing for null.
    QValueAxis* axis(Qt::Orientation orientation) {
        for (QAbstractAxis* each : widget.chart()->axes(orientation)) {
            if (auto* values = qobject_cast<QValueAxis*>(each)) return values;
        }
        return nullptr;
    }
    QCategoryAxis* stages() {
        for (QAbstractAxis* each : widget.chart()->axes(Qt::Horizontal)) {
            if (auto* named = qobject_cast<QCategoryAxis*>(each)) return named;
        }
        return nullptr;
    }
    std::pair<double, double> timeShown() {
        return {axis(Qt::Horizontal)->min(), axis(Qt::Horizontal)->max()};
    }
    // The tolerance absorbs rounding, as zoomed ends such as 1.5 - 2 / 3.0 have no exact double.
    void expectTimeShown(double from, double to) {
        EXPECT_NEAR(timeShown().first, from, 1e-9);
        EXPECT_NEAR(timeShown().second, to, 1e-9);
    }

    // Where a value of the chart lies in the widget's viewport, which takes the mouse.
    QPoint at(QPointF value) {
        // Three steps: value to chart by way of the axes the marks are attached to, chart to
        // scene, scene to viewport. The last one rounds to whole pixels, so the point lies near
        // the value and not exactly on it.
        const QPointF inChart = widget.chart()->mapToPosition(value, marks());
        return widget.mapFromScene(widget.chart()->mapToScene(inChart));
    }
    QRectF plot() { return widget.chart()->plotArea(); }
    void mouse(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
        // The event goes to the viewport, where a QGraphicsView takes its mouse input, and
        // sendEvent returns only after it is handled, so a test can check the outcome on the next
        // line. For a move, `button` is NoButton and `held` tells whether it is a drag.
        QMouseEvent event(type, point, widget.viewport()->mapToGlobal(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget.viewport(), &event);
    }
    void moveTo(QPoint point) { mouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton); }
    // The tool tip of the pointer resting there.
    QString restOn(QPoint point) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, point, widget.viewport()->mapToGlobal(point));
        QCoreApplication::sendEvent(widget.viewport(), &help);
        return QToolTip::text();
    }
    // Just over the plot at that time, where the spans' names are.
    QPoint overTheTop(double time) { return at({time, axis(Qt::Vertical)->max()}) - QPoint(0, 10); }

    // Whether each series, by its name, is drawn, and whether the legend names it.
    std::map<std::string, bool> drawn() {
        // The scatter series is told by its pointer and entered as "marcas". The stages are an
        // axis and not a series, so they are added by hand as "fases".
        std::map<std::string, bool> shown;
        for (QAbstractSeries* each : widget.chart()->series()) {
            const std::string name = each == marks() ? "marcas" : each->name().toStdString();
            shown[name] = each->isVisible();
        }
        shown["fases"] = stages()->isVisible();
        return shown;
    }
    std::map<std::string, bool> inLegend() {
        // Hidden markers are left out rather than entered as false, so a test expecting a series
        // to be gone erases its name.
        std::map<std::string, bool> shown;
        for (QLegendMarker* marker : widget.chart()->legend()->markers()) {
            if (marker->isVisible()) shown[marker->series()->name().toStdString()] = true;
        }
        return shown;
    }

    // The order of these members matters: the dispatcher is built from the dialogs and the
    // scheduler, so both come before it. Members are destroyed in reverse, so the window goes
    // first and takes the widget with it while the chart and the dispatcher still exist.
    mrv::fakes::FakeDialogs dialogs;
    mrv::VirtualScheduler scheduler;
    mrv::Dispatcher dispatcher{dialogs, scheduler};
    mrv::testing::TempFolder folder;
    Chart chart{"grafico"};
    QWidget window;
    // Owned by `window` as its Qt parent; the reference must not be deleted or used after the
    // window is gone.
    ChartWidget& widget = *new ChartWidget(&window);
};

// Copies into a std::vector so that the points compare directly with those from qtPoints().
std::vector<QPointF> pointsOf(const QXYSeries* series) {
    const QList<QPointF> points = series->points();
    return {points.begin(), points.end()};
}

std::vector<QPointF> qtPoints(const std::vector<Chart::Point>& points) {
    std::vector<QPointF> converted;
    for (const Chart::Point& point : points) converted.emplace_back(point.x, point.y);
    return converted;
}

TEST_F(ChartWidgetTest, EveryLineAndBandIsASeriesInItsColourAndTheMarksSitOnTheTimeAxisOncePerTime) {
    const Chart::Content content = sampleLife();
    const auto lines = series<QLineSeries>();
    // An ASSERT, since the loop below indexes content.lines by the same counter.
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(content.lines[i].name);
        EXPECT_EQ(lines[i]->name().toStdString(), content.lines[i].name);
        EXPECT_EQ(pointsOf(lines[i]), qtPoints(content.lines[i].points));
        EXPECT_EQ(lines[i]->pen().color(), mrv::ui::qtColor(content.lines[i].color));
        EXPECT_EQ(lines[i]->pen().style(), content.lines[i].dashed ? Qt::DashLine : Qt::SolidLine);
    }
    const auto bands = series<QAreaSeries>();
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_EQ(bands[0]->name(), "Humor confortável");
    EXPECT_EQ(pointsOf(bands[0]->lowerSeries()), qtPoints(content.bands[0].low));
    EXPECT_EQ(pointsOf(bands[0]->upperSeries()), qtPoints(content.bands[0].high));
    EXPECT_EQ(bands[0]->pen().color(), mrv::ui::qtColor(kGreen));

    // The two events of year 1 are one mark; the value axis starts at 0.
    EXPECT_EQ(pointsOf(marks()), (std::vector<QPointF>{{1, 0}, {2, 0}}));
    EXPECT_EQ(marks()->color(), mrv::ui::qtColor(kMarkColour));
    EXPECT_EQ(widget.chart()->backgroundBrush().color(), mrv::ui::qtColor(kNight));
    EXPECT_EQ(axis(Qt::Horizontal)->titleText(), "Idade (anos)");
    EXPECT_EQ(axis(Qt::Vertical)->titleText(), "Valor");
}

TEST_F(ChartWidgetTest, TheAxesFitTheWholeTimeAndTheHighestValueShown) {
    expectTimeShown(0, 3);
    // Highest 200: steps of 200 / 8 = 25, already round; 200 + 5 % = 210, up to the next step: 225.
    EXPECT_EQ(axis(Qt::Vertical)->min(), 0);
    EXPECT_EQ(axis(Qt::Vertical)->max(), 225);
    // Without the strength the highest is the humour's 50: 6.25 rounds to steps of 10; 52.5 goes up to 60.
    chart.showKey("forca", false);
    // Both lines of the key "humor" are still shown; the second one peaks at 40 and so does not
    // decide the range.
    EXPECT_EQ(axis(Qt::Vertical)->max(), 60);
    // Without the humour either, the band's 45: 5.6 rounds to steps of 10; 47.25 goes up to 50.
    chart.showKey("humor", false);
    EXPECT_EQ(axis(Qt::Vertical)->max(), 50);
}

TEST_F(ChartWidgetTest, AHiddenKeyTakesItsSeriesOutOfThePlotAndTheLegendAndShowingItBringsThemBack) {
    const std::map<std::string, bool> everything = {
        {"Humor", true},  {"Força", true}, {"Humor (Lua)", true}, {"Humor confortável", true},
        {"marcas", true}, {"fases", true},
    };
    const std::map<std::string, bool> named = {
        {"Humor", true}, {"Força", true}, {"Humor (Lua)", true}, {"Humor confortável", true}};
    ASSERT_EQ(drawn(), everything);
    // The marks explain themselves under the pointer, not in the legend.
    ASSERT_EQ(inLegend(), named);

    const struct {
        const char* key;
        std::set<std::string> hidden;
    } cases[] = {
        {"humor", {"Humor", "Humor (Lua)"}}, {"forca", {"Força"}},          {"faixa", {"Humor confortável"}},
        {Chart::kMarksKey, {"marcas"}},      {Chart::kSpansKey, {"fases"}},
    };
    // Each case shows its key again before the next one, so every case starts from the full chart
    // and a key that failed to come back is caught at once.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        chart.showKey(each.key, false);
        std::map<std::string, bool> expected = everything;
        std::map<std::string, bool> expectedLegend = named;
        for (const std::string& name : each.hidden) {
            expected[name] = false;
            // For "marcas" and "fases" this erases nothing, as the legend never named them.
            expectedLegend.erase(name);
        }
        EXPECT_EQ(drawn(), expected);
        EXPECT_EQ(inLegend(), expectedLegend);
        chart.showKey(each.key, true);
        EXPECT_EQ(drawn(), everything);
        EXPECT_EQ(inLegend(), named);
    }
}

TEST_F(ChartWidgetTest, NewContentRedrawsTheSeriesItHasAndMakesThoseItLacks) {
    Chart::Content content = sampleLife();
    content.lines[0].points.push_back({3.5, 25});
    chart.setContent(content);
    // No settle() is needed here: points and axis ranges are read from the Qt objects themselves
    // and do not depend on the layout.
    EXPECT_EQ(pointsOf(series<QLineSeries>()[0]), qtPoints(content.lines[0].points));
    expectTimeShown(0, 3.5);

    // The second creature goes, and a hidden key stays hidden.
    chart.showKey("forca", false);
    content.lines.pop_back();
    chart.setContent(content);
    ASSERT_EQ(series<QLineSeries>().size(), 2u);
    // After the pop, index 1 is "Força", hidden before the new content arrived.
    EXPECT_FALSE(series<QLineSeries>()[1]->isVisible());
    EXPECT_EQ(marks(), series<QScatterSeries>().at(0));
    EXPECT_EQ(pointsOf(marks()).size(), 2u);
}

TEST_F(ChartWidgetTest, EachSpanIsAStretchOfTheAxisWhosePointerReadsItsNameAndGapsAreNamedNothing) {
    chart.setHint("A vida");
    const struct {
        const char* name;
        std::vector<Chart::Span> spans;
        // Where each category of the axis ends, in order. A gap is a category of its own: spans 0
        // to 1 and 2 to 3 give the ends 1, 2 and 3, the middle one being the gap. In the last case
        // the span 1 to 1 has no length and 2 to 3 starts before the previous one ends at 3, so
        // only the ends 1 and 3 remain.
        std::vector<double> ends;
        // What the pointer resting over the plot's top edge reads at a time.
        std::vector<std::pair<double, QString>> read;
    } cases[] = {
        {"one after the other",
         {{0, 1, "Filhote"}, {1, 3, "Adulto"}},
         {1, 3},
         {{0.5, "Filhote"}, {2, "Adulto"}}},
        {"a gap between",
         {{0, 1, "Filhote"}, {2, 3, "Adulto"}},
         {1, 2, 3},
         {{0.5, "Filhote"}, {1.5, "A vida"}, {2.5, "Adulto"}}},
        {"a name twice",
         {{0, 1, "Jovem"}, {1, 2, "Adulto"}, {2, 3, "Jovem"}},
         {1, 2, 3},
         {{0.5, "Jovem"}, {1.5, "Adulto"}, {2.5, "Jovem"}}},
        {"an empty one and an overlapping one left out",
         {{0.5, 1, "Filhote"}, {1, 1, "Nada"}, {1, 3, "Adulto"}, {2, 3, "Sobra"}},
         {1, 3},
         {{0.75, "Filhote"}, {2.5, "Adulto"}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        Chart::Content content = sampleLife();
        content.spans = each.spans;
        chart.setContent(content);
        settle();
        // The axis begins at the first span and not at time 0; the last case starts at 0.5.
        EXPECT_EQ(stages()->startValue(), each.spans.front().from);
        std::vector<double> ends;
        // QCategoryAxis needs distinct labels, so for "a name twice" the ends can be looked up by
        // label only if the two "Jovem" stretches carry different ones, while the pointer still
        // reads the same name over both.
        for (const QString& label : stages()->categoriesLabels()) ends.push_back(stages()->endValue(label));
        EXPECT_EQ(ends, each.ends);
        EXPECT_TRUE(stages()->isVisible());
        for (const auto& [time, name] : each.read) EXPECT_EQ(restOn(overTheTop(time)), name) << time;
    }
    Chart::Content content = sampleLife();
    content.spans.clear();
    chart.setContent(content);
    EXPECT_FALSE(stages()->isVisible());
}

TEST_F(ChartWidgetTest, TheRulesZoomIsKeptByNewContentAndDroppedByShowAll) {
    // Two thirds of the three years around their middle.
    chart.zoomIn();
    expectTimeShown(0.5, 2.5);
    Chart::Content content = sampleLife();
    content.lines[1].points.push_back({3.5, 210});
    chart.setContent(content);
    // The content now reaches 3.5, yet the stretch shown stays as it was; only showAll() below
    // takes in the new end.
    expectTimeShown(0.5, 2.5);
    chart.showAll();
    expectTimeShown(0, 3.5);

    // From the whole 3.5 years a zoom in leaves 3.5 / 1.5, about 2.33, and a zoom out brings 3.5
    // back. The second zoom out has nothing more to show and must stop at the ends.
    chart.zoomIn();
    chart.zoomOut();
    expectTimeShown(0, 3.5);
    chart.zoomOut();
    expectTimeShown(0, 3.5);
}

TEST_F(ChartWidgetTest, TheKeysZoomAndPanWithinTheLife) {
    const struct {
        Qt::Key key;
        double from;
        double to;
    } cases[] = {
        // From 0.5 to 2.5, an eighth of the two years is a quarter.
        {Qt::Key_Left, 0.25, 2.25},
        {Qt::Key_Right, 0.75, 2.75},
        // Two years over 1.5 around their middle.
        {Qt::Key_Plus, 1.5 - 2 / 3.0, 1.5 + 2 / 3.0},
        {Qt::Key_Minus, 0, 3},
        {Qt::Key_Home, 0, 3},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(QKeySequence(each.key).toString().toStdString());
        // Puts every case back to 0.5 to 2.5, whatever the key before it did.
        chart.showAll();
        chart.zoomIn();
        QTest::keyClick(&widget, each.key);
        expectTimeShown(each.from, each.to);
    }
    chart.showAll();
    // With the whole life shown there is no room to pan, so the key changes nothing.
    QTest::keyClick(&widget, Qt::Key_Left);
    expectTimeShown(0, 3);
}

TEST_F(ChartWidgetTest, TheWheelZoomsAroundTheTimeUnderThePointer) {
    const QPoint pointer = at({1, 100});
    // The inverse of at() for the time alone: the pointer's share of the plot's width, applied to
    // the range now shown. It reads range and plot afresh at each call, so it can be used before
    // and after the zoom.
    const auto timeUnder = [&] {
        const auto [from, to] = timeShown();
        const QPointF inChart = widget.chart()->mapFromScene(widget.mapToScene(pointer));
        return from + (inChart.x() - plot().left()) / plot().width() * (to - from);
    };
    // Measured rather than taken as 1, because at() rounded the pointer to a whole pixel.
    const double before = timeUnder();
    // An angle of 120 is one notch of an ordinary wheel, turned away from the user. It shortens
    // the time shown by a factor of 1.25, here from 3 years to 2.4.
    QWheelEvent wheel(pointer, widget.viewport()->mapToGlobal(pointer), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget.viewport(), &wheel);
    EXPECT_NEAR(timeShown().second - timeShown().first, 3 / 1.25, 1e-9);
    EXPECT_NEAR(timeUnder(), before, 1e-9);
}

TEST_F(ChartWidgetTest, DraggingPansTheZoomedTimeAndStopsAtTheEndsOfTheLife) {
    // 2000 pixels is far more than the 640 of the window, so each drag runs into an end. The two
    // years shown keep their length and stop at 1 to 3 or at 0 to 2.
    const struct {
        int pixels;
        double from;
        double to;
    } cases[] = {
        {-2000, 1, 3},
        {2000, 0, 2},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.pixels);
        chart.showAll();
        chart.zoomIn();
        const QPoint start = plot().center().toPoint();
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, start + QPoint(each.pixels, 0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, start + QPoint(each.pixels, 0), Qt::LeftButton, Qt::NoButton);
        expectTimeShown(each.from, each.to);
    }
    // Fifty pixels to the left bring later time in by fifty pixels' worth of the two years shown.
    chart.showAll();
    chart.zoomIn();
    const QPoint start = plot().center().toPoint();
    mouse(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, start - QPoint(50, 0), Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, start - QPoint(50, 0), Qt::LeftButton, Qt::NoButton);
    // With a plot 500 pixels wide, say, the shift would be 50 / 500 * 2 = 0.2 years, giving 0.7 to
    // 2.7. Only half a year is free on the right, so the plot must be wider than 200 pixels for
    // the drag not to reach the end.
    expectTimeShown(0.5 + 50 / plot().width() * 2, 2.5 + 50 / plot().width() * 2);
}

TEST_F(ChartWidgetTest, ThePointerOnAMarkShowsTheWordsOfThatTimeAndTellsTheRulesThroughTheDispatcher) {
    std::vector<int> told;
    // Reads the index from inside the callback, so the chart must already hold the new mark when
    // it calls.
    chart.onPointAtMark = [&] { told.push_back(chart.markPointedAt()); };
    moveTo(at({1, 0}));
    // The index counts marks as drawn, one for each time, and not the entries of content.marks.
    // Mark 0 stands for both events of year 1 and shows their words one under the other, in the
    // order of the content.
    EXPECT_EQ(chart.markPointedAt(), 0);
    EXPECT_EQ(QToolTip::text(), "Venceu uma luta\nEncontrou um sábio");
    // A few pixels off the centre still count as on the mark.
    moveTo(at({2, 0}) + QPoint(3, -2));
    EXPECT_EQ(chart.markPointedAt(), 1);
    EXPECT_EQ(QToolTip::text(), "Fez um feitiço");
    // Over the mark's time, but far from the axis it sits on.
    moveTo(at({2, 150}));
    EXPECT_EQ(chart.markPointedAt(), -1);
    moveTo(at({2, 0}));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget.viewport(), &leave);
    // One call for each change, with -1 both for moving off a mark and for the pointer leaving the
    // widget.
    EXPECT_EQ(told, (std::vector<int>{0, 1, -1, 1, -1}));

    chart.showKey(Chart::kMarksKey, false);
    moveTo(at({1, 0}));
    EXPECT_EQ(chart.markPointedAt(), -1);

    chart.showKey(Chart::kMarksKey, true);
    // An exception must not travel through Qt's event handling. The Failure is expected to end as
    // a dialog with its text, which is what the dispatcher is bound for.
    chart.onPointAtMark = [] { throw mrv::Failure("Sem palavras."); };
    moveTo(at({1, 0}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Sem palavras.");
}

TEST_F(ChartWidgetTest, ThePointerRestingOnAMarkReadsItsWordsAndElsewhereTheHint) {
    chart.setHint("A vida da criatura");
    // The mark's words win over the hint; the hint is read only where neither a mark nor a stage's
    // name applies.
    EXPECT_EQ(restOn(at({2, 0})), "Fez um feitiço");
    EXPECT_EQ(restOn(overTheTop(2)), "Adulto");
    EXPECT_EQ(restOn(at({1.5, 100})), "A vida da criatura");
    // Hidden stages give no name either, so the same point falls back to the hint.
    chart.showKey(Chart::kSpansKey, false);
    EXPECT_EQ(restOn(overTheTop(2)), "A vida da criatura");
}

TEST_F(ChartWidgetTest, SavingWritesWhatTheWidgetShowsAsAPngOfItsSize) {
    chart.zoomIn();
    chart.showKey("forca", false);
    widget.setFocus();
    // Saved at once, before the chart had a turn of the event loop to lay itself out again.
    const std::string path = folder.path("vida.png");
    chart.saveImage(path);
    EXPECT_EQ(chart.imageFailure(), std::nullopt);
    const QImage saved(QString::fromStdString(path), "PNG");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), widget.size());
    // Lays out the zoomed chart and takes the focus away before the comparison picture is grabbed.
    // The image was saved while the widget had been given the focus, so the two match only if the
    // save leaves out any sign of focus and does its own layout first.
    settle();
    widget.clearFocus();
    // QImage's comparison also looks at the pixel format, so the grabbed picture is brought to
    // that of the loaded PNG.
    const QImage shown = widget.grab().toImage().convertToFormat(saved.format());
    EXPECT_EQ(saved, shown);
    EXPECT_EQ(saved.pixelColor(2, 2), mrv::ui::qtColor(kNight));
}

TEST_F(ChartWidgetTest, ASaveThatCannotBeWrittenOrHasNothingToShowWritesNothingAndSaysSo) {
    // The folder "sem pasta" does not exist, and a count of 0 afterwards shows that it was not
    // created for the save either.
    chart.saveImage(folder.path("sem pasta/vida.png"));
    ASSERT_TRUE(chart.imageFailure().has_value());
    EXPECT_FALSE(chart.imageFailure()->empty());
    EXPECT_EQ(folder.entryCount(), 0u);

    window.hide();
    chart.saveImage(folder.path("vida.png"));
    EXPECT_TRUE(chart.imageFailure().has_value());
    EXPECT_EQ(folder.entryCount(), 0u);

    // A request made before the widget was there is not carried out by it.
    Chart later{"grafico"};
    later.saveImage(folder.path("antes.png"));
    ChartWidget other;
    other.resize(320, 200);
    other.show();
    // Binding comes after the request and with the widget already shown, so an image could be made
    // at this moment; the old request must still be left alone.
    ASSERT_TRUE(other.bindControl(later, dispatcher));
    EXPECT_EQ(folder.entryCount(), 0u);
}

TEST(ChartWidgetBinding, TheBinderFindsTheWidgetByTheChartsNameAndNoOtherControlTakesIt) {
    mrv::fakes::FakeDialogs dialogs;
    mrv::VirtualScheduler scheduler;
    mrv::Dispatcher dispatcher{dialogs, scheduler};
    mrv::fakes::FakeWindowHost host;
    mrv::Window window("HistForm", "História", host);
    Chart grafico{window, "grafico"};
    mrv::Label legenda{window, "legenda"};
    grafico.setHint("A vida da criatura");
    QWidget root;
    auto* chartWidget = new ChartWidget(&root);
    chartWidget->setObjectName("grafico");
    (new ChartWidget(&root))->setObjectName("legenda");
    // The result names what stayed unbound. Both widgets are ChartWidgets with matching names, but
    // "legenda" is a Label, so its widget refuses it and only that name comes back.
    EXPECT_EQ(mrv::ui::bindByName(&root, window, dispatcher), std::vector<std::string>{"legenda"});
    // The hint was set before binding, so the widget must take it over on being bound, for screen
    // readers as well as for the tool tip.
    EXPECT_EQ(chartWidget->accessibleName(), "A vida da criatura");
}

}  // namespace
