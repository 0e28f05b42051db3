/*
 * Builds the school window and returns its root, without connecting signals. The left side holds
 * the phrase list and the sequence editor in one and the same cell, so the editor covers the list
 * while it is visible and uncovers it when hidden. The right side has the lessons above the
 * password change. The editor's letter buttons are taken from SchoolWindow's table, so they follow
 * its rules, while the other controls get their fixed names here.
 */
#include "game/activities/view/school_view.h"

#include "game/activities/school_window.h"
#include "ui/view_parts.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

constexpr int kMargin = 10;
constexpr int kListSideWidth = 380;
constexpr int kTriggerWidth = 110;

// The rules give the panel its caption, which the group box shows as its title.

QLineEdit* narrowEdit(const char* name, const QString& widest) {
    // Caps the width at that of the widest text expected, measured in the field's own font, plus
    // 16 pixels for the frame. The text is a measure only and is not shown.
    auto* field = widgetFor<QLineEdit>(name);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(widest) + 16);
    return field;
}

QWidget* phraseList() {
    // The list has the panel's only vertical stretch, so it takes the spare height while the new
    // phrase and the buttons stay beneath it.
    auto* panel = widgetFor<QGroupBox>("Panel1");
    auto* layout = new QVBoxLayout(panel);
    auto* phrases = named(new QListWidget, QStringLiteral("lista"));
    phrases->setAccessibleName(QStringLiteral("Lista de Falas"));
    layout->addWidget(phrases, 1);
    layout->addWidget(widgetFor<QLineEdit>("novo"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(widgetFor<QPushButton>("add"));
    buttons->addWidget(widgetFor<QPushButton>("remove"));
    buttons->addStretch();
    buttons->addWidget(widgetFor<QPushButton>("ok"));
    layout->addLayout(buttons);
    return panel;
}

QLayout* letterGrid() {
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // Faces, gaze, then speech and the end: a column each, the way the player looks for them.
    int column = 0;
    int row = 0;
    for (const SchoolWindow::Letter& letter : SchoolWindow::kLetters) {
        // The letters e and j each open a new column and start again at row 0. In alphabetical
        // order, a to d fill rows 0 to 3 of column 0 and e lands at column 1, row 0. The breaks
        // depend on the order of kLetters, so reordering that table moves buttons between columns.
        if (letter.letter == 'e' || letter.letter == 'j') {
            ++column;
            row = 0;
        }
        // The row is read and then raised, so the next letter goes below this one unless it opens
        // a column.
        grid->addWidget(widgetFor<QPushButton>(letter.button), row++, column);
    }
    return grid;
}

QWidget* sequenceEditor() {
    auto* panel = named(new QFrame, QStringLiteral("painel"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    // It lies over the phrase list, which must not show through it.
    panel->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(heading(QStringLiteral("Edição de Seqüência de Movimentos:")));
    auto* sequence = widgetFor<QLineEdit>("seq");
    sequence->setAccessibleName(QStringLiteral("Seqüência de Movimentos"));
    layout->addWidget(sequence);
    layout->addLayout(letterGrid());
    layout->addWidget(separator());

    auto* settings = new QGridLayout;
    settings->addWidget(new QLabel(QStringLiteral("Velocidade:")), 0, 0);
    settings->addWidget(named(new QScrollBar(Qt::Horizontal), QStringLiteral("bar")), 0, 1);
    settings->addWidget(new QLabel(QStringLiteral("Número de itens:")), 1, 0);
    // Aligned left, since otherwise the stretching column would decide where the narrow field
    // stands within its wide cell.
    settings->addWidget(narrowEdit("num", QStringLiteral("0000")), 1, 1, Qt::AlignLeft);
    settings->setColumnStretch(1, 1);
    layout->addLayout(settings);
    layout->addStretch();

    // Level with the phrase list's buttons, which it hides.
    auto* store = new QHBoxLayout;
    store->addWidget(new QLabel(QStringLiteral("Guardar em:")));
    store->addStretch();
    // The order of the list is the order on screen, and here Button22 comes before Button21.
    for (const char* name : {"Button20", "Button22", "Button21"})
        store->addWidget(widgetFor<QPushButton>(name));
    layout->addLayout(store);
    return panel;
}

QLabel* rowNumber(int number) {
    auto* label = new QLabel(QString::number(number));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* columnHeading(const QString& text) {
    auto* label = new QLabel(text);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    return label;
}

QWidget* lessons() {
    auto* panel = named(new QFrame, QStringLiteral("Panel2"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    auto* layout = new QVBoxLayout(panel);

    layout->addWidget(heading(QStringLiteral("Frases:")));
    auto* phrases = new QGridLayout;
    // The number shown counts from 1 but the grid rows from 0, hence number - 1: phrase a1 shows 1
    // and sits in row 0.
    int number = 1;
    for (const char* name : {"a1", "a2", "a3"}) {
        phrases->addWidget(rowNumber(number), number - 1, 0);
        phrases->addWidget(widgetFor<QLineEdit>(name), number - 1, 1);
        ++number;
    }
    phrases->setColumnStretch(1, 1);
    layout->addLayout(phrases);
    layout->addSpacing(6);

    layout->addWidget(heading(QStringLiteral("Esquemas de Movimentos:")));
    auto* schemes = new QGridLayout;
    schemes->addWidget(columnHeading(QStringLiteral("Palavra")), 0, 1);
    schemes->addWidget(columnHeading(QStringLiteral("Seqüência")), 0, 2);
    // One line per scheme: the names of the edit for the word, of the edit for the sequence it
    // sets off, and of the button beside them.
    const struct {
        const char* trigger;
        const char* sequence;
        const char* change;
    } rows[] = {{"d1", "e1", "Button2"}, {"d2", "e2", "Button3"}, {"d3", "e3", "Button4"}};
    // Row 0 holds the column headings, so here the number shown and the grid row are the same and
    // need no offset.
    int row = 1;
    for (const auto& scheme : rows) {
        schemes->addWidget(rowNumber(row), row, 0);
        auto* trigger = widgetFor<QLineEdit>(scheme.trigger);
        trigger->setFixedWidth(kTriggerWidth);
        schemes->addWidget(trigger, row, 1);
        auto* sequence = widgetFor<QLineEdit>(scheme.sequence);
        // The heading stands above the whole column, so each edit gets its own numbered accessible
        // name, such as "Seqüência 2" for e2.
        sequence->setAccessibleName(QStringLiteral("Seqüência %1").arg(row));
        schemes->addWidget(sequence, row, 2);
        schemes->addWidget(widgetFor<QPushButton>(scheme.change), row, 3);
        ++row;
    }
    schemes->setColumnStretch(2, 1);
    layout->addLayout(schemes);
    layout->addStretch();
    return panel;
}

QWidget* passwordChange() {
    auto* panel = widgetFor<QGroupBox>("panel3");
    auto* layout = new QVBoxLayout(panel);
    // Given a text instead of a label, the form makes the label itself and sets the edit as its
    // buddy, so no accessible name is needed here.
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Senha Antiga:"), widgetFor<QLineEdit>("sa"));
    fields->addRow(QStringLiteral("Nova Senha:"), widgetFor<QLineEdit>("ns"));
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(widgetFor<QPushButton>("Button1"));
    layout->addLayout(buttons);
    return panel;
}

}  // namespace

std::unique_ptr<QWidget> makeSchoolView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(view.get());
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kMargin);

    // The editor shares the list's cell and, made later, lies over it.
    auto* listSide = new QWidget;
    // The left side keeps its width and the right side takes the rest: at the starting width of
    // 800, less 380 and three gaps of 10, the right side gets 390.
    listSide->setFixedWidth(kListSideWidth);
    auto* stack = new QGridLayout(listSide);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(phraseList(), 0, 0);
    stack->addWidget(sequenceEditor(), 0, 0);
    layout->addWidget(listSide);

    auto* right = new QVBoxLayout;
    right->setSpacing(kMargin);
    // The lessons take the spare height, which leaves the password box at its natural height at
    // the bottom.
    right->addWidget(lessons(), 1);
    right->addWidget(passwordChange());
    layout->addLayout(right, 1);

    view->resize(800, 430);
    return view;
}

}  // namespace mrv::ui
