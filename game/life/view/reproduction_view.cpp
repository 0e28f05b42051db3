/*
 * Builds the reproduction window from three bands: the couple with the conception button between
 * them, the two partner boxes side by side, and the child's panel. Small helpers create the
 * repeated parts: card lays out one creature, value and field make its labels and edits, and group
 * makes a filled box. Widgets are made by name through widgetFor and find their Qt parent when
 * their layout is installed. The window's height follows the layout's minimum, so it depends on
 * which parts are showing.
 */
#include "game/life/view/reproduction_view.h"

#include "ui/view_parts.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

constexpr int kPictureSide = 160;
constexpr int kConceptionButtonSide = 76;

// Object names of one creature's four widgets. couple fills it by position, so the order of the
// members matters.
struct Card {
    const char* picture;
    const char* name;
    const char* race;
    const char* age;
};

// The minimum width keeps both cards' facts aligned while the labels are still empty.
QLabel* value(const char* name) {
    auto* label = widgetFor<QLabel>(name);
    label->setMinimumWidth(120);
    return label;
}

// One creature of the pair: its picture, with the buttons that size it, over its name, race and age.
QWidget* card(const Card& names, QWidget* besidePicture = nullptr) {
    auto* card = new QWidget;
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(0, 0, 0, 0);
    auto* picture = widgetFor<QLabel>(names.picture);
    picture->setFixedSize(kPictureSide, kPictureSide);
    // A picture larger than the 160 pixel square, shown at its natural size, keeps its top left
    // corner in view and is cut at the right and bottom.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFrameShape(QFrame::StyledPanel);
    picture->setFrameShadow(QFrame::Sunken);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addStretch();
    pictureRow->addWidget(picture);
    // The first creature passes no buttons, and an empty widget takes their place, so the row has
    // the same number of items in both cards.
    pictureRow->addWidget(besidePicture ? besidePicture : new QWidget, 0, Qt::AlignTop);
    // Leaves 4 pixels around the 32 pixel zoom buttons.
    if (besidePicture) besidePicture->setFixedWidth(36);
    pictureRow->addStretch();
    column->addLayout(pictureRow);
    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("Nome:"), value(names.name));
    facts->addRow(QStringLiteral("Raça:"), value(names.race));
    facts->addRow(QStringLiteral("Idade:"), value(names.age));
    // The stretches on both sides centre the form under the picture instead of letting it spread
    // over the card.
    auto* factsRow = new QHBoxLayout;
    factsRow->addStretch();
    factsRow->addLayout(facts);
    factsRow->addStretch();
    column->addLayout(factsRow);
    column->addStretch();
    return card;
}

// Natural size and stretched, for the partner's picture.
QWidget* zoomButtons() {
    auto* buttons = new QWidget;
    auto* row = new QVBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    // std::pair deduces two const char pointers from each entry, so the list has a single element
    // type although the texts differ in length.
    for (const auto& [name, description] :
         {std::pair{"Button8", "Tamanho natural"}, std::pair{"Button7", "Ajustar ao quadro"}}) {
        auto* button = widgetFor<QPushButton>(name);
        button->setFixedWidth(32);
        button->setToolTip(QString::fromUtf8(description));
        row->addWidget(button);
    }
    return buttons;
}

QWidget* couple() {
    auto* couple = new QWidget;
    auto* row = new QHBoxLayout(couple);
    // The first card's buttons are left out; the second receives the zoom buttons, so they act as
    // part of the partner's side.
    row->addWidget(card({"pic1", "nome1", "raca1", "idade1"}));
    auto* conceive = widgetFor<QToolButton>("button6");
    conceive->setFixedSize(kConceptionButtonSide, kConceptionButtonSide);
    // The button is given no caption here, so this name tells assistive tools what it is for.
    conceive->setAccessibleName(QStringLiteral("Conceber"));
    row->addWidget(conceive, 0, Qt::AlignVCenter);
    row->addWidget(card({"pic2", "nome2", "raca2", "idade2"}, zoomButtons()));
    return couple;
}

// The caller installs the layout on the returned box, and the widgets in that layout then become
// the box's children.
QGroupBox* group(const char* name) {
    auto* box = widgetFor<QGroupBox>(name);
    box->setAutoFillBackground(true);
    return box;
}

