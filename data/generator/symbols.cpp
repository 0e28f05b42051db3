/*
 * Draws five magical objects, each as a separate function that works in units of 0 to 100 and
 * expects the caller to have scaled the painter. Shapes are stacked from back to front, so
 * outlines, corks and highlights that must stay visible come late. Where a function sets a clip,
 * pen or brush on the painter itself, it wraps that in save and restore, so the caller gets its
 * settings back.
 */
#include "data/generator/drawing.h"
#include "data/generator/icons.h"

namespace mrv::data {
namespace {

// Outline colour shared by the flask and the wand.
const QColor kInk("#2B2118");

}  // namespace

void drawGlobe(QPainter& painter) {
    paintSolid(painter, circle({50, 50}, 42), QColor("#2F7FC8"), 3);
    painter.save();
    // The clip is one unit smaller than the sea, so land running past the rim is cut off there. It
    // has to be lifted before the grid lines, which reach the full radius of 42.
    painter.setClipPath(circle({50, 50}, 41));
    QPainterPath land;
    land.moveTo(20, 26);
    land.cubicTo(34, 14, 48, 22, 46, 34);
    land.cubicTo(44, 46, 30, 44, 30, 58);
    land.cubicTo(30, 70, 18, 72, 12, 60);
    land.cubicTo(8, 46, 12, 34, 20, 26);
    paintSolid(painter, land, QColor("#4FAE4A"), 2);
    QPainterPath east;
    east.moveTo(60, 46);
    east.cubicTo(72, 40, 90, 48, 86, 62);
    east.cubicTo(82, 78, 66, 84, 60, 74);
    east.cubicTo(56, 66, 64, 60, 60, 46);
    paintSolid(painter, east, QColor("#7BBF4A"), 2);
    paintSolid(painter, ellipse({66, 22}, 10, 6), QColor("#EFE6C0"), 1.5);
    painter.restore();
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.5));
    // Without this the meridian would be filled with whatever brush the painter holds and hide the
    // land.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(50, 50), 18, 42);
    painter.drawLine(QPointF(8, 50), QPointF(92, 50));
    painter.restore();
    glow(painter, {34, 30}, 16, QColor(255, 255, 255, 120));
}

void drawFlask(QPainter& painter, const QColor& liquid) {
    QPainterPath glass;
    glass.moveTo(40, 8);
    glass.lineTo(60, 8);
    glass.lineTo(60, 36);
    glass.lineTo(86, 82);
    glass.quadTo(90, 92, 80, 92);
    glass.lineTo(20, 92);
    glass.quadTo(10, 92, 14, 82);
    glass.lineTo(40, 36);
    glass.closeSubpath();
    paintFlat(painter, glass, QColor(225, 240, 250), kInk, 3);
    QPainterPath fill;
    // The surface has to end on the glass walls, which run from (60, 36) to (86, 82): at y 58 the
    // right wall is at about 72.4, hence 72 and, mirrored, 28. A surface at y 70 would need about
    // 79 and 21. The lower corners repeat those of the glass.
    fill.moveTo(28, 58);
    fill.lineTo(72, 58);
    fill.lineTo(86, 82);
    fill.quadTo(90, 92, 80, 92);
    fill.lineTo(20, 92);
    fill.quadTo(10, 92, 14, 82);
    fill.closeSubpath();
    paintSolid(painter, fill, liquid, 0);
    for (const QPointF& bubble : {QPointF(42, 74), QPointF(56, 66), QPointF(64, 80), QPointF(52, 44)}) {
        // Only the bubble at y 44 is above the surface, and it is drawn smaller.
        paintFlat(painter, circle(bubble, bubble.y() < 50 ? 3 : 4), lighter(liquid, 0.5), darker(liquid, 0.3),
                  1.2);
    }
    // The liquid has covered the inner part of the lower outline, so the glass is stroked again.
    strokeLine(painter, glass, kInk, 3);
    paintFlat(painter, rounded(QRectF(37, 4, 26, 7)), QColor("#B08050"), kInk, 2);
    QPainterPath shine;
    shine.moveTo(44, 40);
    shine.lineTo(24, 80);
    strokeLine(painter, shine, QColor(255, 255, 255, 170), 3);
}

void drawCrystalBall(QPainter& painter) {
    paintSolid(painter, polygon({{28, 92}, {72, 92}, {64, 74}, {36, 74}}), QColor("#8A5A2E"), 3);
    glow(painter, {50, 44}, 46, QColor(190, 120, 255, 120));
    // The bright centre lies up and to the left of the ball's middle at (50, 44), which makes the
    // light seem to come from there.
    QRadialGradient inside(QPointF(42, 34), 40);
    inside.setColorAt(0, QColor("#F4E8FF"));
    inside.setColorAt(0.5, QColor("#A77BE0"));
    inside.setColorAt(1, QColor("#4A2A80"));
    painter.save();
    painter.setPen(QPen(QColor("#2E1850"), 3));
    painter.setBrush(inside);
    // The ball reaches down to y 76, two units past the top of the stand, so it appears to rest on
    // it.
    painter.drawEllipse(QPointF(50, 44), 32, 32);
    painter.restore();
    sparkle(painter, {60, 52}, 8, Qt::white);
    sparkle(painter, {40, 40}, 5, Qt::white);
    paintFlat(painter, ellipse({38, 28}, 8, 5), QColor(255, 255, 255, 160), Qt::transparent, 0);
}

void drawScroll(QPainter& painter) {
    paintSolid(painter, rounded(QRectF(22, 16, 56, 70)), QColor("#F3E3B8"), 2.5);
    // The rolls are centred on the sheet's upper and lower edges and reach 4 units past its sides;
    // painted later, they hide those edges.
    paintSolid(painter, ellipse({50, 16}, 32, 7), QColor("#D9BE84"), 2.5);
    paintSolid(painter, ellipse({50, 86}, 32, 7), QColor("#D9BE84"), 2.5);
    for (int i = 0; i < 5; ++i) {
        QPainterPath line;
        line.moveTo(30, 32 + i * 10);
        // The last line stops short, like the end of a paragraph.
        line.lineTo(i == 4 ? 54 : 70, 32 + i * 10);
        strokeLine(painter, line, QColor("#7A5A3A"), 2.5);
    }
}

void drawWand(QPainter& painter) {
    QPainterPath stick;
    stick.moveTo(18, 86);
    stick.lineTo(60, 40);
    // The same line is stroked twice: 6 units of brown over 10 of ink leave a rim of 2 on either
    // side.
    strokeLine(painter, stick, kInk, 10);
    strokeLine(painter, stick, QColor("#6B3E1E"), 6);
    glow(painter, {66, 32}, 30, QColor(255, 230, 120, 200));
    paintSolid(painter, starShape({66, 32}, 20, 8, 5), QColor("#FFD43A"), 2.5);
    sparkle(painter, {30, 26}, 8, QColor("#FFF2A0"));
    sparkle(painter, {86, 64}, 7, QColor("#FFF2A0"));
    sparkle(painter, {82, 12}, 5, QColor("#FFF2A0"));
}

}  // namespace mrv::data
