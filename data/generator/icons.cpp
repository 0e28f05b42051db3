/*
 * Draws the symbols of the main window's buttons. The drawers work on a 100 by 100 canvas, and
 * drawButtonIcon maps that canvas onto the caller's box before choosing one by number. Some
 * buttons use the drawers declared in icons.h for other pictures too, the rest use the private
 * ones here. Within a symbol the shapes are laid from back to front, so moving a paint call
 * changes what is hidden.
 */
#include "data/generator/icons.h"

#include "data/generator/drawing.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

// Internal to this file, so it can differ from the ink of the same name that the picture of the
// gods uses.
const QColor kInk("#2B2118");

void drawHand(QPainter& painter) {
    QPainterPath hand;
    hand.addRoundedRect(QRectF(30, 48, 38, 36), 14, 14);
    // Rows are left, top and width. With a height of 34 the fingers end at 58 or 64, well inside
    // the palm that starts at 48, so the union has no gap.
    const double fingers[][3] = {{31, 30, 9}, {41, 24, 9}, {51, 24, 9}, {61, 30, 8}};
    for (const auto& finger : fingers) {
        QPainterPath one;
        one.addRoundedRect(QRectF(finger[0], finger[1], finger[2], 34), 4.5, 4.5);
        // United into one shape before painting, so the outline runs round the whole hand and not
        // across the finger joints.
        hand = hand.united(one);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-5, -4.5, 24, 10), 5, 5);
    // The thumb is built around the origin, turned there, then moved: the transform applies the
    // call written last first. Its inner end lands near (39, 50) inside the palm and its tip
    // sticks out to the left near (20, 65).
    hand = hand.united(QTransform().translate(24, 62).rotate(-40).map(thumb));
    paintSolid(painter, hand, QColor("#F2C29A"), 3);
    paintSolid(painter, heartShape({50, 16}, 22), QColor("#E8457A"), 2.5);
}

void drawImpact(QPainter& painter) {
    paintSolid(painter, starShape({52, 52}, 44, 22, 11, -80), QColor("#F4A020"), 3);
    paintSolid(painter, starShape({52, 52}, 26, 13, 9, -60), QColor("#FFE45A"), 2);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(36, 38, 32, 28), 10, 10);
    paintSolid(painter, fist, QColor("#E9A57C"), 3);
    for (int i = 0; i < 3; ++i) {
        QPainterPath knuckle;
        // Lines at x = 44, 52 and 60 split the fist, 36 to 68 wide, into four fingers of 8.
        knuckle.moveTo(44 + i * 8, 40);
        knuckle.lineTo(44 + i * 8, 50);
        strokeLine(painter, knuckle, darker(QColor("#E9A57C"), 0.5), 2.5);
    }
}

void drawSheet(QPainter& painter) {
    QPainterPath board;
    board.addRoundedRect(QRectF(20, 12, 60, 80), 6, 6);
    paintSolid(painter, board, QColor("#A0703C"), 3);
    paintFlat(painter, polygon({{27, 20}, {73, 20}, {73, 86}, {27, 86}}), QColor("#FBF7EA"), kInk, 2);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(38, 6, 24, 12), 3, 3);
    paintSolid(painter, clip, QColor("#B8BCC4"), 2.5);
    paintSolid(painter, QPainterPath(circle({41, 38}, 9)), QColor("#7FB4E0"), 2);
    for (int i = 0; i < 4; ++i) {
        QPainterPath line;
        // The rows lie at y = 34, 46, 58 and 70. The first two start at 55 to clear the portrait,
        // which reaches x = 50 and y = 47; the lower two have the full width from 33.
        line.moveTo(i < 2 ? 55 : 33, 34 + i * 12);
        line.lineTo(67, 34 + i * 12);
        strokeLine(painter, line, QColor("#5A6A8A"), 3);
    }
}

void drawElementsIcon(QPainter& painter) {
    QPainterPath flame;
    flame.moveTo(30, 8);
    flame.cubicTo(44, 24, 42, 42, 30, 46);
    flame.cubicTo(16, 42, 16, 26, 30, 8);
    paintSolid(painter, flame, QColor("#EE5A22"), 2.5);
    QPainterPath drop;
    drop.moveTo(72, 8);
    drop.cubicTo(80, 24, 88, 30, 86, 38);
    drop.cubicTo(84, 48, 60, 48, 58, 38);
    drop.cubicTo(56, 30, 64, 24, 72, 8);
    paintSolid(painter, drop, QColor("#2E8AD8"), 2.5);
    QPainterPath leaf;
    leaf.moveTo(14, 90);
    leaf.cubicTo(14, 62, 36, 54, 46, 56);
    leaf.cubicTo(48, 74, 36, 92, 14, 90);
    paintSolid(painter, leaf, QColor("#4EA43A"), 2.5);
    QPainterPath vein;
    vein.moveTo(16, 88);
    vein.lineTo(42, 60);
    strokeLine(painter, vein, QColor("#1F4D17"), 2);
    // The base strip is added as a separate subpath over the lower part of the circles, and
    // simplified() below resolves the overlaps before the outline is drawn.
    QPainterPath cloud = circle({66, 74}, 10).united(circle({78, 68}, 12)).united(circle({88, 76}, 9));
    cloud.addRoundedRect(QRectF(58, 74, 38, 12), 6, 6);
    paintSolid(painter, cloud.simplified(), QColor("#DCEBFA"), 2.5);
}