QWidget* creaturePartner() {
    auto* box = group("GroupBox1");
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Parceiro:")), 0, 0);
    grid->addWidget(widgetFor<QLabel>("amnome"), 0, 1);
    grid->addWidget(widgetFor<QPushButton>("Button4"), 0, 2);
    auto* password = widgetFor<QLineEdit>("senha");
    auto* passwordCaption = new QLabel(QStringLiteral("Senha:"));
    passwordCaption->setBuddy(password);
    grid->addWidget(passwordCaption, 1, 0);
    grid->addWidget(password, 1, 1);
    grid->addWidget(widgetFor<QPushButton>("Button5"), 1, 2);
    grid->setColumnStretch(1, 1);
    // Row 2 holds nothing. Its stretch takes up the height this box gains from standing beside the
    // taller one, which keeps both filled rows together at the top.
    grid->setRowStretch(2, 1);
    grid->setAlignment(Qt::AlignTop);
    return box;
}

QWidget* humanPartner() {
    auto* box = group("GroupBox2");
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Nome:")), 0, 0);
    grid->addWidget(widgetFor<QLabel>("humnome"), 0, 1, 1, 2);
    grid->addWidget(widgetFor<QPushButton>("Button1"), 1, 0, 1, 2);
    grid->addWidget(widgetFor<QPushButton>("Button2"), 1, 2);
    int row = 2;
    // Radio buttons with the same parent exclude one another. All three go into this box's grid,
    // so choosing one clears the others; moving one to another parent would break that.
    for (const char* house : {"forradio", "intradio", "podradio"}) {
        // The increment happens after the row is used: the houses take rows 2, 3 and 4, and row is
        // 5 when "Button3" is placed.
        grid->addWidget(widgetFor<QRadioButton>(house), row++, 0, 1, 3);
    }
    grid->addWidget(widgetFor<QPushButton>("Button3"), row, 2);
    grid->setColumnStretch(1, 1);
    return box;
}

// Shortens the form rows below; unlike value, it sets no minimum width.
QLineEdit* field(const char* name) {
    return widgetFor<QLineEdit>(name);
}

QWidget* childPanel() {
    auto* panel = widgetFor<QFrame>("babypanel");
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(panel);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Nome:"), field("bnome"));
    fields->addRow(QStringLiteral("Sexo:"), widgetFor<QLabel>("bsexo"));
    // The race shares its form row with a button, so the two go in as a nested layout, with the
    // label taking the spare width.
    auto* race = new QHBoxLayout;
    race->addWidget(widgetFor<QLabel>("braca"), 1);
    race->addWidget(widgetFor<QPushButton>("Button11"));
    fields->addRow(QStringLiteral("Raça:"), race);
    fields->addRow(QStringLiteral("Dono:"), field("bdono"));
    fields->addRow(QStringLiteral("Senha:"), field("bsenha"));
    row->addLayout(fields, 1);

    auto* side = new QVBoxLayout;
    auto* sky = new QFormLayout;
    sky->addRow(QStringLiteral("Elemento:"), widgetFor<QLabel>("elemento"));
    sky->addRow(QStringLiteral("Estação:"), widgetFor<QLabel>("sazon"));
    sky->addRow(QStringLiteral("Lua:"), widgetFor<QLabel>("lua"));
    side->addLayout(sky);
    side->addStretch();
    side->addWidget(widgetFor<QPushButton>("sss"));
    side->addWidget(widgetFor<QPushButton>("ses"));
    row->addLayout(side);
    return panel;
}

}  // namespace

std::unique_ptr<QWidget> makeReproductionView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->addWidget(couple());
    auto* partners = new QHBoxLayout;
    // Equal stretch factors share out the spare width evenly between the two boxes.
    partners->addWidget(creaturePartner(), 1);
    partners->addWidget(humanPartner(), 1);
    layout->addLayout(partners);
    layout->addWidget(childPanel());
    // The window grows when the child's panel shows.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The height of 0 is a request for the least possible: the size constraint raises it to what
    // the layout needs.
    view->resize(560, 0);
    return view;
}

}  // namespace mrv::ui
