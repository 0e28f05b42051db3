/*
 * Draws the bitmaps of the laboratory's games and of the quest moves and registers them in the
 * catalogue. addLaboratoryPictures is the one entry point: it pairs a path and a pixel size with a
 * callable that paints the picture. The drawers use absolute pixel coordinates, so the size
 * registered there and the numbers inside the drawer must change together. The glyph and quest
 * tiles share kGlyph as their side.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace mrv::data {
namespace {

// The laboratory's games: nine glyph tiles, the training box and its animal (resting and standing
// up), and the clasped arms of the arm wrestling.
constexpr int kGlyph = 40;
const QColor kGlyphLight("#7FF0FF");

// Returns bare lines on the 40 by 40 tile, without colour or width, because drawGlyph strokes the
// same path several times. Numbers without a case, 9 included, give the eye shape.
QPainterPath glyphStrokes(int number) {
    QPainterPath path;
    switch (number) {
        case 1:
            path.moveTo(20, 8);
            path.lineTo(20, 32);
            // A new moveTo starts a separate stroke within the same path, so one path can hold
            // lines that don't touch.
            path.moveTo(20, 14);
            path.lineTo(29, 22);
            break;
        case 2:
            path.moveTo(13, 8);
            path.lineTo(13, 32);
            path.moveTo(27, 8);
            path.lineTo(27, 32);
            path.moveTo(13, 12);
            path.lineTo(27, 28);
            break;
        case 3:
            path.moveTo(20, 8);
            path.lineTo(31, 30);
            path.lineTo(9, 30);
            path.closeSubpath();
            break;
        case 4:
            path.addEllipse(QPointF(20, 20), 11, 11);
            path.addEllipse(QPointF(20, 20), 2, 2);
            break;
        case 5:
            path.moveTo(20, 32);
            path.lineTo(20, 8);
            path.moveTo(11, 17);
            path.lineTo(20, 8);
            path.lineTo(29, 17);
            break;
        case 6:
            path.moveTo(24, 7);
            path.lineTo(14, 20);
            path.lineTo(26, 20);
            path.lineTo(16, 33);
            break;
        case 7:
            for (int i = 0; i <= 30; ++i) {
                // A spiral in 30 straight pieces: the last point has the angle 30 * 0.42 = 12.6,
                // almost exactly two turns, and the radius 30 * 0.4 = 12, which keeps it inside
                // the frame.
                const double angle = i * 0.42;
                const QPointF point(20 + std::cos(angle) * i * 0.4, 20 + std::sin(angle) * i * 0.4);
                if (i == 0) {
                    path.moveTo(point);
                } else {
                    path.lineTo(point);
                }
            }
            break;
        case 8:
            // addPath() keeps crescent and star as separate outlines, with no line joining them.
            path.addPath(circle({18, 20}, 11).subtracted(circle({23, 17}, 9)));
            path.addPath(starShape({27, 25}, 5, 2, 4));
            break;
        default:
            path.moveTo(7, 20);
            path.quadTo(20, 6, 33, 20);
            path.quadTo(20, 34, 7, 20);
            path.addEllipse(QPointF(20, 20), 4, 4);
            break;
    }
    return path;
}

void drawGlyph(QPainter& painter, int number) {
    verticalBackdrop(painter, QRectF(0, 0, kGlyph, kGlyph), QColor("#5A6478"), QColor("#2A3040"));
    painter.setPen(QPen(QColor("#8A94A8"), 1));
    painter.setBrush(Qt::NoBrush);
    // A pen of width 1 centred on 1.5 covers exactly the pixels from 1 to 2, which leaves a margin
    // of one pixel round the frame.
    painter.drawRoundedRect(QRectF(1.5, 1.5, kGlyph - 3, kGlyph - 3), 4, 4);
    const QPainterPath strokes = glyphStrokes(number);
    // Widest and faintest first: the strokes of 7, 3 and 1.2 stack up into a halo, a coloured line
    // and a white core. In the reverse order the wider strokes would paint over the core.
    strokeLine(painter, strokes, withAlpha(kGlyphLight, 70), 7);
    strokeLine(painter, strokes, kGlyphLight, 3);
    strokeLine(painter, strokes, Qt::white, 1.2);
}

void drawBox(QPainter& painter) {
    const QRectF area(0, 0, 136, 72);
    verticalBackdrop(painter, area, QColor("#E8DCC0"), QColor("#C8B48A"));
    for (int i = 0; i < 9; ++i) {
        QPainterPath slat;
        slat.moveTo(i * 17, 0);
        slat.lineTo(i * 17, 50);
        strokeLine(painter, slat, QColor(120, 90, 50, 50), 1);
    }
    paintSolid(painter, rounded(QRectF(0, 50, 136, 22)), QColor("#A8845A"), 1);
    painter.setPen(QPen(QColor("#5A3A1E"), 4));
    // drawRect() fills with the current brush, so without this line a brush left set would cover
    // the wall and floor already painted.
    painter.setBrush(Qt::NoBrush);
    // A pen of 4 centred 2 inside the edge covers the outer 4 pixels on all sides and reaches the
    // edge of the 136 by 72 picture. The panel below ends at x = 132, right against it.
    painter.drawRect(QRectF(2, 2, 132, 68));
    paintSolid(painter, rounded(QRectF(120, 18, 12, 30), 3), QColor("#8A8F9A"), 1.5);
    paintSolid(painter, circle({126, 26}, 4.5), QColor("#E8402E"), 1.2);
    paintSolid(painter, ellipse({18, 56}, 9, 3.5), QColor("#D8D8E0"), 1);
    paintFlat(painter, circle({15, 54}, 1.8), QColor("#E8B040"), Qt::transparent, 0);
    paintFlat(painter, circle({20, 55}, 1.8), QColor("#E8B040"), Qt::transparent, 0);
}

void drawAnimal(QPainter& painter, bool standing) {
    verticalBackdrop(painter, QRectF(0, 0, 32, 32), QColor("#E0D2B2"), QColor("#C8B48A"));
    const QColor fur("#9A9AA8");
    // Saved in both poses, so that the restore() below has its match even when nothing was turned.
    // The backdrop comes before it and stays level.
    painter.save();
    if (standing) {
        // Read from the last call up: the point (16, 14) goes to the origin, is turned 70 degrees
        // anticlockwise and lands on (16, 16). The head at (23, 19) ends near (23, 11) and the
        // body at (13, 21) near (22, 21), so the animal that faced right now rears up.
        painter.translate(16, 16);
        painter.rotate(-70);
        painter.translate(-16, -14);
    }
    QPainterPath tail;
    tail.moveTo(6, 22);
    tail.quadTo(-2, 24, 2, 14);
    strokeLine(painter, tail, QColor("#E8A0B0"), 1.6);
    paintSolid(painter, ellipse({13, 21}, 9, 6.5), fur, 1.2);
    paintSolid(painter, ellipse({23, 19}, 6, 5), fur, 1.2);
    paintSolid(painter, circle({21, 13.5}, 3.4), QColor("#E8A0B0"), 1);
    paintFlat(painter, circle({25.5, 18}, 1.3), QColor("#141018"), Qt::transparent, 0);
    paintFlat(painter, circle({29, 20}, 1.2), QColor("#E8708A"), Qt::transparent, 0);
    painter.restore();
    // The feet are painted after the restore(), in the picture's own coordinates, so they stay
    // flat on the ground while the body is turned.
    if (!standing) {
        for (double x : {9.0, 17.0})
            paintSolid(painter, ellipse({x, 27.5}, 2.5, 1.5), QColor("#E8A0B0"), 0.6);
    } else {
        paintSolid(painter, ellipse({14, 29}, 4, 1.6), QColor("#E8A0B0"), 0.6);
    }
}

void drawArms(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, 96, 64), QColor("#F0E0C0"), QColor("#B8946A"));
    paintSolid(painter, rounded(QRectF(0, 52, 96, 12)), QColor("#7A5230"), 1.2);
    const auto arm = [&painter](QPointF elbow, QPointF wrist, const QColor& skin) {
        QPainterPath forearm;
        forearm.moveTo(elbow);
        forearm.lineTo(wrist);
        // The dark stroke is 3 wider than the skin, which leaves a rim of 1.5 on both sides.
        strokeLine(painter, forearm, darker(skin, 0.5), 15);
        strokeLine(painter, forearm, skin, 12);
    };
    arm({14, 56}, {42, 22}, QColor("#E8B890"));
    arm({82, 56}, {54, 22}, QColor("#6DBF6A"));
    paintSolid(painter, ellipse({44, 18}, 11, 10), QColor("#E8B890"), 1.5);
    // The second hand overlaps the first, so this order puts it in front. The finger lines that
    // follow use a darker tone of the first arm's skin and lie across it, which makes the first
    // hand seem to grip.
    paintSolid(painter, ellipse({52, 18}, 11, 10), QColor("#6DBF6A"), 1.5);
    for (int i = 0; i < 3; ++i) {
        QPainterPath finger;
        finger.moveTo(47, 12 + i * 4);
        finger.lineTo(55, 12 + i * 4);
        strokeLine(painter, finger, darker(QColor("#E8B890"), 0.4), 1.2);
    }
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath strain;
        // Everything is arranged about x = 48, the middle of the picture, so these marks start at
        // 30 and 66 and slant outwards.
        strain.moveTo(48 + side * 18, 8);
        strain.lineTo(48 + side * 24, 4);
        strokeLine(painter, strain, QColor("#5A3A1E"), 1.5);
    }
}

// The four moves of a domain quest on a tile of their own, warm where the glyphs are cold: an arrow
// onwards, a magnifying glass, two crossed swords and a rising star.
enum class QuestMove { Proceed, Investigate, Face, Strengthen };

void drawQuestMove(QPainter& painter, QuestMove move) {
    verticalBackdrop(painter, QRectF(0, 0, kGlyph, kGlyph), QColor("#7A5A3A"), QColor("#3A2818"));
    painter.setPen(QPen(QColor("#B8946A"), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1.5, 1.5, kGlyph - 3, kGlyph - 3), 4, 4);
    const QColor gold("#F0C860");
    switch (move) {
        case QuestMove::Proceed:
            paintSolid(painter, polygon({{8, 15}, {22, 15}, {22, 8}, {33, 20}, {22, 32}, {22, 25}, {8, 25}}),
                       QColor("#6DBF6A"), 1.5);
            break;
        // The braces are needed: `handle` is initialised here, and C++ does not let the later
        // cases jump past an initialisation in the same scope.
        case QuestMove::Investigate: {
            QPainterPath handle;
            handle.moveTo(24, 24);
            handle.lineTo(33, 33);
            strokeLine(painter, handle, QColor("#5A3A1E"), 5);
            paintSolid(painter, circle({17, 17}, 10), gold, 1.5);
            // The blue disc of radius 7 over the gold one of radius 10 leaves a ring 3 wide. The
            // handle was painted before them, so its end is tucked under that ring.
            paintFlat(painter, circle({17, 17}, 7), QColor("#A8D8F0"), Qt::transparent, 0);
            paintFlat(painter, circle({14.5, 14.5}, 2), QColor(255, 255, 255, 200), Qt::transparent, 0);
            break;
        }
        case QuestMove::Face:
            for (int side = -1; side <= 1; side += 2) {
                QPainterPath blade;
                // The blades run from (32, 8) to (11, 29) and from (8, 8) to (29, 29) and cross at
                // (20, 20). One sword is finished before the next, so the second lies on top.
                blade.moveTo(20 - side * 12, 8);
                blade.lineTo(20 + side * 9, 29);
                strokeLine(painter, blade, QColor("#3A4048"), 4.5);
                strokeLine(painter, blade, QColor("#D8E0E8"), 2.5);
                QPainterPath guard;
                guard.moveTo(20 + side * 5, 30);
                guard.lineTo(20 + side * 13, 25);
                strokeLine(painter, guard, gold, 3);
                // 12.0 makes the sum a double: inside braces an int variable would be a narrowing
                // conversion to the point's coordinate, which does not compile.
                paintSolid(painter, circle({20 + side * 12.0, 32}, 2.5), QColor("#8A3A2A"), 1);
            }
            break;
        case QuestMove::Strengthen:
            glow(painter, {20, 22}, 14, QColor(255, 200, 90, 150));
            paintSolid(painter, starShape({20, 22}, 11, 4.5, 4), gold, 1.2);
            paintSolid(painter, polygon({{20, 3}, {25, 9}, {15, 9}}), QColor("#E8402E"), 1);
            break;
    }
}

}  // namespace

void addLaboratoryPictures(Catalogue& catalogue) {
    for (int number = 1; number <= 9; ++number) {
        // `number` is captured by value because the callable is handed to the catalogue, and the
        // loop variable is gone after its turn. A reference would dangle. The paths run from
        // img2/glifo1.bmp to img2/glifo9.bmp.
        catalogue.add(QString("img2/glifo%1.bmp").arg(number), kGlyph, kGlyph,
                      [number](QPainter& painter) { drawGlyph(painter, number); });
    }
    catalogue.add("img2/caixa.bmp", 136, 72, drawBox);
    catalogue.add("img2/anim.bmp", 32, 32, [](QPainter& painter) { drawAnimal(painter, false); });
    catalogue.add("img2/anim2.bmp", 32, 32, [](QPainter& painter) { drawAnimal(painter, true); });
    catalogue.add("img2/braco.bmp", 96, 64, drawArms);
    const std::pair<const char*, QuestMove> moves[] = {{"prosseguir", QuestMove::Proceed},
                                                       {"investigar", QuestMove::Investigate},
                                                       {"enfrentar", QuestMove::Face},
                                                       {"fortalecer", QuestMove::Strengthen}};
    // The first member becomes the file name, as in img2/enfrentar.bmp for Face, and the second is
    // copied into the callable. A new move needs a row here and a case in drawQuestMove.
    for (const auto& [name, move] : moves) {
        catalogue.add(QString("img2/%1.bmp").arg(name), kGlyph, kGlyph,
                      [move](QPainter& painter) { drawQuestMove(painter, move); });
    }
}

}  // namespace mrv::data
