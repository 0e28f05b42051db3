#include "game/activities/view/laboratory_view.h"

#include "game/activities/laboratory_window.h"
#include "ui/shape_widget.h"
#include "ui/view_parts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <string>

namespace mrv::ui {
namespace {

using W = LaboratoryWindow;

constexpr int kGlyphSide = 40;
constexpr int kCardWidth = 40;
constexpr int kCardHeight = 56;
// The bar's full width; the rules keep its red part between 0 and a little over this.
constexpr int kBarWidth = 128;
constexpr int kBarHeight = 16;
constexpr int kBoxWidth = 136;
constexpr int kBoxHeight = 72;
constexpr int kAnimalStart = 16;
constexpr int kAnimalTop = 24;
constexpr int kAnimalSide = 32;
// The ingredient pictures are 40 pixels square; the button's edge takes the rest.
constexpr int kIngredientSide = 44;
constexpr int kFlaskWidth = 80;
constexpr int kFlaskHeight = 100;
// The mixture fills the flask's round belly.
constexpr int kMixtureLeft = 16;
constexpr int kMixtureTop = 40;
constexpr int kMixtureSide = 48;
// Step and familiar pictures are stretched to the size they are drawn for.
constexpr int kDomainPictureSide = 105;
// The panel over the step's picture, and the texts below it as wide as panel and familiar together,
// so that the group keeps its size whatever name or description it shows.
constexpr int kDomainPanelWidth = 180;
constexpr int kDomainPanelHeight = 140;
constexpr int kDomainTextWidth = kDomainPanelWidth + kDomainPictureSide + 8;
constexpr int kDescriptionLines = 3;

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

QGroupBox* group(const char* name) {
    return widgetFor<QGroupBox>(name);
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* line = new QHBoxLayout;
    for (QWidget* widget : widgets) line->addWidget(widget);
    return line;
}

QLabel* caption(const char* text) {
    return new QLabel(QString::fromUtf8(text));
}

QWidget* glyphGame() {
    auto* box = group("GroupBox1");
    auto* layout = new QVBoxLayout(box);
    auto* glyphs = new QGridLayout;
    for (int glyph = 1; glyph <= W::kGlyphs; ++glyph) {
        auto* button = widgetFor<QPushButton>(numbered("glifo", glyph).c_str());
        button->setFixedSize(kGlyphSide, kGlyphSide);
        glyphs->addWidget(button, (glyph - 1) / 3, (glyph - 1) % 3);
    }
    layout->addLayout(glyphs);
    layout->addLayout(row({caption("Tempo Restante:"), widgetFor<QLineEdit>("tempo")}));
    layout->addLayout(row({caption("Pontos:"), widgetFor<QLineEdit>("pontos")}));
    layout->addWidget(widgetFor<QPushButton>("Button1"));
    return box;
}

// A card: its face with its value under its back, which hides both until the cards are revealed.
QWidget* card(int number) {
    auto* place = new QWidget;
    place->setFixedSize(kCardWidth, kCardHeight);
    auto* face = widgetFor<ShapeWidget>(numbered("Shape", number).c_str());
    face->setParent(place);
    face->setGeometry(0, 0, kCardWidth, kCardHeight);
    auto* value = widgetFor<QLabel>(numbered("c", number).c_str());
    value->setParent(place);
    value->setGeometry(0, 0, kCardWidth, kCardHeight);
    value->setAlignment(Qt::AlignCenter);
    auto* back = widgetFor<ShapeWidget>(numbered("t", number).c_str());
    back->setParent(place);
    back->setGeometry(0, 0, kCardWidth, kCardHeight);
    return place;
}

QWidget* cardGame() {
    auto* box = group("GroupBox5");
    auto* layout = new QVBoxLayout(box);
    auto* cards = new QHBoxLayout;
    for (int number = 1; number <= W::kCards; ++number) cards->addWidget(card(number));
    layout->addLayout(cards);
    layout->addLayout(row({caption("Palpite:"), widgetFor<QComboBox>("palp")}));
    layout->addWidget(widgetFor<QPushButton>("Button7"));
    layout->addStretch();
    return box;
}

QWidget* armWrestling() {
    auto* box = group("GroupBox3");
    auto* layout = new QVBoxLayout(box);
    layout->addLayout(row({caption("Oponente"), widgetFor<QLabel>("barnome")}));
    auto* password = widgetFor<QLineEdit>("senha");
    layout->addLayout(row({caption("Senha:"), password}));
    layout->addLayout(row({widgetFor<QPushButton>("Button4"), widgetFor<QPushButton>("Button3")}));
    auto* track = new QWidget;
    track->setFixedSize(kBarWidth, kBarHeight);
    track->setAutoFillBackground(true);
    auto* bar = widgetFor<ShapeWidget>("barverm");
    bar->setParent(track);
    bar->setGeometry(0, 0, kBarWidth / 2, kBarHeight);
    layout->addLayout(row({widgetFor<QLabel>("countcap"), track}));
    auto* pull = widgetFor<QPushButton>("go");
    layout->addLayout(row({widgetFor<QLabel>("braco"), pull}));
    return box;
}

QWidget* animalTraining() {
    auto* box = group("GroupBox6");
    auto* layout = new QVBoxLayout(box);
    auto* place = new QWidget;
    place->setFixedSize(kBoxWidth, kBoxHeight);
    auto* pen = widgetFor<QLabel>("caixapic");
    pen->setParent(place);
    pen->setGeometry(0, 0, kBoxWidth, kBoxHeight);
    auto* animal = widgetFor<QLabel>("bixo");
    animal->setParent(place);
    animal->setGeometry(kAnimalStart, kAnimalTop, kAnimalSide, kAnimalSide);
    layout->addWidget(place);
    layout->addWidget(widgetFor<QLabel>("movcap"));
    layout->addLayout(row(
        {widgetFor<QPushButton>("RBut"), widgetFor<QPushButton>("PBut"), widgetFor<QPushButton>("Button8")}));
    return box;
}

QWidget* potions() {
    auto* box = group("GroupBox2");
    auto* layout = new QVBoxLayout(box);
    auto* strip = new QWidget;
    auto* buttons = new QHBoxLayout(strip);
    for (const W::Ingredient& ingredient : W::kIngredientButtons) {
        auto* button = widgetFor<QPushButton>(ingredient.button);
        button->setFixedSize(kIngredientSide, kIngredientSide);
        buttons->addWidget(button);
    }
    auto* scroller = widgetFor<QScrollArea>("ascroller");
    scroller->setWidget(strip);
    scroller->setFixedHeight(kIngredientSide * 2);
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroller);
    auto* flask = new QWidget;
    flask->setFixedSize(kFlaskWidth, kFlaskHeight);
    auto* glass = widgetFor<QLabel>("vidro");
    glass->setParent(flask);
    glass->setGeometry(0, 0, kFlaskWidth, kFlaskHeight);
    auto* mixture = widgetFor<ShapeWidget>("bola");
    mixture->setParent(flask);
    mixture->setGeometry(kMixtureLeft, kMixtureTop, kMixtureSide, kMixtureSide);
    auto* code = new QVBoxLayout;
    code->addWidget(widgetFor<QLineEdit>("letras"));
    code->addLayout(row({widgetFor<QPushButton>("Button2"), widgetFor<QPushButton>("Button5")}));
    code->addStretch();
    auto* mixing = new QHBoxLayout;
    mixing->addWidget(flask);
    mixing->addLayout(code);
    layout->addLayout(mixing);
    return box;
}

QWidget* domainPages() {
    auto* pages = widgetFor<QStackedWidget>("booko");
    auto* main = new QWidget;
    auto* mainLayout = new QVBoxLayout(main);
    mainLayout->addWidget(caption("Nome:"));
    auto* name = widgetFor<QLabel>("domnome");
    name->setWordWrap(true);
    mainLayout->addWidget(name);
    mainLayout->addLayout(row({widgetFor<QPushButton>("abrir"), widgetFor<QPushButton>("comecar")}));
    pages->addWidget(main);
    auto* bonus = new QWidget;
    auto* bonusLayout = new QGridLayout(bonus);
    bonusLayout->addWidget(caption("Bônus:"), 0, 0, 1, 2);
    bonusLayout->addWidget(caption("Força:"), 1, 0);
    bonusLayout->addWidget(widgetFor<QLabel>("fb"), 1, 1);
    bonusLayout->addWidget(caption("Inteligência:"), 2, 0);
    bonusLayout->addWidget(widgetFor<QLabel>("ib"), 2, 1);
    bonusLayout->addWidget(caption("Poder:"), 3, 0);
    bonusLayout->addWidget(widgetFor<QLabel>("pb"), 3, 1);
    bonusLayout->addWidget(widgetFor<QPushButton>("Button6"), 4, 0, 1, 2);
    pages->addWidget(bonus);
    return pages;
}

QWidget* domains() {
    auto* box = group("GroupBox4");
    auto* layout = new QVBoxLayout(box);
    auto* title = widgetFor<QLabel>("salanome");
    title->setWordWrap(true);
    title->setFixedWidth(kDomainTextWidth);
    layout->addWidget(title);
    // The panel lies over the step's picture until a quest begins.
    auto* stage = new QGridLayout;
    auto* step = widgetFor<QLabel>("labpic");
    step->setFixedSize(kDomainPictureSide, kDomainPictureSide);
    stage->addWidget(step, 0, 0, Qt::AlignCenter);
    auto* cover = widgetFor<QWidget>("Panel2");
    cover->setAutoFillBackground(true);
    cover->setFixedSize(kDomainPanelWidth, kDomainPanelHeight);
    // The group keeps its size whether the panel or the step shows.
    QSizePolicy keepsItsPlace = cover->sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    cover->setSizePolicy(keepsItsPlace);
    (new QVBoxLayout(cover))->addWidget(domainPages());
    stage->addWidget(cover, 0, 0);
    auto* familiar = widgetFor<QLabel>("fampic");
    familiar->setFixedSize(kDomainPictureSide, kDomainPictureSide);
    stage->addWidget(familiar, 0, 1);
    layout->addLayout(stage);
    auto* description = widgetFor<QLabel>("status");
    description->setWordWrap(true);
    description->setFixedWidth(kDomainTextWidth);
    description->setMinimumHeight(description->fontMetrics().lineSpacing() * kDescriptionLines);
    description->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(description);
    auto* moves = new QHBoxLayout;
    for (const char* name : {"m1", "m2", "m3", "m4"}) {
        auto* move = widgetFor<QPushButton>(name);
        move->setFixedSize(kGlyphSide, kGlyphSide);
        moves->addWidget(move);
    }
    layout->addLayout(moves);
    return box;
}

}  // namespace

std::unique_ptr<QWidget> makeLaboratoryView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QGridLayout(view.get());
    layout->addWidget(glyphGame(), 0, 0);
    layout->addWidget(cardGame(), 0, 1);
    layout->addWidget(armWrestling(), 0, 2);
    layout->addWidget(animalTraining(), 1, 0);
    layout->addWidget(potions(), 1, 1);
    layout->addWidget(domains(), 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return view;
}

}  // namespace mrv::ui
