/*
 * Paints a guide character in two expressions and five small decorations, and registers them in
 * the catalogue under their file names. Each drawing function fills its whole square with a
 * backdrop first, then layers shapes from back to front, so the order of calls decides what hides
 * what. Coordinates are the picture's own pixels, except where a function moves the painter's
 * origin. addEditorPictures is the entry point and pairs every name with a size and a drawing
 * function.
 */
#include "data/generator/catalogue.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"
#include "data/generator/icons.h"

namespace mrv::data {
namespace {

// The domain editor's guide, a round little creature with leaf ears and a quill, in its two faces
// (attentive, and eyes shut with a broad smile), and the five pictures that decorate the window.
constexpr int kGuide = 96;
// The decorations' coordinates are written for this side, so changing it alone would not rescale
// them.
constexpr int kDecoration = 48;
const QColor kFur("#4AB8B0");
const QColor kInk("#1E3A3A");

// Ears and feet are painted before the body, whose circle of radius 32 around (48, 54) then hides
// their inner ends. The quill comes after the body, so it lies in front.
void drawGuide(QPainter& painter, bool delighted) {
    radialBackdrop(painter, QRectF(0, 0, kGuide, kGuide), QColor("#FFF8E0"), QColor("#E8C888"));
    groundShadow(painter, {48, 88}, 30, 5);
    // side is -1 and then 1, mirroring each part about x = 48: the ears start at x = 34 and x =
    // 62.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath ear;
        ear.moveTo(48 + side * 14, 26);
        ear.quadTo(48 + side * 40, 4, 48 + side * 38, 30);
        ear.quadTo(48 + side * 30, 34, 48 + side * 14, 26);
        paintSolid(painter, ear, QColor("#7ACB5A"), 1.6);
        paintSolid(painter, ellipse({48 + side * 12.0, 84}, 9, 5), darker(kFur, 0.15), 1.4);
    }
    paintSolid(painter, circle({48, 54}, 32), kFur, 2);
    paintFlat(painter, ellipse({48, 64}, 19, 16), QColor("#E8FFF8"), Qt::transparent, 0);
    QPainterPath quill;
    quill.moveTo(66, 76);
    quill.cubicTo(70, 56, 80, 40, 92, 30);
    quill.cubicTo(90, 48, 80, 64, 66, 76);
    paintSolid(painter, quill, QColor("#F4A04A"), 1.2);
    QPainterPath shaft;
    shaft.moveTo(64, 80);
    shaft.quadTo(78, 56, 90, 33);
    for (int i = 1; i < 4; ++i) {
        const QPointF at = shaft.pointAtPercent(0.3 + i * 0.17);
        shaft.moveTo(at);
        shaft.lineTo(at + QPointF(5, 3));
    }
    strokeLine(painter, shaft, QColor("#8A4A1A"), 1.2);
    // The paw goes on after the quill and covers its lower end at (66, 76), while the shaft's foot
    // at (64, 80) still shows below, so the quill looks held.
    paintSolid(painter, circle({68, 72}, 6), kFur, 1.5);
    // Filled by position in the order of FaceLayout's fields. The last value is ownMouth: the
    // delighted guide turns the shared mouth off and gets the smile below instead.
    const FaceLayout face{{38, 48}, {58, 48}, 6.5,   QColor("#7A4A2A"), {48, 60}, 14, kInk,
                          kFur,     false,    false, delighted};
    // Blink is used here for its shut eyes, which together with the smile make the delighted face.
    drawFace(painter, face, delighted ? Mood::Blink : Mood::Normal);
    if (delighted) {
        QPainterPath smile;
        // Both curves join the same two corners; at the middle the upper one dips to y = 59.5 and
        // the lower to 65, leaving an open mouth 5.5 high.
        smile.moveTo(39, 58);
        smile.quadTo(48, 61, 57, 58);
        smile.quadTo(48, 72, 39, 58);
        paintFlat(painter, smile, QColor("#8A2A3A"), kInk, 1.4);
        for (double x : {32.0, 64.0})
            paintFlat(painter, ellipse({x, 57}, 5, 3), QColor(255, 120, 140, 150), Qt::transparent, 0);
    }
}

void decorationBackground(QPainter& painter) {
    radialBackdrop(painter, QRectF(0, 0, kDecoration, kDecoration), QColor("#FFF8E8"), QColor("#D8C8A8"));
}

void drawMapDecoration(QPainter& painter) {
    decorationBackground(painter);
    // The corners alternate in height at x = 6, 18, 30 and 42, like a sheet folded in four; the
    // fold lines must keep to the inner corners at 18 and 30.
    paintSolid(painter, polygon({{6, 12}, {18, 8}, {30, 12}, {42, 8}, {42, 38}, {30, 42}, {18, 38}, {6, 42}}),
               QColor("#F0DCA8"), 1.4);
    QPainterPath folds;
    folds.moveTo(18, 8);
    folds.lineTo(18, 38);
    folds.moveTo(30, 12);
    folds.lineTo(30, 42);
    strokeLine(painter, folds, QColor(120, 90, 50, 120), 1);
    QPainterPath route;
    route.moveTo(10, 34);
    route.cubicTo(18, 20, 28, 34, 36, 16);
    // strokeLine draws only solid lines, so the dashed pen is set by hand. No brush is set, so a
    // brush already on the painter would fill the open route.
    painter.save();
    painter.setPen(QPen(QColor("#A0302A"), 1.6, Qt::DashLine));
    painter.drawPath(route);
    painter.restore();
    QPainterPath cross;
    // Centred on (36, 16), where the route ends.
    cross.moveTo(33, 13);
    cross.lineTo(39, 19);
    cross.moveTo(39, 13);
    cross.lineTo(33, 19);
    strokeLine(painter, cross, QColor("#A0302A"), 2);
}

void drawKey(QPainter& painter) {
    decorationBackground(painter);
    // The backdrop has to be painted before the turn. The key is then laid out along the x axis
    // around the origin, and -35 degrees lifts its right end, the one with the bits.
    painter.translate(24, 24);
    painter.rotate(-35);
    // Subtracting the inner circle leaves a real hole through which the backdrop shows.
    paintSolid(painter, circle({-12, 0}, 8).subtracted(circle({-12, 0}, 3.5)), QColor("#E0B040"), 1.4);
    paintSolid(painter, rounded(QRectF(-5, -2.5, 24, 5), 1), QColor("#E0B040"), 1.4);
    paintSolid(painter, rounded(QRectF(12, 2, 4, 6)), QColor("#E0B040"), 1.2);
    paintSolid(painter, rounded(QRectF(6, 2, 3, 5)), QColor("#E0B040"), 1.2);
}

void drawTorch(QPainter& painter) {
    decorationBackground(painter);
    glow(painter, {24, 14}, 16, QColor(255, 180, 60, 200));
    paintSolid(painter, polygon({{21, 44}, {19, 20}, {29, 20}, {27, 44}}), QColor("#8A5A30"), 1.2);
    // Covers the top of the handle at y = 20; the flame follows and rises from inside this collar.
    paintSolid(painter, rounded(QRectF(17, 17, 14, 6), 2), QColor("#6A6E7A"), 1.2);
    flameTongue(painter, {24, 18}, {24, 3}, 8, QColor("#E0401E"));
}

void drawGem(QPainter& painter) {
    decorationBackground(painter);
    glow(painter, {24, 24}, 20, QColor(120, 200, 255, 170));
    paintSolid(painter, polygon({{12, 18}, {18, 10}, {30, 10}, {36, 18}, {24, 40}}), QColor("#3AA0E8"), 1.5);
    QPainterPath facets;
    // The facet lines reuse the corners of the stone's outline, so the two must be changed
    // together.
    facets.moveTo(12, 18);
    facets.lineTo(36, 18);
    facets.moveTo(18, 10);
    facets.lineTo(22, 18);
    facets.lineTo(24, 40);
    facets.moveTo(30, 10);
    facets.lineTo(26, 18);
    facets.lineTo(24, 40);
    strokeLine(painter, facets, QColor(255, 255, 255, 150), 1);
    sparkle(painter, {16, 12}, 4, Qt::white);
}

}  // namespace

void addEditorPictures(Catalogue& catalogue) {
    catalogue.add("img2/edguia1.bmp", kGuide, kGuide, [](QPainter& painter) { drawGuide(painter, false); });
    catalogue.add("img2/edguia2.bmp", kGuide, kGuide, [](QPainter& painter) { drawGuide(painter, true); });
    catalogue.add("img2/eddeco1.bmp", kDecoration, kDecoration, [](QPainter& painter) {
        decorationBackground(painter);
        // The move and scale follow the backdrop so that only the scroll shrinks: a point at 100
        // lands on 4 + 100 * 0.4 = 44, leaving 4 pixels of the 48.
        painter.translate(4, 4);
        painter.scale(0.4, 0.4);
        drawScroll(painter);
    });
    catalogue.add("img2/eddeco2.bmp", kDecoration, kDecoration, drawMapDecoration);
    catalogue.add("img2/eddeco3.bmp", kDecoration, kDecoration, drawKey);
    catalogue.add("img2/eddeco4.bmp", kDecoration, kDecoration, drawTorch);
    catalogue.add("img2/eddeco5.bmp", kDecoration, kDecoration, drawGem);
}

}  // namespace mrv::data
