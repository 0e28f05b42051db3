/*
 * Draws six portraits, a woman and a man for each of three houses, and one graveyard scene, all on
 * a 200 by 200 canvas. addPeople registers them with the catalogue as callbacks. A portrait takes
 * its colours from lookOf, paints the background of its house and then builds the figure from back
 * to front, so moving a step changes what covers what. The house decides clothes, headwear and
 * background, while house and sex together pick skin and hair.
 */
#include "data/generator/catalogue.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"

namespace mrv::data {
namespace {

// The human partners of reproduction, one woman and one man from each of the three houses, and the
// picture of a dead creature.
enum class House { Power, Strength, Intelligence };

struct HouseLook {
    QColor backTop;
    QColor backBottom;
    QColor clothes;
    QColor trim;
};

// The switch covers the three houses; the empty look after it only gives the function a result for
// a value outside the enum.
HouseLook lookOf(House house) {
    switch (house) {
        case House::Power:
            return {QColor("#5A3A9A"), QColor("#1E1040"), QColor("#6A3AB0"), QColor("#F4C430")};
        case House::Strength:
            return {QColor("#C8642A"), QColor("#5A1E10"), QColor("#8A8F9A"), QColor("#B8402A")};
        case House::Intelligence:
            return {QColor("#3A7AC8"), QColor("#10284A"), QColor("#2E5A8A"), QColor("#F0F0F0")};
    }
    return {};
}

void drawBackground(QPainter& painter, House house, const HouseLook& look) {
    verticalBackdrop(painter, QRectF(0, 0, 200, 200), look.backTop, look.backBottom);
    // Each house starts its scatter from its own number, 61 to 63, which the woman and the man of
    // that house share.
    Scatter scatter(static_cast<std::uint32_t>(house) + 61);
    if (house == House::Power) {
        for (int i = 0; i < 14; ++i)
            sparkle(painter, {scatter.between(8, 192), scatter.between(8, 120)}, scatter.between(2, 5),
                    QColor("#FFF0C0"));
    } else if (house == House::Intelligence) {
        for (int shelf = 0; shelf < 3; ++shelf) {
            paintFlat(painter, rounded(QRectF(0, 40 + shelf * 40, 200, 5)), QColor("#5A3A20"),
                      Qt::transparent, 0);
            // Books are 8 wide and the step is at least 9, so neighbours do not touch. They stand
            // on their shelf because the height is taken off its top edge, and at 30 or less they
            // stay clear of the board above, which ends 35 higher.
            for (double x = 4; x < 196; x += scatter.between(9, 14)) {
                const double height = scatter.between(18, 30);
                const QColor spine = QColor::fromHsv(static_cast<int>(scatter.between(0, 359)), 120, 170);
                paintFlat(painter, rounded(QRectF(x, 40 + shelf * 40 - height, 8, height), 1), spine,
                          darker(spine, 0.5), 0.8);
            }
        }
    } else {
        // Six wide rays fan out from the bottom centre to x = -40, 16, 72, 128, 184 and 240 at the
        // top. They are translucent, so they grow brighter where they overlap near the foot, most
        // of which the body then covers.
        for (int i = 0; i < 6; ++i) {
            QPainterPath ray;
            ray.moveTo(100, 200);
            ray.lineTo(-40 + i * 56, 0);
            strokeLine(painter, ray, QColor(255, 220, 160, 40), 18);
        }
    }
}

void drawHuman(QPainter& painter, House house, bool woman) {
    const HouseLook look = lookOf(house);
    drawBackground(painter, house, look);
    static const QColor kSkins[] = {QColor("#F3D2B4"), QColor("#D9A47A"), QColor("#A8704A")};
    static const QColor kHairs[] = {QColor("#2A1A12"), QColor("#C8782A"), QColor("#E8D080")};
    // Shifting the index by sex gives the two partners of a house different skins and lets each
    // sex use all three. For the third house the woman gets (2 + 1) % 3 = 0 and the man 2.
    const int tone = (static_cast<int>(house) + (woman ? 1 : 0)) % 3;
    const QColor skin = kSkins[tone];
    // Hair steps by two for each house, so it does not run in line with the skin: the women get 0,
    // 2, 1 and the men 1, 0, 2.
    const QColor hair = kHairs[(static_cast<int>(house) * 2 + (woman ? 0 : 1)) % 3];
    // The long hair is painted before the body and head, so it shows only around them. The cap of
    // hair over the forehead is a separate shape drawn later.
    if (woman) {
        QPainterPath flowing;
        flowing.moveTo(62, 90);
        flowing.cubicTo(56, 40, 144, 40, 138, 90);
        flowing.quadTo(146, 140, 132, 160);
        flowing.lineTo(68, 160);
        flowing.quadTo(54, 140, 62, 90);
        paintSolid(painter, flowing, hair, 2);
    }
    QPainterPath body;
    body.moveTo(30, 200);
    body.quadTo(34, 150, 100, 142);
    body.quadTo(166, 150, 170, 200);
    body.closeSubpath();
    paintSolid(painter, body, look.clothes, 2.5);
    // The neck overlaps both its neighbours: it starts at y = 120, behind the head painted later,
    // and ends at 146, over the collar line at 142.
    paintSolid(painter, rounded(QRectF(90, 120, 20, 26), 6), skin, 2);
    if (house == House::Strength) {
        for (int side = -1; side <= 1; side += 2) {
            paintSolid(painter, ellipse({100 + side * 52.0, 162}, 26, 16), QColor("#B8BCC8"), 2);
        }
        paintSolid(painter, rounded(QRectF(76, 150, 48, 50), 6), QColor("#A0A4B0"), 2);
        paintSolid(painter, circle({100, 172}, 9), look.trim, 1.5);
    } else if (house == House::Power) {
        QPainterPath collar = polygon({{70, 150}, {100, 186}, {130, 150}, {100, 160}});
        paintSolid(painter, collar, look.trim, 1.5);
        paintSolid(painter, starShape({100, 176}, 8, 3.5, 5), QColor("#FFF6D0"), 1);
    } else {
        paintSolid(painter, polygon({{84, 146}, {100, 170}, {116, 146}}), look.trim, 1.5);
        paintSolid(painter, rounded(QRectF(120, 168, 30, 24), 3), QColor("#8A3A2A"), 1.5);
    }
    paintSolid(painter, ellipse({100, 92}, 30, 36), skin, 2.5);
    // The ears are centred on the sides of the head, 30 from its middle, and come before the top
    // hair so that it can fall over them.
    for (int side = -1; side <= 1; side += 2)
        paintSolid(painter, ellipse({100 + side * 30.0, 96}, 5, 8), skin, 2);
    QPainterPath top;
    if (woman) {
        top.moveTo(68, 92);
        top.cubicTo(62, 48, 138, 48, 132, 92);
        top.quadTo(120, 66, 100, 66);
        top.quadTo(82, 70, 68, 92);
    } else {
        top.moveTo(70, 86);
        top.cubicTo(66, 50, 134, 50, 130, 86);
        top.quadTo(118, 68, 100, 68);
        top.quadTo(82, 68, 70, 86);
    }
    paintSolid(painter, top, hair, 2);
    // The beard's inner edge dips to y = 120, which leaves room above it for the lower part of the
    // face.
    if (!woman && house == House::Strength) {
        QPainterPath beard;
        beard.moveTo(72, 100);
        beard.quadTo(76, 134, 100, 134);
        beard.quadTo(124, 134, 128, 100);
        beard.quadTo(118, 120, 100, 120);
        beard.quadTo(82, 120, 72, 100);
        paintSolid(painter, beard, hair, 1.8);
    }
    // The face follows hair and beard so they cannot cover it, and precedes the glasses, which lie
    // over the eyes.
    drawFace(painter,
             {{88, 92}, {112, 92}, 5.5, QColor("#5A7A3A"), {100, 112}, 12, QColor("#3A2418"), skin, woman},
             Mood::Normal);
    if (house == House::Intelligence) {
        // The lenses sit on the same points, 88 and 112 at y = 92, that were passed to drawFace;
        // the two places must change together. With a radius of 9 their inner edges are at 97 and
        // 103, where the bridge begins and ends.
        for (double x : {88.0, 112.0})
            paintFlat(painter, circle({x, 92}, 9), QColor(255, 255, 255, 50), QColor("#2A2A2A"), 2);
        QPainterPath bridge;
        bridge.moveTo(97, 92);
        bridge.lineTo(103, 92);
        strokeLine(painter, bridge, QColor("#2A2A2A"), 2);
    } else if (house == House::Power) {
        QPainterPath circlet;
        circlet.moveTo(70, 72);
        circlet.quadTo(100, 62, 130, 72);
        strokeLine(painter, circlet, look.trim, 3);
        paintSolid(painter, polygon({{100, 58}, {106, 66}, {100, 74}, {94, 66}}), QColor("#60D0F0"), 1.2);
    } else {
        QPainterPath band;
        band.moveTo(69, 76);
        band.quadTo(100, 66, 131, 76);
        strokeLine(painter, band, look.trim, 5);
    }
}

// The sky and moon come first, then the hill, the stone and the flowers. The wisp is last, so its
// translucent trail lies over all of them.
void drawDeath(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, 200, 200), QColor("#0A0A24"), QColor("#2A2A50"));
    Scatter scatter(13);
    for (int i = 0; i < 40; ++i) {
        paintFlat(painter,
                  circle({scatter.between(0, 200), scatter.between(0, 120)}, scatter.between(0.4, 1.2)),
                  QColor(255, 255, 255, 200), Qt::transparent, 0);
    }
    glow(painter, {156, 40}, 30, QColor(230, 230, 255, 120));
    paintFlat(painter, circle({156, 40}, 16), QColor("#ECECF8"), Qt::transparent, 0);
    QPainterPath hill;
    // The hill's crest is at about y = 160 in the middle, above the foot of the stone at 172, so
    // the stone looks set into the ground.
    hill.moveTo(0, 170);
    hill.quadTo(100, 150, 200, 172);
    hill.lineTo(200, 200);
    hill.lineTo(0, 200);
    painter.fillPath(hill, QColor("#1E3A24"));
    QPainterPath stone;
    stone.moveTo(62, 172);
    stone.lineTo(62, 90);
    stone.cubicTo(62, 52, 138, 52, 138, 90);
    stone.lineTo(138, 172);
    stone.closeSubpath();
    paintSolid(painter, stone, QColor("#8A8E9A"), 2.5);
    outlinedText(painter, QRectF(62, 86, 76, 26), "Adeus", artFont(18, true, true), QColor("#5A5E6A"),
                 QColor("#B8BCC8"), 0.8);
    for (int i = 0; i < 3; ++i) {
        QPainterPath line;
        line.moveTo(76, 122 + i * 12);
        line.lineTo(124, 122 + i * 12);
        strokeLine(painter, line, QColor("#6A6E7A"), 2);
    }
    for (int i = 0; i < 3; ++i) {
        // The heads stand at x = 52, 60 and 68 with the middle one 6 higher, and each stem hangs
        // 10 below its head. The stem goes first so that the bloom covers its end.
        const QPointF bloom(52 + i * 8, 172 - (i % 2) * 6);
        QPainterPath stem;
        stem.moveTo(bloom + QPointF(0, 10));
        stem.lineTo(bloom);
        strokeLine(painter, stem, QColor("#4A8A3A"), 2);
        paintSolid(painter, circle(bloom, 4), QColor("#E8E0F8"), 1);
    }
    QPainterPath wisp;
    wisp.moveTo(150, 150);
    wisp.cubicTo(170, 120, 140, 100, 160, 74);
    strokeLine(painter, wisp, QColor(200, 220, 255, 90), 8);
    // The glow is centred on the wisp's end point, so both must move together.
    glow(painter, {160, 74}, 12, QColor(220, 235, 255, 200));
}

}  // namespace

void addPeople(Catalogue& catalogue) {
    catalogue.add("img1/morte.bmp", 200, 200, drawDeath);
    const std::pair<const char*, House> houses[] = {
        {"pod", House::Power}, {"for", House::Strength}, {"int", House::Intelligence}};
    for (const auto& [prefix, house] : houses) {
        for (const bool woman : {true, false}) {
            // The prefix and one letter for the sex make the name: pod with f gives img1/podf.bmp.
            // House and sex are captured by copy, because the houses array is gone once this
            // function returns.
            catalogue.add(QString("img1/%1%2.bmp").arg(prefix, woman ? "f" : "m"), 200, 200,
                          [house, woman](QPainter& painter) { drawHuman(painter, house, woman); });
        }
    }
}

}  // namespace mrv::data
