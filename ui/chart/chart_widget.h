#pragma once

#include "kit/chart.h"
#include "ui/binder.h"

#include <QChartView>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace mrv::ui {

class Binding;

// Shows a chart control: its lines and bands over time, its marks on the time axis and its spans as
// named, shaded stretches, in the chart's own colours; what the player hid leaves the plot and the legend.
// The player zooms and pans the time with the wheel, a drag, + and -, the arrows and Home; that zoom
// outlives new content until the player or the rules show all again. The values always fit what is shown.
// A request to save the picture is carried out before the control's change returns.
class ChartWidget : public QChartView, public BindsItself {
    Q_OBJECT

  public:
    explicit ChartWidget(QWidget* parent = nullptr);

    bool bindControl(Control& control, Dispatcher& dispatcher) override;

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

  private:
    struct Range {
        double low = 0;
        double high = 1;

        double span() const { return high - low; }
    };
    // The marks at one time, which the pointer takes as one.
    struct MarkGroup {
        double x = 0;
        int first = 0;
        QString words;
    };

    void copyState(Binding& self);
    void showContent(const Chart::Content& content);
    void makeSeries(const Chart::Content& content);
    void fillSeries(const Chart::Content& content);
    void showSpans(const std::vector<Chart::Span>& spans);
    void paint(const Chart::Content& content);
    void groupMarks(const Chart::Content& content);
    void showKeys(bool force);
    void fitValues();
    void showTime();
    void carryOut(const Chart::Request& request);
    void saveImage(const std::string& path);

    Range timeShown() const { return zoomed.value_or(whole); }
    void zoomBy(double factor, double around);
    void zoomBy(double factor);
    void panBy(double shift);
    void showAll();
    // The time under a point of the viewport, or nothing outside the plot's width.
    std::optional<double> timeAt(const QPointF& point) const;
    int markGroupAt(const QPointF& point) const;
    QString spanNameAt(const QPointF& point) const;
    void nameSpans(QPainter& painter) const;
    void pointAt(int group);

    Chart* control = nullptr;
    Binding* binding = nullptr;
    std::optional<Chart::Content> shown;
    std::vector<bool> keysShown;
    int requestDone = 0;

    QValueAxis* timeAxis;
    QValueAxis* valueAxis;
    QCategoryAxis* stagesAxis;
    std::vector<QLineSeries*> lines;
    std::vector<QAreaSeries*> bands;
    QScatterSeries* marks = nullptr;
    // The spans the axis shows: those of some length, none overlapping the one before.
    std::vector<Chart::Span> stages;
    std::vector<MarkGroup> markGroups;
    int pointedGroup = -1;

    // The whole time of the content, and the part of it the player narrowed the view to.
    Range whole;
    std::optional<Range> zoomed;
    std::optional<QPointF> dragStart;
    Range dragRange;
    // The picture saved is the chart alone, without the keyboard's focus.
    bool saving = false;
};

}  // namespace mrv::ui