void drawSchool(QPainter& painter) {
    QPainterPath book = polygon({{14, 62}, {50, 70}, {86, 62}, {86, 86}, {50, 94}, {14, 86}});
    paintSolid(painter, book, QColor("#C0392B"), 3);
    paintFlat(painter, polygon({{18, 62}, {50, 69}, {50, 86}, {18, 80}}), QColor("#FBF3DC"), kInk, 1.5);
    paintFlat(painter, polygon({{82, 62}, {50, 69}, {50, 86}, {82, 80}}), QColor("#F3E8C8"), kInk, 1.5);
    paintSolid(painter, polygon({{50, 12}, {92, 28}, {50, 44}, {8, 28}}), QColor("#2B2F45"), 3);
    QPainterPath cap;
    cap.moveTo(28, 36);
    cap.lineTo(28, 50);
    cap.quadTo(50, 62, 72, 50);
    cap.lineTo(72, 36);
    // The cap's upper edge dips to (50, 44), the front corner of the board, and its sides start
    // close to the board's lower edges. That lets it be painted after the board without covering
    // it.
    cap.lineTo(50, 44);
    cap.closeSubpath();
    paintSolid(painter, cap, QColor("#3A3F5C"), 3);
    QPainterPath tassel;
    tassel.moveTo(50, 28);
    tassel.lineTo(84, 34);
    tassel.lineTo(84, 52);
    strokeLine(painter, tassel, QColor("#F4C430"), 3);
    paintSolid(painter, circle({84, 54}, 4), QColor("#F4C430"), 1.5);
}

void drawDome(QPainter& painter) {
    paintSolid(painter, rounded(QRectF(14, 58, 72, 30)), QColor("#E8DCC0"), 3);
    QPainterPath dome;
    dome.moveTo(18, 58);
    // Qt measures angles anticlockwise from three o'clock, so 180 with a sweep of -180 goes from
    // the left over the top to the right. The rectangle is centred at y = 58, which makes the arc
    // begin exactly at the moveTo point and end at (82, 58).
    dome.arcTo(QRectF(18, 22, 64, 72), 180, -180);
    dome.closeSubpath();
    paintSolid(painter, dome, QColor("#4C8FD0"), 3);
    for (int i = 0; i < 4; ++i) {
        QPainterPath rib;
        rib.moveTo(50, 22);
        // The ribs fan out from the top to x = 26, 42, 58 and 74. The control point lies 8 further
        // out than the foot, to the left for the first two and to the right for the others, so
        // they bulge with the dome.
        rib.quadTo(26 + i * 16 - (i < 2 ? 8 : -8), 34, 26 + i * 16, 58);
        strokeLine(painter, rib, QColor("#BFE0FF"), 1.8);
    }
    for (int i = 0; i < 4; ++i)
        paintSolid(painter, rounded(QRectF(20 + i * 18, 64, 6, 24)), QColor("#C8B890"), 1.5);
    // Painted after the columns because it covers their feet, which reach 88 while the step starts
    // at 86.
    paintSolid(painter, rounded(QRectF(10, 86, 80, 6)), QColor("#B0A080"), 2);
    QPainterPath pole;
    pole.moveTo(50, 22);
    pole.lineTo(50, 6);
    strokeLine(painter, pole, kInk, 2.5);
    paintSolid(painter, polygon({{50, 6}, {66, 10}, {50, 15}}), QColor("#E74C3C"), 2);
}

