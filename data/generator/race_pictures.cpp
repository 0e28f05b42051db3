#include "data/generator/catalogue.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"

#include <vector>

namespace mrv::data {
namespace {

struct Growth {
    Stage stage;
    std::vector<Mood> moods;
};

// The race file's order of the pictures after birth: four moods for each of four stages, then the
// superior's normal and blinking pictures.
const std::vector<Growth> kGrowth{
    {Stage::Newborn, {Mood::Normal, Mood::Blink, Mood::Happy, Mood::Sad}},
    {Stage::Child, {Mood::Normal, Mood::Blink, Mood::Happy, Mood::Sad}},
    {Stage::Youth, {Mood::Normal, Mood::Blink, Mood::Happy, Mood::Sad}},
    {Stage::Adult, {Mood::Normal, Mood::Blink, Mood::Happy, Mood::Sad}},
    {Stage::Superior, {Mood::Normal, Mood::Blink}},
};

void drawCreaturePicture(QPainter& painter, const RaceArt& race, Look look) {
    raceBackdrop(painter, race.sky, race.ground);
    painter.save();
    race.creature(painter, look);
    painter.restore();
}

void drawChoice(QPainter& painter, const RaceArt& race) {
    drawCreaturePicture(painter, race, {Stage::Adult, Mood::Happy});
    QPainterPath banner;
    banner.moveTo(20, 166);
    banner.lineTo(180, 166);
    banner.lineTo(172, 180);
    banner.lineTo(180, 194);
    banner.lineTo(20, 194);
    banner.lineTo(28, 180);
    banner.closeSubpath();
    paintSolid(painter, banner, darker(race.sky, 0.45), 2);
    outlinedText(painter, QRectF(20, 166, 160, 28), race.name, artFont(19, true, true), QColor("#FFF4C8"),
                 QColor("#2A1A10"), 1.5);
    painter.setPen(QPen(darker(race.sky, 0.5), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(2, 2, 196, 196));
}

void drawDome(QPainter& painter, const RaceArt& race) {
    verticalBackdrop(painter, QRectF(0, 0, 200, 200), lighter(race.sky, 0.3), race.sky);
    Scatter scatter(race.code.at(0).unicode());
    for (int i = 0; i < 5; ++i) {
        const QPointF at(scatter.between(10, 190), scatter.between(10, 60));
        paintFlat(painter, ellipse(at, 18, 6), QColor(255, 255, 255, 150), Qt::transparent, 0);
    }
    QPainterPath ground;
    ground.addRect(QRectF(0, 168, 200, 32));
    painter.fillPath(ground, race.ground);
    const QColor stone = mix(QColor("#EDE4D0"), race.sky, 0.15);
    const QColor roof = race.roof;
    paintSolid(painter, rounded(QRectF(28, 110, 144, 62)), stone, 2);
    QPainterPath dome;
    dome.moveTo(34, 112);
    dome.arcTo(QRectF(34, 40, 132, 144), 180, -180);
    dome.closeSubpath();
    paintSolid(painter, dome, roof, 2.5);
    for (int i = 1; i < 6; ++i) {
        QPainterPath rib;
        rib.moveTo(100, 40);
        rib.quadTo(34 + i * 22 + (i - 3) * 10, 60, 34 + i * 22, 112);
        strokeLine(painter, rib, lighter(roof, 0.35), 1.5);
    }
    paintSolid(painter, rounded(QRectF(24, 106, 152, 8), 2), darker(stone, 0.15), 1.5);
    for (int i = 0; i < 6; ++i) paintSolid(painter, rounded(QRectF(34 + i * 24, 118, 10, 50), 2), stone, 1.5);
    QPainterPath door;
    door.moveTo(86, 172);
    door.lineTo(86, 140);
    door.arcTo(QRectF(86, 128, 28, 24), 180, -180);
    door.lineTo(114, 172);
    door.closeSubpath();
    paintSolid(painter, door, QColor("#5A3A1E"), 2);
    paintSolid(painter, rounded(QRectF(20, 168, 160, 8), 2), darker(stone, 0.2), 1.5);
    paintSolid(painter, circle({100, 76}, 22), QColor("#F4E6C0"), 2.5);
    painter.save();
    painter.translate(100, 76);
    painter.scale(0.8, 0.8);
    race.emblem(painter);
    painter.restore();
    paintSolid(painter, rounded(QRectF(98, 18, 4, 24)), QColor("#6A5030"), 1);
    paintSolid(painter, polygon({{102, 18}, {124, 24}, {102, 30}}), QColor("#E24A3A"), 1.5);
}

std::vector<RaceArt> allRaces() {
    return {lupinoArt(), draconteArt(), gnomoArt(), sereiaArt(), fenixArt(), driadeArt()};
}

}  // namespace

void addRacePictures(Catalogue& catalogue) {
    for (const RaceArt& race : allRaces()) {
        const QString prefix = "img1/" + race.code.toLower();
        for (int phase = 0; phase < 3; ++phase) {
            catalogue.add(QString("%1%2.bmp").arg(prefix).arg(phase + 1, 2, 10, QChar('0')), 200, 200,
                          [race, phase](QPainter& painter) { race.unborn(painter, phase); });
        }
        int number = 4;
        for (const Growth& stage : kGrowth) {
            for (Mood mood : stage.moods) {
                const Look look{stage.stage, mood};
                catalogue.add(QString("%1%2.bmp").arg(prefix).arg(number++, 2, 10, QChar('0')), 200, 200,
                              [race, look](QPainter& painter) { drawCreaturePicture(painter, race, look); });
            }
        }
        catalogue.add(prefix + "esc.bmp", 200, 200, [race](QPainter& painter) { drawChoice(painter, race); });
        catalogue.add(prefix + "domo.bmp", 200, 200, [race](QPainter& painter) { drawDome(painter, race); });
        for (int attack = 0; attack < 3; ++attack) {
            catalogue.add(QString("%1at%2.bmp").arg(prefix).arg(attack + 1), 89, 89,
                          [race, attack](QPainter& painter) { race.attacks[attack](painter); });
        }
    }
}

}  // namespace mrv::data
