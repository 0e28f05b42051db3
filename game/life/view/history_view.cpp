/*
 * Builds the history window: the chart and the panel of check boxes share the upper row, with the
 * pointed event, the event list and the buttons below. Each control is made under a fixed name,
 * and nothing here fills the chart or reacts to a click. The upper row holds the vertical stretch
 * and the list's height is fixed, so enlarging the window enlarges the chart.
 */
#include "game/life/view/history_view.h"

#include "ui/chart_module.h"
#include "ui/view_parts.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace mrv::ui {
namespace {

constexpr int kChartWidth = 780;
constexpr int kChartHeight = 440;
constexpr int kPanelWidth = 200;
constexpr int kEventRows = 5;

QWidget* valuesPanel() {
    auto* panel = widgetFor<QFrame>("painel");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(heading(QStringLiteral("Mostrar")));
    for (const char* name : {"vHumor", "vConf", "vDonoconf", "vPoder", "vPodermax", "vForca", "vInteli",
                             "vIfor", "vIint", "vIpod"}) {
        layout->addWidget(widgetFor<QCheckBox>(name));
    }
    layout->addWidget(separator());
    for (const char* name : {"vFaixa", "vEventos", "vFases"}) layout->addWidget(widgetFor<QCheckBox>(name));
    layout->addStretch();
    // Empty until a second creature is laid over, and then as long as its name.
    auto* comparing = widgetFor<QLabel>("comparando");
    // The panel's width is fixed below, so a long name has to grow downwards.
    comparing->setWordWrap(true);
    layout->addWidget(comparing);
    // The size hint counts just the children already in the layout, so this comes after the last
    // one. 200 pixels is the least; a hint of 230 would give 230.
    panel->setFixedWidth(std::max(kPanelWidth, panel->sizeHint().width()));
    return panel;
}

QListWidget* eventList() {
    auto* list = widgetFor<QListWidget>("eventos");
    list->setAccessibleName(QStringLiteral("Acontecimentos"));
    const int rows = QFontMetrics(list->font()).lineSpacing() * kEventRows;
    // Height is the rows plus both frame edges and 4 pixels of slack: at 16 pixels a line and a 1
    // pixel frame, 80 + 2 + 4 = 86. Further events scroll.
    list->setFixedHeight(rows + 2 * list->frameWidth() + 4);
    return list;
}

// The two stretches share the spare width, which sets the zoom buttons left, the comparison
// buttons in the middle and "salvar" right.
QHBoxLayout* buttonRow() {
    auto* row = new QHBoxLayout;
    for (const char* name : {"aproximar", "afastar", "tudo"}) row->addWidget(widgetFor<QPushButton>(name));
    row->addStretch();
    for (const char* name : {"comparar", "semComparacao"}) row->addWidget(widgetFor<QPushButton>(name));
    row->addStretch();
    row->addWidget(widgetFor<QPushButton>("salvar"));
    return row;
}

}  // namespace

std::unique_ptr<QWidget> makeHistoryView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());

    auto* top = new QHBoxLayout;
    QWidget* chart = named(makeChartWidget(), QStringLiteral("grafico"));
    chart->setAccessibleName(QStringLiteral("Gráfico da vida"));
    chart->setMinimumSize(kChartWidth, kChartHeight);
    top->addWidget(chart, 1);
    top->addWidget(valuesPanel());
    layout->addLayout(top, 1);

    auto* pointed = widgetFor<QLabel>("evento");
    pointed->setWordWrap(true);
    layout->addWidget(pointed);
    layout->addWidget(eventList());
    layout->addLayout(buttonRow());
    return view;
}

}  // namespace mrv::ui
