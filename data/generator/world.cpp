/*
 * Paints four fixed-size pictures from shapes in code and registers them, together with the gods'
 * picture, in a catalogue. Each drawing lays down a backdrop and then builds up its layers, so the
 * order of calls decides what covers what. Circular layouts go through polar, and irregular ones
 * take their positions from scatters with fixed seeds. The drawing functions share no state beyond
 * the painter they are given, and addWorldPictures is the one entry point for other code.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"
#include "data/generator/palette.h"
#include "data/generator/world_art.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

// Since y grows downwards, angles run clockwise on screen: 0 is right, 90 is down and -90 is the
// top.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * radius;
}

// Makes an uneven closed outline from 14 points about 25.7 degrees apart, each at 0.7 to 1.15 of
// the radius. The loop runs once more than there are points, to draw the curve that closes the
// shape.
QPainterPath blob(QPointF centre, double radius, std::uint32_t seed) {
    Scatter scatter(seed);
    QPainterPath path;
    const int points = 14;
    QPointF first;
    for (int i = 0; i <= points; ++i) {
        const double r = radius * (i == points ? 1 : scatter.between(0.7, 1.15));
        const QPointF point = polar(centre, r, i * 360.0 / points);
        if (i == 0) {
            path.moveTo(point);
            first = point;
        } else {
            // The control point lies half a step back and slightly further out, which rounds each
            // side. The last curve must end on the stored first point: its own point would sit at
            // the plain radius and leave a gap.
            path.quadTo(polar(centre, r * 1.05, (i - 0.5) * 360.0 / points), i == points ? first : point);
        }
    }
    return path;
}

void drawMap(QPainter& painter) {
    const QRectF area(0, 0, 320, 240);
    radialBackdrop(painter, area, QColor("#F4E6C4"), QColor("#C8A870"));
    painter.fillRect(area, QColor(80, 150, 200, 70));
    const QPainterPath west = blob({100, 110}, 70, 3);
    const QPainterPath east = blob({236, 128}, 58, 9);
    const QPainterPath isle = blob({170, 206}, 20, 4);
    for (const QPainterPath& land : {west, east, isle}) {
        // The wide pale stroke goes first; the land's fill then hides its inner half and leaves a
        // band of surf along the coast.
        strokeLine(painter, land, QColor(255, 255, 255, 120), 8);
        paintFlat(painter, land, QColor("#E8D8A8"), QColor("#8A6A3A"), 2);
    }
    // Mountains and trees draw from this one scatter, so changing the number of peaks also moves
    // the trees. Their ranges are set by hand around the centres of the west and east lands and
    // must follow if those move.
    Scatter scatter(31);
    for (int i = 0; i < 9; ++i) {
        const QPointF peak(scatter.between(70, 130), scatter.between(70, 110));
        paintFlat(painter, polygon({peak + QPointF(-9, 10), peak, peak + QPointF(9, 10)}), QColor("#B09A78"),
                  QColor("#5A4A30"), 1.2);
        // The snow cap shares the peak's apex and stays inside its slopes: 3.5 down, the mountain
        // is 3.15 wide on each side and the cap 3.
        paintFlat(painter, polygon({peak + QPointF(-3, 3.5), peak, peak + QPointF(3, 3.5)}), Qt::white,
                  Qt::transparent, 0);
    }
    for (int i = 0; i < 16; ++i) {
        const QPointF tree(scatter.between(210, 262), scatter.between(104, 160));
        paintFlat(painter, circle(tree, 4.5), QColor("#5A9A4A"), QColor("#2E5A2A"), 1);
    }
    QPainterPath river;
    river.moveTo(100, 100);
    river.cubicTo(110, 130, 90, 150, 120, 170);
    strokeLine(painter, river, QColor("#4A8AC8"), 2.5);
    QPainterPath route;
    route.moveTo(120, 140);
    route.cubicTo(160, 120, 180, 150, 222, 130);
    painter.save();
    painter.setPen(QPen(QColor("#8A2A1A"), 2, Qt::DashLine, Qt::RoundCap));
    painter.drawPath(route);
    painter.restore();
    // The diamond is centred on (222, 130), where the dashed route ends, so the two must be moved
    // together.
    paintFlat(painter, polygon({{222, 124}, {226, 130}, {222, 136}, {218, 130}}), QColor("#C82A1A"),
              QColor("#5A1A10"), 1);
    const QPointF rose(282, 40);
    paintFlat(painter, circle(rose, 20), QColor(255, 255, 255, 90), QColor("#5A4A30"), 1.2);
    paintSolid(painter, starShape(rose, 20, 5, 4), QColor("#C8A040"), 1.2);
    paintSolid(painter, starShape(rose, 12, 4, 4, -45), QColor("#8A6A3A"), 1);
    outlinedText(painter, QRectF(272, 6, 20, 14), "N", artFont(11, true, true), QColor("#3A2A10"),
                 QColor("#F4E6C4"), 1);
    // Inset by 2, a pen of 3 covers 0.5 to 3.5 from the edge and stays inside the picture. The
    // empty brush keeps the rectangle from filling over the map. Pen and brush are not restored,
    // so anything drawn after this must set its own.
    painter.setPen(QPen(QColor("#6A4A20"), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(2, 2, -2, -2));
}

void drawMagicBackground(QPainter& painter) {
    const QRectF area(0, 0, 320, 240);
    radialBackdrop(painter, area, QColor("#4A2A7A"), QColor("#0E0624"));
    Scatter scatter(41);
    for (int i = 0; i < 70; ++i) {
        paintFlat(painter,
                  circle({scatter.between(0, 320), scatter.between(0, 240)}, scatter.between(0.4, 1.5)),
                  QColor(255, 255, 255, 190), Qt::transparent, 0);
    }
    const QPointF centre(160, 120);
    glow(painter, centre, 110, QColor(170, 120, 255, 90));
    for (double radius : {96.0, 80.0, 40.0})
        paintFlat(painter, circle(centre, radius), Qt::transparent, QColor(220, 200, 255, 160), 1.5);
    QPainterPath star;
    for (int i = 0; i <= 7; ++i) {
        // Joining every third of seven points gives a star in one stroke. Step 7 has turned 1080
        // degrees, three full circles, and so lands back on the start at the top.
        const QPointF point = polar(centre, 80, -90 + (i * 3 * 360.0 / 7));
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    strokeLine(painter, star, QColor(220, 200, 255, 150), 1.5);
    for (int i = 0; i < 12; ++i) {
        // Radius 88 is midway between the rings at 80 and 96. The extra 90 degrees in the rotation
        // turns each mark's upper side away from the centre, and odd marks get a crossbar.
        const QPointF rune = polar(centre, 88, i * 30);
        painter.save();
        painter.translate(rune);
        painter.rotate(i * 30 + 90);
        QPainterPath mark;
        mark.moveTo(-3, -4);
        mark.lineTo(0, 4);
        mark.lineTo(3, -4);
        if (i % 2) {
            mark.moveTo(-3, 0);
            mark.lineTo(3, 0);
        }
        strokeLine(painter, mark, QColor("#F0E0FF"), 1.4);
        painter.restore();
    }
    sparkle(painter, centre, 14, QColor("#F8F0FF"));
}

// Paints a disc of radius 22 and picks the sign on it by the element's prefix. The disc uses the
// picture's coordinates; after the translation the signs are drawn around (0, 0), so they have to
// stay within about 22 of it.
void drawElementSymbol(QPainter& painter, const Element& element, QPointF at) {
    paintSolid(painter, circle(at, 22), element.base, 2);
    const QColor mark = element.prefix == "ar" || element.prefix == "au" || element.prefix == "lu"
                            ? element.dark
                            : element.light;
    painter.save();
    painter.translate(at);
    const QString& p = element.prefix;
    if (p == "au") {
        paintFlat(painter, starShape({0, 0}, 14, 5, 8), QColor("#FFFFFF"), element.dark, 1);
    } else if (p == "tr") {
        paintFlat(painter, circle({0, 0}, 11), QColor("#0A0410"), mark, 1.5);
        paintFlat(painter, circle({4, -3}, 2), mark, Qt::transparent, 0);
    } else if (p == "pl") {
        QPainterPath leaf;
        leaf.moveTo(-10, 10);
        leaf.quadTo(-10, -10, 12, -12);
        leaf.quadTo(10, 10, -10, 10);
        paintFlat(painter, leaf, mark, element.dark, 1.2);
    } else if (p == "lu") {
        // The second circle's centre is about 7.2 away, so it reaches 17.2 and cuts through the
        // rim at 12, leaving an open crescent rather than a ring.
        paintFlat(painter, circle({0, 0}, 12).subtracted(circle({6, -4}, 10)), QColor("#FFFFFF"),
                  element.dark, 1.2);
    } else if (p == "fo") {
        flameTongue(painter, {0, 12}, {0, -14}, 9, element.dark);
    } else if (p == "ag") {
        QPainterPath drop;
        drop.moveTo(0, -13);
        drop.cubicTo(8, -2, 10, 6, 0, 11);
        drop.cubicTo(-10, 6, -8, -2, 0, -13);
        paintFlat(painter, drop, mark, element.dark, 1.2);
    } else if (p == "te") {
        paintFlat(painter, polygon({{-13, 9}, {-4, -8}, {2, 2}, {6, -3}, {13, 9}}), mark, element.dark, 1.2);
    } else {
        // Any prefix not matched above ends up here, so a new element shows these three strokes
        // until it gets its own branch.
        QPainterPath wind;
        for (int i = 0; i < 3; ++i) {
            wind.moveTo(-12, -6 + i * 6);
            wind.quadTo(4, -10 + i * 6, 10 - i * 3, -4 + i * 6);
        }
        strokeLine(painter, wind, mark, 2);
    }
    painter.restore();
}

void drawElements(QPainter& painter) {
    const QRectF area(0, 0, 260, 260);
    radialBackdrop(painter, area, QColor("#3A3048"), QColor("#100C18"));
    const QPointF centre(130, 130);
    // Runs clockwise from the top in steps of 45 degrees. Entries four apart face each other, such
    // as Aura and Trevas or Água and Fogo, and the lines below join those pairs, so reordering
    // changes which elements are shown as opposites.
    const char* const order[] = {"Aura", "Planta", "Terra", "Água", "Trevas", "Lua", "Ar", "Fogo"};
    for (int i = 0; i < 4; ++i) {
        QPainterPath line;
        line.moveTo(polar(centre, 86, -90 + i * 45));
        line.lineTo(polar(centre, 86, 90 + i * 45));
        strokeLine(painter, line, QColor(255, 255, 255, 70), 2);
    }
    paintFlat(painter, circle(centre, 86), Qt::transparent, QColor(255, 240, 200, 120), 2);
    glow(painter, centre, 30, QColor(255, 240, 200, 120));
    for (int i = 0; i < 8; ++i) {
        for (const Element& element : elements()) {
            // Names must match exactly, accents included; a name missing from elements() leaves
            // its place on the ring empty.
            if (element.name != QString::fromUtf8(order[i])) continue;
            const QPointF at = polar(centre, 86, -90 + i * 45);
            drawElementSymbol(painter, element, at);
            // The label starts right under the disc. For the lowest element it ends at 130 + 86 +
            // 22 + 14 = 252, inside the 260 high picture.
            outlinedText(painter, QRectF(at.x() - 30, at.y() + 22, 60, 14), element.name, artFont(11, true),
                         Qt::white, QColor("#100C18"), 1.5);
        }
    }
}

void drawConception(QPainter& painter) {
    radialBackdrop(painter, QRectF(0, 0, 64, 64), QColor("#FFE0EC"), QColor("#C85A8A"));
    glow(painter, {32, 32}, 28, QColor(255, 255, 255, 150));
    paintSolid(painter, heartShape({25, 32}, 28), QColor("#E8457A"), 1.8);
    // The hearts' centres are only 14 apart, so this one partly covers the first.
    paintSolid(painter, heartShape({39, 30}, 28), QColor("#F07AA8"), 1.8);
    sparkle(painter, {50, 14}, 7, Qt::white);
    sparkle(painter, {14, 50}, 5, Qt::white);
}

}  // namespace

// The sizes given here must agree with the coordinates fixed inside each drawing: drawMap, for
// instance, fills exactly 320 by 240.
void addWorldPictures(Catalogue& catalogue) {
    catalogue.add("img2/mapa.bmp", 320, 240, drawMap);
    catalogue.add("img2/magfundo.bmp", 320, 240, drawMagicBackground);
    catalogue.add("img2/elementos.bmp", 260, 260, drawElements);
    catalogue.add("img2/repbut.bmp", 64, 64, drawConception);
    catalogue.add("img2/deuses.bmp", kGodsWidth, kGodsHeight, drawGods);
}

}  // namespace mrv::data
