/*
 * Builds the world window: a map under a bar of tabs at the left and, at the right, two pages in
 * the same place. One page shows the ruler's data in labels, the other has the fields that define
 * a world. The definition page is opaque and stacked on top, so hiding it uncovers the ruler's
 * page. The named labels and fields are left empty here; only the headings beside them have text.
 */
#include "game/world/view/world_window_view.h"

#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// The size of the shipped map; the ruler's picture is stretched to it.
constexpr int kMapWidth = 320;
constexpr int kMapHeight = 240;

QWidget* mapColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // No gap, so the tabs sit right on the map's frame.
    layout->setSpacing(0);
    auto* tabs = named(new QTabBar, "tabchange");
    // Tabs keep the width of their text instead of stretching over the whole column.
    tabs->setExpanding(false);
    tabs->setDrawBase(false);
    layout->addWidget(tabs);
    auto* map = named(new QLabel, "mapa");
    // The label has this size before any picture is set, so the column does not shift between
    // maps.
    map->setFixedSize(kMapWidth, kMapHeight);
    layout->addWidget(framed(map));
    layout->addStretch();
    return column;
}

QWidget* rulerSide() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* name = elided(named(new QLabel, "nomecap"));
    QFont large = name->font();
    large.setBold(true);
    // The size is doubled from the label's own font, so the heading follows the default one.
    large.setPointSizeF(large.pointSizeF() * 2);
    name->setFont(large);
    layout->addWidget(name);

    auto* gods = new QFormLayout;
    gods->addRow(heading(QStringLiteral("Deus:")), named(new QLabel, "Deuscap"));
    gods->addRow(heading(QStringLiteral("Deusa:")), named(new QLabel, "Deusacap"));
    layout->addLayout(gods);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto* ruler = new QFormLayout;
    ruler->addRow(heading(QStringLiteral("Nome do Rei/Rainha:")), elided(named(new QLabel, "Rei")));
    ruler->addRow(heading(QStringLiteral("Data de Eleição:")), named(new QLabel, "data"));
    ruler->addRow(heading(QStringLiteral("Elemento-Lua-Estação:")), named(new QLabel, "ele"));
    ruler->addRow(heading(QStringLiteral("Raça:")), named(new QLabel, "raca"));
    ruler->addRow(heading(QStringLiteral("Representatividade:")), named(new QLabel, "repre"));
    layout->addLayout(ruler);
    // The spare height goes here, which keeps the buttons at the bottom.
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named(new QPushButton, "Button2"));
    buttons->addWidget(named(new QPushButton, "Button1"));
    layout->addLayout(buttons);
    return side;
}

QWidget* definitionPanel() {
    auto* panel = named(new QFrame, "infopanel");
    panel->setFrameShape(QFrame::StyledPanel);
    // It lies over the ruler's side, which must not show through it.
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nome do Mundo:"), named(new QLineEdit, "nome"));
    auto* code = named(new QLineEdit, "code");
    // Four capital W's and 12 pixels more set the widest the field may get, a little over the
    // three characters asked for. This bounds the look only, not how much can be typed.
    code->setMaximumWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
    fields->addRow(QStringLiteral("Código Único (3 digitos):"), code);
    fields->addRow(QStringLiteral("Nome da Deusa:"), named(new QLineEdit, "deusa"));
    fields->addRow(QStringLiteral("Nome do Deus:"), named(new QLineEdit, "deus"));
    fields->addRow(QStringLiteral("Elemento Inicial:"), named(new QComboBox, "elsel"));
    fields->addRow(QStringLiteral("Deus da Inteligência:"), named(new QLineEdit, "dint"));
    fields->addRow(QStringLiteral("Deus do Poder:"), named(new QLineEdit, "dpod"));
    fields->addRow(QStringLiteral("Deus da Força:"), named(new QLineEdit, "dfor"));
    layout->addLayout(fields);
    layout->addStretch();
    auto* ok = new QHBoxLayout;
    ok->addStretch();
    ok->addWidget(named(new QPushButton, "okbut"));
    layout->addLayout(ok);
    return panel;
}

}  // namespace

std::unique_ptr<QWidget> makeWorldWindowView() {
    auto view = std::make_unique<QWidget>();
    auto* outer = new QVBoxLayout(view.get());
    // mainpanel must reach the view's edges, so the outer layout has no margin; the inner one
    // keeps 12 pixels instead.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* main = named(new QFrame, "mainpanel");
    outer->addWidget(main);

    auto* layout = new QHBoxLayout(main);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(mapColumn());
    auto* right = new QGridLayout;
    right->addWidget(rulerSide(), 0, 0);
    // Both pages go into cell (0, 0) and so overlap. The one added last is stacked above, so these
    // two calls must keep their order.
    right->addWidget(definitionPanel(), 0, 0);
    layout->addLayout(right, 1);

    view->resize(760, 320);
    return view;
}

}  // namespace mrv::ui
