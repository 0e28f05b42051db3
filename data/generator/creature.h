#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <array>
#include <functional>

namespace mrv::data {

enum class Mood { Normal, Blink, Happy, Sad };
enum class Stage { Newborn, Child, Youth, Adult, Superior };

struct Look {
    Stage stage;
    Mood mood;
};

// The eyes and mouth every creature shares, so that a mood reads the same on every race: blinking
// closes the eyes, happiness opens a smile and brings out the cheeks, sadness droops the lids and
// brows, turns the mouth down and lets a tear fall.
struct FaceLayout {
    QPointF leftEye;
    QPointF rightEye;
    double eyeRadius;
    QColor iris;
    QPointF mouth;
    double mouthWidth;
    QColor line;
    QColor skin;
    bool lashes = false;
    bool slitPupils = false;
    // The race draws its own mouth (a beak); the face gives only eyes, brows, cheeks and tears.
    bool ownMouth = false;
};

void drawFace(QPainter& painter, const FaceLayout& face, Mood mood);

// How big a stage stands in the 200 by 200 picture, and how much larger its head is drawn than an
// adult's, so that the young look young.
double stageScale(Stage stage);
double headBoost(Stage stage);
// 0 for the newborn to 1 for the superior, for features that grow.
double growth(Stage stage);

// Draws `part` enlarged by the stage's head boost around `pivot` (the neck).
void withHead(QPainter& painter, Stage stage, QPointF pivot, const std::function<void()>& part);

// Creatures are drawn standing on the origin, y growing downwards, about 200 units tall as adults;
// this puts the origin on the picture's ground line and scales them for their stage.
void placeCreature(QPainter& painter, Stage stage);

// The soft lit backdrop of one race's pictures, with the ground the creature stands on.
void raceBackdrop(QPainter& painter, const QColor& sky, const QColor& ground);
// The glow and motes of light around a superior creature.
void superiorAura(QPainter& painter, const QColor& colour);

// What a race looks like: its creature at every stage and mood, the three pictures before birth,
// the emblem on its dome and the colours of its pictures.
struct RaceArt {
    QString code;
    QString name;
    QColor sky;
    QColor ground;
    QColor roof;
    std::function<void(QPainter&, Look)> creature;
    std::function<void(QPainter&, int)> unborn;
    std::function<void(QPainter&)> emblem;
    std::array<std::function<void(QPainter&)>, 3> attacks;
};

RaceArt lupinoArt();
RaceArt draconteArt();
RaceArt gnomoArt();
RaceArt sereiaArt();
RaceArt fenixArt();
RaceArt driadeArt();

}  // namespace mrv::data