void drawColosseum(QPainter& painter) {
    QPainterPath wall;
    wall.moveTo(8, 36);
    wall.quadTo(50, 20, 92, 36);
    wall.lineTo(92, 84);
    wall.quadTo(50, 72, 8, 84);
    wall.closeSubpath();
    paintSolid(painter, wall, QColor("#D9B98A"), 3);
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 5; ++i) {
            const double x = 14 + i * 16;
            // The same parabola as the wall's top edge, which drops 8 over a half-width of 42, so
            // the arches follow the curve. The outer arch at x = 14 has its centre at 20 and sags
            // (30 / 42)² * 8, about 4.1; the middle one hardly moves. The upper row thus stays 4
            // below the wall's top.
            const double sag = std::pow((x + 6 - 50) / 42.0, 2) * 8;
            const double y = 38 + row * 22 - 6 + sag;
            QPainterPath arch;
            arch.moveTo(x, y + 16);
            arch.lineTo(x, y + 6);
            // The line before ends at (x, y + 6), the left end of this half circle, so the arc
            // adds no connecting edge.
            arch.arcTo(QRectF(x, y, 12, 12), 180, -180);
            arch.lineTo(x + 12, y + 16);
            arch.closeSubpath();
            paintFlat(painter, arch, QColor("#5A3B1E"), QColor("#8A6238"), 1.5);
        }
    }
    QPainterPath swordA;
    swordA.moveTo(26, 6);
    swordA.lineTo(74, 30);
    QPainterPath swordB;
    swordB.moveTo(74, 6);
    swordB.lineTo(26, 30);
    strokeLine(painter, swordA, QColor("#8A8F9A"), 5);
    strokeLine(painter, swordB, QColor("#8A8F9A"), 5);
    // Both light cores come after both dark strokes. If one sword were finished before the other,
    // the second one's dark edge would cut across the first at the crossing.
    strokeLine(painter, swordA, QColor("#E8ECF2"), 2);
    strokeLine(painter, swordB, QColor("#E8ECF2"), 2);
}

void drawShadowBook(QPainter& painter) {
    QPainterPath pages;
    pages.addRoundedRect(QRectF(22, 14, 62, 76), 4, 4);
    // The pages have the cover's size but lie 6 to the right and 4 lower. Painted first, they show
    // just as a strip along the right and bottom edges.
    paintFlat(painter, pages, QColor("#F2E8D0"), kInk, 2.5);
    QPainterPath cover;
    cover.addRoundedRect(QRectF(16, 10, 62, 76), 6, 6);
    paintSolid(painter, cover, QColor("#3E2456"), 3);
    paintFlat(painter, rounded(QRectF(16, 10, 8, 76)), QColor("#281638"), Qt::transparent, 0);
    // The cutting disc is shifted by (8, -6), a distance of 10, so the crescent opens to the upper
    // right and is 18 - (15 - 10) = 13 thick at the lower left.
    const QPainterPath moon = circle({50, 44}, 18).subtracted(circle({58, 38}, 15));
    paintSolid(painter, moon, QColor("#F4E6A0"), 2);
    sparkle(painter, {62, 62}, 7, QColor("#E8D8FF"));
    sparkle(painter, {36, 26}, 5, QColor("#E8D8FF"));
}

void drawRitualCircle(QPainter& painter) {
    paintSolid(painter, circle({50, 54}, 40), QColor("#3B2F4F"), 3);
    paintFlat(painter, circle({50, 54}, 34), Qt::transparent, QColor("#F4D36A"), 2.5);
    QPainterPath lines;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees visit every second corner of a pentagon: -90 (the top), 54, 198,
        // 342, 486. closeSubpath() adds the fifth edge, so the star is one continuous line, 1
        // inside the ring of radius 34.
        const double a = (-90 + i * 144) * std::numbers::pi / 180;
        const QPointF point(50 + 33 * std::cos(a), 54 + 33 * std::sin(a));
        if (i == 0) {
            lines.moveTo(point);
        } else {
            lines.lineTo(point);
        }
    }
    lines.closeSubpath();
    strokeLine(painter, lines, QColor("#F4D36A"), 2.5);
    for (int i = 0; i < 4; ++i) {
        const double a = (-45 + i * 90) * std::numbers::pi / 180;
        // The candles stand on the diagonals at radius 42, across the rim of the disc of radius
        // 40. The first is at about (79.7, 24.3), and its flame is centred 10 higher, just above
        // the candle's top edge at 6.
        const QPointF base(50 + 42 * std::cos(a), 54 + 42 * std::sin(a));
        paintSolid(painter, rounded(QRectF(base.x() - 4, base.y() - 6, 8, 12)), QColor("#F7F0DC"), 1.5);
        glow(painter, base - QPointF(0, 10), 8, QColor(255, 200, 80, 200));
        paintFlat(painter, ellipse(base - QPointF(0, 10), 2.5, 4.5), QColor("#FFB020"), Qt::transparent, 0);
    }
}

