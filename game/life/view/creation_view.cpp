/*
 * Builds the creation window in two columns and returns its root widget. The left column shows the
 * race's picture and facts; the right one stacks the point bars, the sky, the name fields and the
 * save button. pointBars and sky return layouts without a parent widget, and their contents are
 * adopted when choicesColumn adds them to its own layout. Values, ranges and signals are left to
 * whoever uses the named widgets.
 */
#include "game/life/view/creation_view.h"

#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

constexpr int kRacePictureSize = 201;
constexpr int kBarWidth = 160;

// The column's own margins are zero because the window's layout already keeps 12 pixels around
// both columns.
QWidget* raceColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* picture = named(new QLabel, "expic");
    picture->setFixedSize(kRacePictureSize, kRacePictureSize);
    layout->addWidget(framed(picture), 0, Qt::AlignHCenter);
    layout->addWidget(named(new QPushButton, "Button1"));

    auto* race = new QFormLayout;
    race->addRow(heading(QStringLiteral("Sexo:")), named(new QLabel, "sexocap"));
    race->addRow(heading(QStringLiteral("Tempo de Vida Aproximado:")), named(new QLabel, "vidacap"));
    // This value goes through elided, unlike the two above it, so that a long name need not widen
    // the column.
    race->addRow(heading(QStringLiteral("Líder Atual:")), elided(named(new QLabel, "lidecap")));
    layout->addLayout(race);
    layout->addStretch();
    return column;
}

// The grid has one row per attribute with caption, value and bar in columns 0 to 2, then a last
// row for the points left and the budget.
QLayout* pointBars() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    const struct {
        const char* caption;
        const char* value;
        const char* bar;
    } rows[] = {{"Força:", "fin", "fbar"}, {"Inteligência:", "iin", "ibar"}, {"Poder:", "pin", "pbar"}};
    int row = 0;
    for (const auto& attribute : rows) {
        grid->addWidget(heading(QString::fromUtf8(attribute.caption)), row, 0);
        auto* value = named(new QLabel, attribute.value);
        // Room for two digits is reserved from the label's own font, so a value going from 9 to 10
        // does not push the bar sideways.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 1);
        auto* bar = named(new QScrollBar(Qt::Horizontal), attribute.bar);
        bar->setMinimumWidth(kBarWidth);
        grid->addWidget(bar, row, 2);
        ++row;
    }
    // After the three attributes row is 3, and the caption spans columns 0 and 1 so that the
    // points field lines up under the bars.
    grid->addWidget(heading(QStringLiteral("Pontos Restantes")), row, 0, 1, 2);
    auto* left = named(new QLineEdit, "pontos");
    // The width is measured for a minus sign and three digits, with 16 pixels more for the field's
    // frame and margins.
    left->setMaximumWidth(left->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 16);
    left->setAlignment(Qt::AlignCenter);
    grid->addWidget(left, row, 2, Qt::AlignLeft);
    // The budget is the rules' own; it is never shown.
    auto* budget = named(new QLineEdit, "total");
    // No caption stands beside this field, so the accessible name is what identifies it.
    budget->setAccessibleName(QStringLiteral("Total de pontos"));
    grid->addWidget(budget, row, 3);
    // The bars' column takes the spare width; captions and numbers stay as narrow as their
    // contents.
    grid->setColumnStretch(2, 1);
    return grid;
}

// Captions fill row 0 and values row 1, one column for each part: "elem" is in column 0, "lua" in
// 1 and "sazon" in 2.
QLayout* sky() {
    auto* grid = new QGridLayout;
    const struct {
        const char* caption;
        const char* value;
    } columns[] = {{"Elemento", "elem"}, {"Fase da Lua", "lua"}, {"Estação", "sazon"}};
    int column = 0;
    for (const auto& part : columns) {
        auto* caption = heading(QString::fromUtf8(part.caption));
        caption->setAlignment(Qt::AlignCenter);
        grid->addWidget(caption, 0, column);
        auto* value = named(new QLabel, part.value);
        value->setAlignment(Qt::AlignCenter);
        grid->addWidget(value, 1, column);
        ++column;
    }
    return grid;
}

QWidget* choicesColumn() {
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // Adding the layout here is what gives the bars and labels made in pointBars their parent
    // widget.
    layout->addLayout(pointBars());
    layout->addWidget(separator());
    layout->addLayout(sky());
    layout->addWidget(separator());

    auto* names = new QFormLayout;
    names->addRow(heading(QStringLiteral("Nome:")), named(new QLineEdit, "nome"));
    names->addRow(heading(QStringLiteral("Seu Nome:")), named(new QLineEdit, "dono"));
    names->addRow(heading(QStringLiteral("Senha:")), named(new QLineEdit, "senha"));
    layout->addLayout(names);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named(new QPushButton, "salvar"));
    layout->addLayout(buttons);
    return column;
}

}  // namespace

std::unique_ptr<QWidget> makeCreationView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(view.get());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(20);
    layout->addWidget(raceColumn());
    // The stretch factor sends extra window width to the choices, while the race column keeps its
    // size.
    layout->addWidget(choicesColumn(), 1);
    view->resize(620, 360);
    return view;
}

}  // namespace mrv::ui
