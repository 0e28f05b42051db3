/*
 * Creates the chart through a function looked up by name at run time, so the caller needs no link
 * to the chart's class; a label takes its place when the lookup gives null.
 */
#include "ui/chart_module.h"

#include "ui/modules/program_module.h"

#include <QLabel>

namespace mrv::ui {

QWidget* makeChartWidget() {
    using MakeChartWidget = QWidget* (*)();
    // The cast is unchecked, so this signature must stay the same as the exported function's.
    const auto make = reinterpret_cast<MakeChartWidget>(
        programModuleEntry(kChartModuleFile, kChartModuleEntry, "the history window shows no chart"));
    if (make) return make();
    auto* missing = new QLabel(QStringLiteral("O gráfico não pôde ser aberto: falta um arquivo do jogo (%1).")
                                   .arg(QString::fromLatin1(kChartModuleFile)));
    missing->setAlignment(Qt::AlignCenter);
    missing->setWordWrap(true);
    return missing;
}

}  // namespace mrv::ui