void drawEncounter(QPainter& painter) {
    // The ears are the same for both heads and go first, so the head's circle hides their bases.
    // `side` mirrors just the eye and the smile.
    const auto head = [&painter](QPointF centre, const QColor& colour, bool facingRight) {
        const double side = facingRight ? 1 : -1;
        paintSolid(
            painter,
            polygon({centre + QPointF(-14, -8), centre + QPointF(-10, -28), centre + QPointF(-2, -14)}),
            colour, 2.5);
        paintSolid(painter,
                   polygon({centre + QPointF(14, -8), centre + QPointF(10, -28), centre + QPointF(2, -14)}),
                   colour, 2.5);
        paintSolid(painter, circle(centre, 18), colour, 3);
        paintFlat(painter, circle(centre + QPointF(side * 7, -3), 4), Qt::white, kInk, 1.5);
        // One unit further forward than the white, so the two heads look at each other.
        paintFlat(painter, circle(centre + QPointF(side * 8, -3), 2), kInk, Qt::transparent, 0);
        QPainterPath smile;
        smile.moveTo(centre + QPointF(side * 2, 7));
        smile.quadTo(centre + QPointF(side * 8, 12), centre + QPointF(side * 13, 6));
        strokeLine(painter, smile, kInk, 2);
    };
    head({26, 64}, QColor("#5DA9E9"), true);
    head({74, 64}, QColor("#F39C4A"), false);
    paintSolid(painter, heartShape({50, 22}, 20), QColor("#E8457A"), 2.5);
}

void drawAscension(QPainter& painter) {
    glow(painter, {50, 50}, 46, QColor(255, 236, 150, 180));
    for (int side = -1; side <= 1; side += 2) {
        for (int feather = 0; feather < 4; ++feather) {
            QPainterPath wing;
            // Feathers start at y = 42, 51, 60 and 69, and their tips draw in from 44 to 32 units
            // off the centre line. Lower feathers are painted later and overlap the ones above;
            // the arrow comes last, over both wings.
            const double y = 42 + feather * 9;
            wing.moveTo(50 + side * 10, y);
            wing.quadTo(50 + side * (30 + feather * 2), y - 26 + feather * 4, 50 + side * (44 - feather * 4),
                        y - 12 + feather * 3);
            wing.quadTo(50 + side * 30, y + 2, 50 + side * 10, y + 8);
            wing.closeSubpath();
            paintSolid(painter, wing, QColor("#FBFBFF"), 2);
        }
    }
    QPainterPath arrow = polygon({{50, 6}, {70, 32}, {58, 32}, {58, 92}, {42, 92}, {42, 32}, {30, 32}});
    paintSolid(painter, arrow, QColor("#F2B01E"), 3);
}

void drawQuill(QPainter& painter) {
    QPainterPath feather;
    feather.moveTo(92, 8);
    feather.cubicTo(70, 14, 54, 36, 50, 60);
    feather.cubicTo(62, 50, 84, 34, 92, 8);
    paintSolid(painter, feather, QColor("#F8F8F8"), 2);
    QPainterPath shaft;
    shaft.moveTo(90, 10);
    // The shaft runs past the feather's lower end at (50, 60), and that bare piece is the writing
    // tip.
    shaft.lineTo(44, 72);
    strokeLine(painter, shaft, kInk, 2.5);
}

}  // namespace

// Any number without a case of its own, 16 included, gets the scroll with the quill over it.
void drawButtonIcon(QPainter& painter, int number, const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    // Set after the translation, so the scale acts on the drawers' coordinates and not on the
    // box's position: (100, 100) lands on the box's bottom right corner. The two factors are
    // independent, so a box that isn't square stretches the symbol. The restore() at the end
    // undoes both for the caller.
    painter.scale(box.width() / 100, box.height() / 100);
    switch (number) {
        case 1:
            drawGlobe(painter);
            break;
        case 2:
            drawHand(painter);
            break;
        case 3:
            drawImpact(painter);
            break;
        case 4:
            drawSheet(painter);
            break;
        case 5:
            drawElementsIcon(painter);
            break;
        case 6:
            drawSchool(painter);
            break;
        case 7:
            drawDome(painter);
            break;
        case 8:
            drawColosseum(painter);
            break;
        case 9:
            drawFlask(painter, QColor("#4CD964"));
            break;
        case 10:
            drawWand(painter);
            break;
        case 11:
            drawShadowBook(painter);
            break;
        case 12:
            drawRitualCircle(painter);
            break;
        case 13:
            drawCrystalBall(painter);
            break;
        case 14:
            drawEncounter(painter);
            break;
        case 15:
            drawAscension(painter);
            break;
        default:
            drawScroll(painter);
            drawQuill(painter);
            break;
    }
    painter.restore();
}

}  // namespace mrv::data
