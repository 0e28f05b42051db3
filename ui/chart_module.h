#pragma once

class QWidget;

namespace mrv::ui {

// The chart of a creature's life brings Qt Charts and Qt's OpenGL libraries with it: it is a library of
// its own (see program_module.h), loaded when a chart is first shown.
inline constexpr const char* kChartModuleFile = "mrvchart.so";
// The one function the library gives: a new chart widget (ui/chart/chart_widget.h), for the caller to own.
inline constexpr const char* kChartModuleEntry = "mrvMakeChartWidget";

// A new chart widget, or, when the library will not load (which is logged once), a label that says the
// chart cannot be shown.
QWidget* makeChartWidget();

}  // namespace mrv::ui
