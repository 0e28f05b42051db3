/*
 * Builds five border pictures for every element by drawing one complete 232 by 232 frame and
 * letting each picture show its own part of it. addBorders registers a callback per piece; when
 * run, it shifts the painter and calls drawFrame, which lays four bands, then the edge lines and
 * corner studs. Each band places motifs along its length, and the element's prefix picks the
 * motif. The whole frame is redrawn for each piece, so drawing must depend only on the element for
 * the joints to match.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"
#include "data/generator/palette.h"

#include <QLinearGradient>

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

// The five pieces frame the 200 by 200 creature picture: the top piece holds the top-left corner, the
// right piece the top-right one, the bottom piece the bottom-left one. They are cut from one frame
// drawn whole, so the motifs run on across the joints.
constexpr int kBand = 16;
constexpr int kInner = 200;
constexpr int kFrame = kInner + 2 * kBand;

struct Piece {
    int number;
    QRect area;
};

// The areas tile the band without gap or overlap: the top piece ends at x 216 where the right one
// begins, and piece 3 is just the bottom-right corner square. Changing one area means changing its
// neighbours.
constexpr Piece kPieces[] = {
    {1, {0, 0, kInner + kBand, kBand}},
    {2, {kInner + kBand, 0, kBand, kInner + kBand}},
    {3, {kInner + kBand, kInner + kBand, kBand, kBand}},
    {4, {0, kInner + kBand, kInner + kBand, kBand}},
    {5, {0, kBand, kBand, kInner}},
};

// Draws around the origin with x running along the band and negative y pointing outwards, so the
// caller must translate and rotate first. The index alternates shapes or sizes; only the vine uses
// the distance along the band.
void motif(QPainter& painter, const Element& element, int index, double along) {
    const QColor light = element.light;
    const QColor dark = element.dark;
    const QString& p = element.prefix;
    if (p == "au") {
        sparkle(painter, {0, 0}, index % 2 ? 4.5 : 6.5, element.accent);
    } else if (p == "tr") {
        paintFlat(painter, polygon({{0, -6}, {3, 0}, {0, 6}, {-3, 0}}), element.accent, dark, 1);
        paintFlat(painter, circle({0, 0}, 1.2), QColor("#F4E3FF"), Qt::transparent, 0);
    } else if (p == "pl") {
        QPainterPath vine;
        // Both ends take their height from the same sine, the far end 20 units further on, so
        // neighbouring segments, about 21 apart, nearly meet and read as one vine.
        vine.moveTo(-10, std::sin(along * 0.3) * 3);
        vine.cubicTo(-4, -4, 4, 4, 10, std::sin((along + 20) * 0.3) * 3);
        strokeLine(painter, vine, dark, 1.5);
        painter.save();
        painter.rotate(index % 2 ? -40 : 140);
        paintSolid(painter, ellipse({4, 0}, 4.5, 2.3), light, 0.8);
        painter.restore();
        if (index % 4 == 0) paintFlat(painter, circle({0, 0}, 2.2), element.accent, dark, 0.6);
    } else if (p == "lu") {
        if (index % 2) {
            QPainterPath moon = circle({0, 0}, 5).subtracted(circle({2.5, -1.5}, 4.4));
            paintFlat(painter, moon, element.accent, dark, 0.8);
        } else {
            paintFlat(painter, circle({0, 0}, 1.4), element.accent, Qt::transparent, 0);
        }
    } else if (p == "fo") {
        QPainterPath flame;
        flame.moveTo(0, -7);
        flame.cubicTo(4, -2, 5, 2, 0, 6);
        flame.cubicTo(-5, 2, -4, -2, 0, -7);
        paintFlat(painter, flame, element.light, dark, 0.8);
        paintFlat(painter, ellipse({0, 2}, 1.8, 2.8), element.accent, Qt::transparent, 0);
    } else if (p == "ag") {
        QPainterPath wave;
        wave.moveTo(-10, 2);
        wave.cubicTo(-6, -5, -1, -5, 0, 0);
        wave.cubicTo(1, 3, -3, 3, -3, 0);
        strokeLine(painter, wave, element.accent, 1.6);
        if (index % 3 == 0) paintFlat(painter, circle({5, -3}, 1.6), withAlpha(Qt::white, 0), light, 0.8);
    } else if (p == "te") {
        const double width = index % 3 == 0 ? 9 : 7;
        QPainterPath stone;
        stone.addRoundedRect(QRectF(-width / 2, -4.5, width, 9), 2.5, 2.5);
        paintSolid(painter, stone, index % 2 ? light : mix(light, element.accent, 0.35), 0.8);
    } else {
        QPainterPath swirl;
        // Seventeen points spiral out to radius 6.4 over 8.8 radians, about 1.4 turns. Any prefix
        // not matched above ends up here.
        for (int i = 0; i <= 16; ++i) {
            const double angle = i * 0.55;
            const double radius = 0.4 * i;
            const QPointF point(radius * std::cos(angle), radius * std::sin(angle));
            if (i == 0) {
                swirl.moveTo(point);
            } else {
                swirl.lineTo(point);
            }
        }
        strokeLine(painter, swirl, index % 2 ? Qt::white : dark, 1.3);
    }
}

// The inward vector must have length 1, since it is scaled by the band width, and from and to must
// differ, since their distance is a divisor.
void drawBand(QPainter& painter, const Element& element, QPointF from, QPointF to, QPointF inward) {
    const QPointF outer = from;
    QLinearGradient bevel(outer, outer + inward * kBand);
    bevel.setColorAt(0.0, lighter(element.base, 0.35));
    bevel.setColorAt(0.45, element.base);
    bevel.setColorAt(1.0, darker(element.base, 0.35));
    const QPointF along = to - from;
    QPainterPath band = polygon({from, to, to + inward * kBand, from + inward * kBand});
    painter.fillPath(band, bevel);
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length;
    // A side of 232 gives 11 slots of about 21.1 units, with motifs centred in them.
    const int count = static_cast<int>(length / 20);
    for (int i = 0; i < count; ++i) {
        const double distance = (i + 0.5) * length / count;
        // Keeps motifs clear of the corner squares. On a 232 side the first slot, at 10.5, and the
        // last, at 221.5, are skipped, leaving indices 1 to 9.
        if (distance < kBand + 4 || distance > length - kBand - 4) continue;
        const QPointF point = from + unit * distance + inward * (kBand / 2.0);
        painter.save();
        painter.translate(point);
        painter.rotate(std::atan2(unit.y(), unit.x()) * 180 / std::numbers::pi);
        motif(painter, element, i, distance);
        painter.restore();
    }
}

void drawFrame(QPainter& painter, const Element& element) {
    const double f = kFrame;
    painter.fillRect(QRectF(0, 0, f, f), element.base);
    // The sides run clockwise, which turns the motifs' tops outwards on all four. Bands overlap in
    // the corner squares, where the later one wins.
    drawBand(painter, element, {0, 0}, {f, 0}, {0, 1});
    drawBand(painter, element, {f, 0}, {f, f}, {-1, 0});
    drawBand(painter, element, {f, f}, {0, f}, {0, -1});
    drawBand(painter, element, {0, f}, {0, 0}, {1, 0});
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(element.dark, 1.5));
    // Insetting by half the pen width keeps the whole stroke inside the picture.
    painter.drawRect(QRectF(0.75, 0.75, f - 1.5, f - 1.5));
    painter.setPen(QPen(darker(element.dark, 0.3), 2));
    // The 2 wide stroke covers 14 to 16, stopping exactly at the opening for the creature picture.
    painter.drawRect(QRectF(kBand - 1, kBand - 1, kInner + 2, kInner + 2));
    painter.restore();
    const QPointF corners[] = {{kBand / 2.0, kBand / 2.0},
                               {f - kBand / 2.0, kBand / 2.0},
                               {f - kBand / 2.0, f - kBand / 2.0},
                               {kBand / 2.0, f - kBand / 2.0}};
    for (const QPointF& corner : corners) {
        paintSolid(painter, circle(corner, 6.2), element.dark, 0);
        paintSolid(painter, circle(corner, 4.6), mix(element.accent, element.light, 0.4), 1.0);
        paintFlat(painter, circle(corner - QPointF(1.4, 1.4), 1.3), QColor(255, 255, 255, 200),
                  Qt::transparent, 0);
    }
}

}  // namespace

void addBorders(Catalogue& catalogue) {
    for (const Element& element : elements()) {
        for (const Piece& piece : kPieces) {
            // Element and piece are captured by value, so the callback does not depend on the loop
            // variables. Prefix "fo" with piece 3 gives img2/fo3.bmp.
            catalogue.add(QString("img2/%1%2.bmp").arg(element.prefix).arg(piece.number), piece.area.width(),
                          piece.area.height(), [element, piece](QPainter& painter) {
                              // Moves the piece's corner to the origin; the rest of the frame
                              // falls outside the picture.
                              painter.translate(-piece.area.topLeft());
                              drawFrame(painter, element);
                          });
        }
    }
}

}  // namespace mrv::data
