/*
 * Paints ten small landscapes and interiors and registers them with the catalogue. addPlaces pairs
 * each name with a drawing function and wraps it in a callback that scales the painter first, so
 * the scenes are written in 100-unit coordinates and know nothing of the final size. Each scene
 * begins with a backdrop over the whole square and then adds layers from back to front; sky,
 * ground and pine are the pieces they share. Nothing is kept between scenes.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <cmath>

namespace mrv::data {
namespace {

// The step pictures of the domains, small scenes on a 100-unit canvas scaled to 105 pixels.
constexpr int kSide = 105;

// Covers the whole canvas, so it has to be the first call of a scene.
void sky(QPainter& painter, const QColor& top, const QColor& bottom) {
    verticalBackdrop(painter, QRectF(0, 0, 100, 100), top, bottom);
}

// The level is the height at the two sides. The control point 6 above it lifts the middle by half
// of that, so level 78 has its crest at 75.
void ground(QPainter& painter, double level, const QColor& colour) {
    QPainterPath land;
    land.moveTo(0, level);
    land.quadTo(50, level - 6, 100, level);
    land.lineTo(100, 100);
    land.lineTo(0, 100);
    land.closeSubpath();
    paintSolid(painter, land, colour, 0);
}

// The foot is the bottom centre of the trunk. The tip ends 1.12 times the size above it, so a tree
// of size 60 with its foot at 82 reaches up to about y = 15.
void pine(QPainter& painter, QPointF foot, double size, const QColor& colour) {
    paintFlat(painter,
              rounded(QRectF(foot.x() - size * 0.06, foot.y() - size * 0.25, size * 0.12, size * 0.25)),
              QColor("#5A3A20"), Qt::transparent, 0);
    // The tiers go from the bottom up, each narrower and painted over the one below. A tier is
    // 0.42 of the size tall but the next starts only 0.25 higher, so no gap shows between them.
    for (int tier = 0; tier < 3; ++tier) {
        const double y = foot.y() - size * (0.2 + tier * 0.25);
        const double w = size * (0.42 - tier * 0.1);
        paintSolid(painter, polygon({{foot.x() - w, y}, {foot.x(), y - size * 0.42}, {foot.x() + w, y}}),
                   colour, 1);
    }
}

void drawCave(QPainter& painter) {
    sky(painter, QColor("#8AA8C8"), QColor("#C8D8E0"));
    QPainterPath rock;
    rock.moveTo(0, 100);
    rock.lineTo(0, 30);
    rock.quadTo(30, 6, 60, 14);
    rock.quadTo(96, 20, 100, 40);
    rock.lineTo(100, 100);
    rock.closeSubpath();
    paintSolid(painter, rock, QColor("#7A7268"), 1.5);
    // The opening is painted over the rock and then lit from inside, so the glow and the flame
    // must come after it.
    QPainterPath mouth;
    mouth.moveTo(24, 100);
    mouth.cubicTo(22, 40, 78, 40, 76, 100);
    mouth.closeSubpath();
    paintFlat(painter, mouth, QColor("#14100C"), QColor("#3A342C"), 2);
    glow(painter, {62, 74}, 16, QColor(255, 170, 60, 200));
    paintFlat(painter, ellipse({62, 72}, 2, 4), QColor("#FFD060"), Qt::transparent, 0);
    for (int i = 0; i < 5; ++i) {
        paintFlat(painter,
                  polygon({{30.0 + i * 10, 50 + (i % 2) * 3.0},
                           {34.0 + i * 10, 60},
                           {38.0 + i * 10, 50 + (i % 2) * 3.0}}),
                  QColor("#4A443C"), Qt::transparent, 0);
    }
}

void drawForest(QPainter& painter) {
    sky(painter, QColor("#A8D8A0"), QColor("#E8F4D0"));
    ground(painter, 78, QColor("#4A8A3A"));
    QPainterPath path;
    path.moveTo(40, 100);
    path.quadTo(50, 86, 48, 78);
    path.lineTo(54, 78);
    path.quadTo(60, 88, 68, 100);
    paintFlat(painter, path, QColor("#C8A870"), Qt::transparent, 0);
    // Each row holds the x and y of the foot, then the size.
    const double trees[][3] = {{10, 82, 60}, {28, 80, 50}, {80, 82, 58},
                               {94, 86, 64}, {62, 78, 40}, {40, 78, 38}};
    // Trees with their foot below y = 80 take the darker green. Those at 82 and 86 do, while those
    // at 80 and 78 stay light.
    for (const auto& tree : trees)
        pine(painter, {tree[0], tree[1]}, tree[2], QColor(tree[1] > 80 ? "#2E6A2E" : "#3E8A3A"));
}

void drawBridge(QPainter& painter) {
    sky(painter, QColor("#F0B878"), QColor("#FCE8C8"));
    // One outline serves both cliffs: the flag picks the outer edge and the brink, and the sign of
    // the 6 makes the foot lean outwards, to 18 on the left and 82 on the right.
    for (int side = 0; side < 2; ++side) {
        QPainterPath cliff;
        const double x = side ? 100 : 0;
        const double inner = side ? 76 : 24;
        cliff.moveTo(x, 100);
        cliff.lineTo(x, 52);
        cliff.lineTo(inner, 56);
        cliff.lineTo(inner + (side ? 6 : -6), 100);
        cliff.closeSubpath();
        paintSolid(painter, cliff, QColor("#8A6A4A"), 1.5);
    }
    QPainterPath deck;
    // The deck starts and ends at 20 and 80, 4 units inside the cliffs whose brinks are at 24 and
    // 76, so it rests on both.
    deck.moveTo(20, 56);
    deck.quadTo(50, 72, 80, 56);
    strokeLine(painter, deck, QColor("#5A3A1E"), 5);
    // Counting from 1 to 9 leaves the ends of the deck without planks. The points are read from
    // the deck's path, so the planks follow its sag if the curve is changed.
    for (int i = 1; i < 10; ++i) {
        const QPointF plank = deck.pointAtPercent(i / 10.0);
        paintFlat(painter, rounded(QRectF(plank.x() - 2, plank.y() - 3, 4, 6)), QColor("#B88A5A"),
                  QColor("#5A3A1E"), 0.8);
    }
    QPainterPath rope;
    // The same curve as the deck, 12 higher, which keeps the rope parallel to it.
    rope.moveTo(20, 44);
    rope.quadTo(50, 60, 80, 44);
    strokeLine(painter, rope, QColor("#C8A070"), 1.5);
    // The translucent water is laid last and tints the feet of the cliffs.
    paintFlat(painter, rounded(QRectF(0, 88, 100, 12)), QColor(60, 80, 140, 160), Qt::transparent, 0);
}

void drawLake(QPainter& painter) {
    sky(painter, QColor("#7AB8E8"), QColor("#D8ECF8"));
    QPainterPath hills;
    hills.moveTo(0, 56);
    hills.quadTo(30, 30, 60, 50);
    hills.quadTo(80, 36, 100, 52);
    hills.lineTo(100, 60);
    hills.lineTo(0, 60);
    paintSolid(painter, hills, QColor("#6AA85A"), 0);
    // The water starts at y = 58, while the hills reach down to 60; the overlap hides the seam,
    // provided the water is painted second.
    verticalBackdrop(painter, QRectF(0, 58, 100, 42), QColor("#4A90C8"), QColor("#1E5A8A"));
    for (int i = 0; i < 6; ++i) {
        QPainterPath ripple;
        // The remainder spreads the ripples over three rows, at y = 66, 75 and 84, as they move to
        // the right.
        ripple.moveTo(10 + i * 14, 66 + (i % 3) * 9);
        ripple.lineTo(20 + i * 14, 66 + (i % 3) * 9);
        strokeLine(painter, ripple, QColor(255, 255, 255, 150), 1.2);
    }
    for (int i = 0; i < 4; ++i) {
        QPainterPath reed;
        // Feet are 3 apart and tips 4, so the reeds fan out slightly.
        reed.moveTo(84 + i * 3, 100);
        reed.lineTo(82 + i * 4, 70 + i * 3);
        strokeLine(painter, reed, QColor("#3A6A2A"), 1.5);
    }
}

void drawTower(QPainter& painter) {
    sky(painter, QColor("#2A2A5A"), QColor("#8A6AA8"));
    paintFlat(painter, circle({80, 18}, 8), QColor("#F4F0D0"), Qt::transparent, 0);
    ground(painter, 88, QColor("#3A4A3A"));
    // The wall tapers from 24 wide at the foot to 18 under the roof, and stands a little below the
    // ground line so that no sky shows beneath it.
    paintSolid(painter, polygon({{38, 90}, {41, 30}, {59, 30}, {62, 90}}), QColor("#9A94A0"), 1.5);
    paintSolid(painter, polygon({{34, 32}, {50, 6}, {66, 32}}), QColor("#5A3A8A"), 1.5);
    for (int i = 0; i < 3; ++i) {
        // Glow and window share a centre, at y = 44, 60 and 76, with the glow underneath. The 44.0
        // matters: a braced point does not accept a computed int where it needs a floating-point
        // value.
        glow(painter, {50, 44.0 + i * 16}, 6, QColor(255, 220, 120, 200));
        paintFlat(painter, rounded(QRectF(47, 40 + i * 16, 6, 8), 3), QColor("#FFD870"), QColor("#3A3440"),
                  1);
    }
}

void drawPortal(QPainter& painter) {
    sky(painter, QColor("#1A1030"), QColor("#3A2A5A"));
    ground(painter, 86, QColor("#3A3440"));
    glow(painter, {50, 54}, 40, QColor(150, 90, 255, 170));
    paintFlat(painter, ellipse({50, 54}, 20, 30), QColor("#C8A0FF"), Qt::transparent, 0);
    paintFlat(painter, ellipse({50, 54}, 12, 20), QColor("#F4ECFF"), Qt::transparent, 0);
    QPainterPath arch;
    arch.moveTo(24, 88);
    arch.lineTo(24, 50);
    arch.cubicTo(24, 14, 76, 14, 76, 50);
    arch.lineTo(76, 88);
    // The arch is stroked twice. The light line is 3 units thinner than the dark one below it,
    // which leaves a dark rim of 1.5 on either side. Both come after the glow, which is wider than
    // the arch.
    strokeLine(painter, arch, QColor("#3A3440"), 10);
    strokeLine(painter, arch, QColor("#8A8494"), 7);
    for (int i = 0; i < 5; ++i) sparkle(painter, {30.0 + i * 10, 30.0 + (i % 2) * 40}, 3, Qt::white);
}

void drawRuins(QPainter& painter) {
    sky(painter, QColor("#E8C890"), QColor("#F8ECD0"));
    ground(painter, 82, QColor("#A89A6A"));
    // Each pair is the centre x and the top y of a column. The height is worked out as 86 less the
    // top, so columns broken at different heights all end on the same line.
    const double columns[][2] = {{18, 40}, {40, 60}, {64, 30}, {84, 54}};
    for (const auto& column : columns) {
        paintSolid(painter, rounded(QRectF(column[0] - 5, column[1], 10, 86 - column[1])), QColor("#E4DCC8"),
                   1.2);
        paintSolid(painter, rounded(QRectF(column[0] - 7, column[1] - 3, 14, 4)), QColor("#D0C8B0"), 1);
    }
    paintSolid(painter, rounded(QRectF(10, 28, 60, 6)), QColor("#D8D0B8"), 1.2);
    paintSolid(painter, polygon({{44, 88}, {56, 80}, {66, 88}}), QColor("#C8C0A8"), 1);
}

void drawMountain(QPainter& painter) {
    sky(painter, QColor("#5A8AD8"), QColor("#D0E4F8"));
    paintSolid(painter, polygon({{0, 100}, {30, 40}, {46, 62}, {64, 14}, {100, 100}}), QColor("#6A6A7A"),
               1.5);
    // Each snow cap begins at a peak of the ridge, (64, 14) or (30, 40), so moving a peak means
    // moving its cap as well.
    paintFlat(painter, polygon({{64, 14}, {72, 32}, {66, 30}, {60, 36}, {56, 30}}), QColor("#FFFFFF"),
              Qt::transparent, 0);
    paintFlat(painter, polygon({{30, 40}, {36, 52}, {30, 50}, {25, 52}}), QColor("#FFFFFF"), Qt::transparent,
              0);
    // The feet stand on the lower edge at x = 10, 36, 62 and 88, which puts the trees in front of
    // the slopes.
    for (int i = 0; i < 4; ++i) pine(painter, {10.0 + i * 26, 100}, 22, QColor("#2E5A3A"));
}

void drawSwamp(QPainter& painter) {
    sky(painter, QColor("#7A8A6A"), QColor("#B8C0A0"));
    verticalBackdrop(painter, QRectF(0, 66, 100, 34), QColor("#4A5A3A"), QColor("#2A3420"));
    for (int i = 0; i < 3; ++i)
        paintSolid(painter, ellipse({20.0 + i * 30, 78.0 + (i % 2) * 8}, 9, 3), QColor("#5A8A3A"), 1);
    QPainterPath tree;
    tree.moveTo(74, 70);
    tree.lineTo(76, 30);
    tree.lineTo(66, 18);
    // The second moveTo starts a separate stroke at the trunk, so the branch joins it without a
    // line from the tip of the first one.
    tree.moveTo(76, 40);
    tree.lineTo(90, 28);
    strokeLine(painter, tree, QColor("#3A2A1E"), 4);
    for (int i = 0; i < 6; ++i) {
        QPainterPath reed;
        reed.moveTo(6 + i * 5, 100);
        reed.lineTo(4 + i * 5, 70 + (i % 3) * 4);
        strokeLine(painter, reed, QColor("#5A6A2A"), 1.5);
    }
    for (int i = 0; i < 4; ++i)
        glow(painter, {30.0 + i * 14, 50.0 - (i % 2) * 10}, 5, QColor(200, 255, 120, 150));
}

void drawThrone(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, 100, 100), QColor("#5A1E2A"), QColor("#2A0E14"));
    paintFlat(painter, rounded(QRectF(0, 80, 100, 20)), QColor("#6A5A4A"), Qt::transparent, 0);
    // The carpet narrows from 20 units at the front edge to 12 at y = 80, where the floor meets
    // the wall, which gives the room its depth.
    paintFlat(painter, polygon({{40, 100}, {44, 80}, {56, 80}, {60, 100}}), QColor("#B8202A"),
              Qt::transparent, 0);
    // The back is painted first and the cushion, seat and jewel over it, so their order matters.
    // The points mirror each other about x = 50.
    paintSolid(painter, polygon({{34, 80}, {34, 24}, {42, 14}, {50, 22}, {58, 14}, {66, 24}, {66, 80}}),
               QColor("#E0B040"), 1.5);
    paintSolid(painter, rounded(QRectF(39, 30, 22, 40), 3), QColor("#A02A3A"), 1.2);
    paintSolid(painter, rounded(QRectF(30, 62, 40, 8), 2), QColor("#C89A30"), 1.2);
    paintSolid(painter, circle({50, 20}, 3), QColor("#60D0F0"), 1);
    for (int side = 0; side < 2; ++side) {
        // The pillars are centred 12 units from either side, and each light sits just above its
        // pillar's top at y = 30.
        const double x = side ? 88 : 12;
        paintSolid(painter, rounded(QRectF(x - 4, 30, 8, 50)), QColor("#8A7A6A"), 1);
        glow(painter, {x, 24}, 8, QColor(255, 180, 60, 200));
    }
}

}  // namespace

void addPlaces(Catalogue& catalogue) {
    using DrawPlace = void (*)(QPainter&);
    const std::pair<const char*, DrawPlace> places[] = {
        {"caverna", drawCave},  {"floresta", drawForest}, {"ponte", drawBridge}, {"lago", drawLake},
        {"torre", drawTower},   {"portal", drawPortal},   {"ruinas", drawRuins}, {"montanha", drawMountain},
        {"pantano", drawSwamp}, {"trono", drawThrone},
    };
    for (const auto& [name, draw] : places) {
        catalogue.add(QString("img3/%1.bmp").arg(name), kSide, kSide, [draw](QPainter& painter) {
            // The factor is 1.05, so a coordinate of 100 lands on 105; outlines grow with it.
            // Dividing by 100 as an integer would give 1 and leave a strip at the right and bottom
            // unpainted.
            painter.scale(kSide / 100.0, kSide / 100.0);
            draw(painter);
        });
    }
}

}  // namespace mrv::data
