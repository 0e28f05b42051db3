#include "game/activities/view/colosseum_view.h"

#include "game/activities/colosseum_fight.h"
#include "ui/view_parts.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace mrv::ui {
namespace {

namespace arena = colosseum;

constexpr int kArenaWidth = 528;
constexpr int kArenaHeight = 300;
constexpr int kColumnWidth = 36;
constexpr int kColumnHeight = 260;
constexpr int kColumnTop = 24;
constexpr int kFigureWidth = 96;
constexpr int kFigureHeight = 22;
constexpr int kFigureTop = 34;
constexpr int kFamiliarSide = 105;
constexpr int kFrameSide = kFamiliarSide + 4;
constexpr int kBallSide = 24;
constexpr int kAttackWidth = 150;

QLabel* caption(const char* text) {
    return new QLabel(QString::fromUtf8(text));
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
    auto* line = new QHBoxLayout;
    for (QWidget* widget : widgets) line->addWidget(widget);
    return line;
}

QWidget* topPanel() {
    auto* panel = widgetFor<QFrame>("Panel1");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    auto* password = widgetFor<QLineEdit>("senha");
    password->setFixedWidth(120);
    auto* label = caption("Senha:");
    label->setBuddy(password);
    layout->addWidget(label);
    layout->addWidget(password);
    auto* opponent = widgetFor<QLabel>("oplabel");
    opponent->setMinimumWidth(220);
    layout->addWidget(opponent, 1);
    layout->addWidget(caption("Campeã(o) Atual:"));
    auto* champion = widgetFor<QLabel>("camp");
    champion->setMinimumWidth(100);
    layout->addWidget(champion);
    layout->addWidget(widgetFor<QPushButton>("Button5"));
    layout->addWidget(widgetFor<QPushButton>("ok"));
    return panel;
}

// A figure over a fighter: damage in red, healing in green, centred on the fighter's resting place.
QLabel* figure(const char* name, int fighterLeft, int row, const char* colour) {
    auto* label = widgetFor<QLabel>(name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 16px; color: %1;").arg(colour));
    label->setGeometry(fighterLeft + (arena::kFighterSide - kFigureWidth) / 2,
                       kFigureTop - row * kFigureHeight, kFigureWidth, kFigureHeight);
    return label;
}

// The arena's pictures lie where the rules put them; later children lie above earlier ones.
QWidget* arenaFloor() {
    auto* floor = new QWidget;
    floor->setFixedSize(kArenaWidth, kArenaHeight);
    // Dusk over the stands, sand on the floor; the pictures on it show the floor where they are clear.
    QLinearGradient sky(0, 0, 0, kArenaHeight);
    sky.setColorAt(0, QColor("#3A2E40"));
    sky.setColorAt(0.55, QColor("#6B5844"));
    sky.setColorAt(0.56, QColor("#C8A870"));
    sky.setColorAt(1, QColor("#9A7A4A"));
    QPalette palette = floor->palette();
    palette.setBrush(QPalette::Window, QBrush(sky));
    floor->setPalette(palette);
    floor->setAutoFillBackground(true);
    const auto place = [floor](QWidget* widget, int left, int top, int width, int height) {
        widget->setParent(floor);
        widget->setGeometry(left, top, width, height);
    };
    place(widgetFor<QLabel>("coluna1"), 8, kColumnTop, kColumnWidth, kColumnHeight);
    place(widgetFor<QLabel>("coluna2"), kArenaWidth - 8 - kColumnWidth, kColumnTop, kColumnWidth,
          kColumnHeight);
    place(widgetFor<QLabel>("pic1"), arena::kPlayerRest, arena::kFighterTop, arena::kFighterSide,
          arena::kFighterSide);
    place(widgetFor<QLabel>("pic2"), arena::kOpponentRest, arena::kFighterTop, arena::kFighterSide,
          arena::kFighterSide);
    place(widgetFor<QLabel>("atpic"), arena::kShotOnPlayer.left, arena::kShotOnPlayer.top, arena::kShotSide,
          arena::kShotSide);
    for (QLabel* label : {figure("dano1", arena::kPlayerRest, 0, "#FF4040"),
                          figure("revi1", arena::kPlayerRest, 1, "#50F070"),
                          figure("dano2", arena::kOpponentRest, 0, "#FF4040"),
                          figure("revi2", arena::kOpponentRest, 1, "#50F070")}) {
        label->setParent(floor);
    }
    place(widgetFor<QLabel>("bola"), 135, 20, kBallSide, kBallSide);
    return floor;
}

QFrame* familiarFrame(const char* frame, const char* picture) {
    auto* bevel = widgetFor<QFrame>(frame);
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedSize(kFrameSide, kFrameSide);
    auto* familiar = widgetFor<QLabel>(picture);
    familiar->setParent(bevel);
    familiar->setGeometry(2, 2, kFamiliarSide, kFamiliarSide);
    return bevel;
}

QWidget* sideColumn() {
    auto* side = new QWidget;
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row({familiarFrame("Bevel1", "fampic1"), familiarFrame("Bevel2", "fampic2")}));
    auto* count = widgetFor<QLineEdit>("countedit");
    count->setFixedWidth(48);
    auto* countCaption = caption("Treino do ataque especial:");
    countCaption->setBuddy(count);
    layout->addLayout(row({countCaption, count}));
    auto* speeds = new QWidget;
    auto* speedRow = new QHBoxLayout(speeds);
    speedRow->setContentsMargins(0, 0, 0, 0);
    speedRow->addWidget(caption("Velocidade:"));
    for (const char* name : {"rb1", "rb2", "rb3"}) speedRow->addWidget(widgetFor<QRadioButton>(name));
    speedRow->addStretch();
    layout->addWidget(speeds);
    layout->addWidget(widgetFor<QPushButton>("Button1"));
    layout->addStretch();
    return side;
}

QGroupBox* fighterValues(const char* group, const char* strength, const char* intelligence,
                         const char* vitality, const char* ball) {
    auto* box = widgetFor<QGroupBox>(group);
    auto* grid = new QGridLayout(box);
    int line = 0;
    for (const auto& [text, name] : {std::pair{"Força:", strength}, std::pair{"Inteligência:", intelligence},
                                     std::pair{"Vitalidade:", vitality}}) {
        grid->addWidget(caption(text), line, 0);
        auto* value = widgetFor<QLabel>(name);
        value->setMinimumWidth(60);
        grid->addWidget(value, line, 1);
        ++line;
    }
    auto* taken = widgetFor<QLabel>(ball);
    taken->setFixedSize(kBallSide, kBallSide);
    grid->addWidget(taken, 0, 2, 3, 1, Qt::AlignCenter);
    return box;
}

QWidget* bottomPanel() {
    auto* panel = widgetFor<QFrame>("Panel2");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(panel);
    auto* attacks = new QVBoxLayout;
    for (const char* name : {"af1", "ap1", "ae1"}) {
        auto* button = widgetFor<QPushButton>(name);
        button->setMinimumWidth(kAttackWidth);
        attacks->addWidget(button);
    }
    layout->addLayout(attacks);
    layout->addWidget(fighterValues("dados1", "fc1", "ic1", "hpc1", "bola1"), 1);
    layout->addWidget(fighterValues("dados2", "fc2", "ic2", "hpc2", "bola2"), 1);
    return panel;
}

}  // namespace

std::unique_ptr<QWidget> makeColosseumView() {
    auto view = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(view.get());
    layout->addWidget(topPanel());
    auto* middle = new QHBoxLayout;
    middle->addWidget(arenaFloor());
    middle->addWidget(sideColumn());
    layout->addLayout(middle);
    layout->addWidget(bottomPanel());
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return view;
}

}  // namespace mrv::ui
