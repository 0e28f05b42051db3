#include "game/activities/view/elements_view.h"

#include "ui/view_parts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

constexpr int kWheelSide = 260;

struct ElementRow {
    const char* caption;
    const char* count;
    const char* button;
};

// Each element beside the one opposed to it.
constexpr ElementRow kPairs[4][2] = {
    {{"Aura", "aura", "aubut"}, {"Trevas", "trevas", "trbut"}},
    {{"Planta", "planta", "plbut"}, {"Lua", "lua", "lubut"}},
    {{"Terra", "terra", "tebut"}, {"Ar", "ar", "arbut"}},
    {{"Água", "agua", "agbut"}, {"Fogo", "fogo", "fobut"}},
};

void addElement(QGridLayout* grid, int row, int column, const ElementRow& element) {
    auto* count = widgetFor<QLineEdit>(element.count);
    count->setFixedWidth(48);
    count->setAlignment(Qt::AlignRight);
    auto* caption = new QLabel(QString::fromUtf8(element.caption));
    caption->setBuddy(count);
    auto* plus = widgetFor<QPushButton>(element.button);
    plus->setFixedWidth(32);
    grid->addWidget(caption, row, column);
    grid->addWidget(count, row, column + 1);
    grid->addWidget(plus, row, column + 2);
}

}  // namespace

std::unique_ptr<QWidget> makeElementsView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(view.get());
    auto* wheel = widgetFor<QLabel>("elepic");
    wheel->setFixedSize(kWheelSide, kWheelSide);
    layout->addWidget(wheel);

    auto* column = new QVBoxLayout;
    column->addStretch();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    grid->setColumnMinimumWidth(3, 16);
    for (int row = 0; row < 4; ++row) {
        addElement(grid, row, 0, kPairs[row][0]);
        addElement(grid, row, 4, kPairs[row][1]);
    }
    column->addLayout(grid);
    auto* highest = widgetFor<QLineEdit>("max");
    highest->setAccessibleName(QStringLiteral("Maior pontuação"));
    column->addWidget(highest);
    column->addStretch();
    layout->addLayout(column);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return view;
}

}  // namespace mrv::ui
