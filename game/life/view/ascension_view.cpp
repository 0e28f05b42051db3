/*
 * Builds the ascension window as a tree of Qt widgets and hands its root to the caller. Three
 * builders supply the parts: the picture column goes on the left, and the scrolling phrase groups
 * sit above the grid of picture roles on the right. Phrase and role fields are named after the
 * line they stand for, and the buttons and picture carry object names too. No signal is connected
 * and no field is filled here. The unique_ptr holds just the root; the other widgets belong to
 * their Qt parents once the layouts are in place.
 */
#include "game/life/view/ascension_view.h"

#include "game/main/main_window.h"
#include "ui/border_frame.h"
#include "ui/view_parts.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mrv::ui {
namespace {

// The line number ends up in the field's object name through lineField, so changing it here
// renames the widget.
struct PhraseRow {
    int line;
    const char* caption;
};

// A vector lets the groups differ in length: "Despedidas" has four rows, "Idade e Nascimento" two.
struct PhraseGroup {
    const char* title;
    std::vector<PhraseRow> rows;
};

// The phrase lines in the groups the creature speaks them from; three levels where its confidence (or its
// relationship with its owner) chooses among them.
const PhraseGroup kGroups[] = {
    {"Comprimentos", {{37, "Confiança baixa:"}, {38, "Confiança média:"}, {39, "Confiança alta:"}}},
    {"Despedidas",
     {{40, "Confiança baixa:"}, {41, "Confiança média:"}, {42, "Confiança alta:"}, {43, "Ao ir embora:"}}},
    {"Estados", {{44, "Confiança baixa:"}, {45, "Confiança média:"}, {46, "Confiança alta:"}}},
    {"Opiniões", {{48, "Relação distante:"}, {49, "Relação boa:"}, {50, "Relação ótima:"}}},
    {"Idade e Nascimento", {{51, "Idade:"}, {52, "Nascimento:"}}},
    {"Raça", {{85, "Confiança baixa:"}, {86, "Confiança média:"}, {87, "Confiança alta:"}}},
    {"Expressões", {{83, "Feliz:"}, {84, "Triste:"}}},
};

QLineEdit* lineField(int line) {
    return named(new QLineEdit, QStringLiteral("L%1").arg(line));
}

QWidget* pictureColumn() {
    auto* book = named(new QGroupBox, "book");
    auto* layout = new QVBoxLayout(book);
    auto* picture = named(new QLabel, "ampic");
    picture->setFixedSize(MainWindow::kPictureSize, MainWindow::kPictureSize);
    layout->addWidget(framed(picture), 0, Qt::AlignHCenter);
    // Only measures the picture the player chooses.
    layout->addWidget(named(new QLabel, "teste"));
    auto* note = new QLabel(QStringLiteral("*Coloque um espaço ao final de cada frase!"));
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    return book;
}

QWidget* phraseGroups() {
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    for (const PhraseGroup& group : kGroups) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title));
        auto* rows = new QFormLayout(box);
        for (const PhraseRow& row : group.rows) {
            auto* field = lineField(row.line);
            auto* caption = new QLabel(QString::fromUtf8(row.caption));
            // A form row given a ready-made label does not tie it to its field, as a row given a
            // string would, so the buddy is set by hand.
            caption->setBuddy(field);
            rows->addRow(caption, field);
        }
        layout->addWidget(box);
    }
    auto* scroll = new QScrollArea;
    // The scroll area takes ownership of the content. The content's layout is already installed
    // and filled by now, which QScrollArea needs in order to size and show it.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget turns the content's background fill on, so this has to come after
    // that call to leave the window's own background visible.
    content->setAutoFillBackground(false);
    return scroll;
}

QWidget* pictureRoles() {
    auto* box = new QGroupBox(QStringLiteral("Imagens"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(named(new QPushButton, "Button1"), 0, 0, 1, 3, Qt::AlignLeft);
    const struct {
        int line;
        const char* caption;
        const char* button;
    } roles[] = {{88, "Normal:", "Button5"},
                 {89, "Piscando:", "Button2"},
                 {90, "Feliz:", "Button3"},
                 {91, "Triste:", "Button4"}};
    // Row 0 belongs to "Button1", so the roles fill rows 1 to 4: "L88" lands in row 1 and "L91" in
    // row 4.
    int row = 1;
    for (const auto& role : roles) {
        auto* field = lineField(role.line);
        auto* caption = new QLabel(QString::fromUtf8(role.caption));
        caption->setBuddy(field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(named(new QPushButton, role.button), row, 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    return box;
}

}  // namespace

std::unique_ptr<QWidget> makeAscensionView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(view.get());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(16);
    layout->addWidget(pictureColumn());

    auto* right = new QVBoxLayout;
    // The stretch gives the spare height to the phrases; the roles and the confirm row keep their
    // natural height.
    right->addWidget(phraseGroups(), 1);
    right->addWidget(pictureRoles());
    auto* confirm = new QHBoxLayout;
    confirm->addStretch();
    confirm->addWidget(named(new QPushButton, "Button6"));
    right->addLayout(confirm);
    layout->addLayout(right, 1);
    view->resize(760, 560);
    return view;
}

}  // namespace mrv::ui
