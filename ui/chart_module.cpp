#include "ui/chart_module.h"

#include "kit/log.h"
#include "ui/modules/program_module.h"

#include <QLabel>

#include <atomic>

namespace mrv::ui {

QWidget* makeChartWidget() {
    using MakeChartWidget = QWidget* (*)();
    const auto make = reinterpret_cast<MakeChartWidget>(
        programModuleEntry(kChartModuleFile, kChartModuleEntry, [](const QString& why) {
            static std::atomic<bool> reported = false;
            if (!reported.exchange(true)) logLine("the chart did not load (" + why.toStdString() + ")");
        }));
    if (make) return make();
    auto* missing = new QLabel(QStringLiteral("O gráfico não pôde ser aberto: falta um arquivo do jogo (%1).")
                                   .arg(QString::fromLatin1(kChartModuleFile)));
    missing->setAlignment(Qt::AlignCenter);
    missing->setWordWrap(true);
    return missing;
}

}  // namespace mrv::ui
