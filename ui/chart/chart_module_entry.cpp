/*
 * Gives the chart library one unmangled entry point that can be looked up by name.
 */
#include "ui/chart/chart_widget.h"
#include "ui/chart_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT QWidget* mrvMakeChartWidget() {
    return new mrv::ui::ChartWidget;
}
