#include "data/generator/program_icons.h"

#include "data/generator/creature.h"
#include "data/generator/drawing.h"
#include "data/generator/icons.h"
#include "data/generator/unborn.h"

namespace mrv::data {
namespace {

const QColor kInk("#2A1E3A");

// The round tile the icons share, so that they read as one family in a menu.
void drawTile(QPainter& painter, const QColor& inner, const QColor& outer) {
    const QPainterPath tile = rounded(QRectF(4, 4, 92, 92), 22);
    painter.save();
    painter.setClipPath(tile);
    radialBackdrop(painter, QRectF(4, 4, 92, 92), inner, outer);
    painter.restore();
    paintFlat(painter, tile, Qt::transparent, darker(outer, 0.4), 3);
}

// A young morvelo looking out of the tile: a round head with ears and the face every creature has.
void drawGame(QPainter& painter) {
    drawTile(painter, QColor("#8FE0C8"), QColor("#2E7D74"));
    const QColor skin("#F2A65A");
    for (int side = -1; side <= 1; side += 2) {
        paintSolid(painter, polygon({{50 + side * 16.0, 34}, {50 + side * 34.0, 12}, {50 + side * 34.0, 44}}),
                   skin, 2.5);
    }
    paintSolid(painter, circle({50, 56}, 32), skin, 2.5);
    drawFace(painter, {{38, 52}, {62, 52}, 7, QColor("#3A6FC0"), {50, 70}, 16, kInk, skin}, Mood::Happy);
    sparkle(painter, {82, 80}, 8, QColor("#FFF2A0"));
}

// A domain's scroll of steps with the wand that writes them.
void drawDomainEditor(QPainter& painter) {
    drawTile(painter, QColor("#D8C4F4"), QColor("#5B3C8C"));
    painter.save();
    painter.translate(6, 4);
    painter.scale(0.84, 0.84);
    drawScroll(painter);
    painter.restore();
    painter.save();
    painter.translate(28, 22);
    painter.scale(0.72, 0.72);
    drawWand(painter);
    painter.restore();
}

// An add-on's box with the arrow that moves its files into the game's folders.
void drawBatchBuilder(QPainter& painter) {
    drawTile(painter, QColor("#FFE2A8"), QColor("#A0522D"));
    paintSolid(painter, rounded(QRectF(16, 46, 68, 40), 6), QColor("#C98B4B"), 2.5);
    paintSolid(painter, polygon({{12, 46}, {88, 46}, {80, 36}, {20, 36}}), QColor("#E0A866"), 2.5);
    paintSolid(painter, polygon({{40, 12}, {60, 12}, {60, 36}, {72, 36}, {50, 62}, {28, 36}, {40, 36}}),
               QColor("#4CAF50"), 2.5);
}

// A race's egg being drawn: a spotted shell and the pencil that gives it its marks.
void drawRaceWorkshop(QPainter& painter) {
    drawTile(painter, QColor("#FFD9C4"), QColor("#B5472F"));
    const QPainterPath egg = eggShape({42, 56}, 48, 62);
    paintSolid(painter, egg, QColor("#F6EFD8"), 2.5);
    painter.save();
    painter.setClipPath(egg);
    for (const QPointF spot : {QPointF(32, 44), QPointF(50, 60), QPointF(36, 72), QPointF(54, 38)})
        paintFlat(painter, circle(spot, 6), QColor("#4FA36B"), Qt::transparent, 0);
    painter.restore();
    painter.save();
    painter.translate(68, 55);
    painter.rotate(35);
    paintSolid(painter, rounded(QRectF(-6, -28, 12, 38), 2), QColor("#F4C430"), 2.5);
    paintSolid(painter, rounded(QRectF(-6, -36, 12, 9), 3), QColor("#E8829A"), 2.5);
    paintSolid(painter, polygon({{-6, 10}, {6, 10}, {0, 24}}), QColor("#E8C9A0"), 2.5);
    paintFlat(painter, polygon({{-2.2, 19}, {2.2, 19}, {0, 24}}), kInk, Qt::transparent, 0);
    painter.restore();
    sparkle(painter, {80, 84}, 7, QColor("#FFF2A0"));
}

}  // namespace

const std::array<ProgramIcon, 4>& programIcons() {
    static const std::array<ProgramIcon, 4> icons{{
        {QStringLiteral("mrv"), drawGame},
        {QStringLiteral("mrvdom"), drawDomainEditor},
        {QStringLiteral("mrvbat"), drawBatchBuilder},
        {QStringLiteral("mrvraca"), drawRaceWorkshop},
    }};
    return icons;
}

QImage renderIcon(const ProgramIcon& icon, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(side / 100.0, side / 100.0);
    icon.draw(painter);
    return image;
}

}  // namespace mrv::data
