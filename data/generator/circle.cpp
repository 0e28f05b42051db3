/*
 * Paints the pictures of the circle window and registers them under img2 in addCirclePictures.
 * Pictures that come in two forms share one function, with a flag bound by a small lambda: lit or
 * unlit, with or without the staff, fruits or flowers. The round pictures place their parts
 * through polar, and the tools start from toolBackground, which fills their square. The garlands
 * take a longer path: they are painted on a separate transparent image, reduced to key colour or
 * opaque pixels, and only then copied to the catalogue's canvas.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <cmath>
#include <numbers>

namespace mrv::data {
namespace {

// The circle window: the wheel of the year, the ritual circle with its five places and four candle
// holders, the candles, the five tools and their two changed forms, and the flowers and fruits laid
// over the creature. The decorations are drawn on a key colour that the view shows as transparent.
constexpr double kCircle = 300;
// The tool shapes use fixed coordinates for a 40 by 40 square, so changing this number alone
// resizes the canvas and its background but not the drawings.
constexpr int kTool = 40;
// The finished pictures have no alpha channel, so this colour has to carry the transparency. No
// petal, leaf or fruit may use it, or it would vanish with the background.
const QColor kKey("#FF00FF");

// Angles run clockwise from the right, because y grows downwards on the canvas: -90 is the top, 0
// the right and 90 the bottom. QPainterPath::arcTo counts the other way.
QPointF polar(QPointF centre, double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::cos(radians), std::sin(radians)) * radius;
}

void drawWheel(QPainter& painter) {
    const QPointF centre(kCircle / 2, kCircle / 2);
    painter.fillRect(QRectF(0, 0, kCircle, kCircle), Qt::black);
    const char* const sabbats[] = {"Samhain", "Yule",  "Imbolc", "Ostara",
                                   "Beltane", "Litha", "Lammas", "Mabon"};
    // One colour per sabbat, in the same order as the names. Neighbours share a season, and the
    // autumn pair wraps round the end of the array, from Mabon back to Samhain.
    const QColor seasons[] = {QColor("#D8742A"), QColor("#4A7AC8"), QColor("#4A7AC8"), QColor("#5AB04A"),
                              QColor("#5AB04A"), QColor("#E8C030"), QColor("#E8C030"), QColor("#D8742A")};
    for (int i = 0; i < 8; ++i) {
        QPainterPath slice;
        slice.moveTo(centre);
        // The start angle is 67.5 - 45 * i and the slice sweeps 45 degrees counterclockwise from
        // there. Slice 0 covers 67.5 to 112.5 and so is centred on the top; slice 1 covers 22.5 to
        // 67.5, one step clockwise. This matches the label angles of the second loop, which count
        // clockwise from -90.
        slice.arcTo(QRectF(centre.x() - 140, centre.y() - 140, 280, 280), 90 - i * 45 + 22.5 - 45, 45);
        slice.closeSubpath();
        paintFlat(painter, slice, darker(seasons[i], 0.25), QColor("#F4E0A0"), 1.5);
    }
    paintFlat(painter, circle(centre, 140), Qt::transparent, QColor("#F4D36A"), 3);
    paintFlat(painter, circle(centre, 96), Qt::transparent, QColor("#F4D36A"), 1.5);
    for (int i = 0; i < 8; ++i) {
        const double angle = -90 + i * 45;
        // Radius 118 lies halfway between the rings at 96 and 140.
        const QPointF label = polar(centre, 118, angle);
        painter.save();
        painter.translate(label);
        // Labels follow the rim, turned by i * 45 degrees. The three lowest get another half turn
        // so that they don't stand on their heads: Litha at the top's opposite side would be
        // "upside down" at 180 but reads upright at 360. The text box is centred on the origin, so
        // the turn leaves it in place.
        painter.rotate(angle + 90 + (i >= 3 && i <= 5 ? 180 : 0));
        outlinedText(painter, QRectF(-44, -10, 88, 20), sabbats[i], artFont(14, true, true),
                     QColor("#FFF4D0"), QColor("#2A1A10"), 1.5);
        painter.restore();
        sparkle(painter, polar(centre, 84, angle), 5, QColor("#FFF0B0"));
    }
    glow(painter, centre, 60, QColor(255, 230, 150, 120));
    paintSolid(painter, circle(centre, 36), QColor("#F4C430"), 2);
    for (int i = 0; i < 12; ++i) {
        paintFlat(painter,
                  polygon({polar(centre, 38, i * 30 - 6), polar(centre, 52, i * 30),
                           polar(centre, 38, i * 30 + 6)}),
                  QColor("#F4C430"), QColor("#A07010"), 1);
    }
    paintSolid(painter, circle(centre, 22).subtracted(circle(centre + QPointF(8, -5), 18)), QColor("#F8F4E0"),
               1.2);
}

void drawRitualCircle(QPainter& painter) {
    const QPointF centre(kCircle / 2, kCircle / 2);
    radialBackdrop(painter, QRectF(0, 0, kCircle, kCircle), QColor("#3A4A2A"), QColor("#0E140A"));
    paintFlat(painter, circle(centre, 132), QColor(40, 30, 20, 120), QColor("#C8B890"), 3);
    paintFlat(painter, circle(centre, 122), Qt::transparent, QColor("#C8B890"), 1.5);
    QPainterPath star;
    // A step of 144 degrees visits every second corner of a pentagon, which draws a five-pointed
    // star in one stroke: 0, 144, 288, 72, 216. The sixth point is 720 % 360 = 0 and closes it.
    for (int i = 0; i <= 5; ++i) {
        const QPointF point = polar(centre, 104, -90 + (i * 144) % 360);
        if (i == 0) {
            star.moveTo(point);
        } else {
            star.lineTo(point);
        }
    }
    // The wide faint stroke has to come first, so that it shows only as a halo on both sides of
    // the narrow one.
    strokeLine(painter, star, withAlpha(QColor("#F4E0A0"), 90), 6);
    strokeLine(painter, star, QColor("#F4E0A0"), 2);
    // The places share the star's radius and starting angle, so each disc sits on a tip. They are
    // painted after the star to cover the ends of its lines.
    for (int i = 0; i < 5; ++i) {
        const QPointF place = polar(centre, 104, -90 + i * 72);
        paintSolid(painter, circle(place, 24), QColor("#7A7468"), 2);
        paintFlat(painter, circle(place, 18), QColor("#5A554C"), Qt::transparent, 0);
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF holder = polar(centre, 138, -45 + i * 90);
        paintSolid(painter, ellipse(holder, 12, 6), QColor("#B89A5A"), 1.5);
    }
    // The marks sit every 15 degrees at radius 127, midway between the two rings at 122 and 132.
    for (int i = 0; i < 24; ++i) {
        const QPointF mark = polar(centre, 127, i * 15);
        paintFlat(painter, circle(mark, 1.6), QColor("#F4E0A0"), Qt::transparent, 0);
    }
}

void drawCandle(QPainter& painter, bool lit) {
    // This is the outer colour of the backdrop in drawRitualCircle. The two have to change
    // together if the candle's square is to keep matching the circle's dark edge.
    painter.fillRect(QRectF(0, 0, 20, 36), QColor("#0E140A"));
    if (lit) glow(painter, {10, 9}, 12, QColor(255, 200, 90, 200));
    paintSolid(painter, rounded(QRectF(5, 14, 10, 20), 2), QColor("#F4EEDC"), 1.2);
    QPainterPath wick;
    wick.moveTo(10, 14);
    wick.lineTo(10, 11);
    strokeLine(painter, wick, QColor("#2A2A2A"), 1.2);
    if (lit) {
        QPainterPath flame;
        flame.moveTo(10, 2);
        flame.quadTo(15, 8, 10, 12);
        flame.quadTo(5, 8, 10, 2);
        paintFlat(painter, flame, QColor("#FFB020"), QColor("#E06010"), 0.8);
        paintFlat(painter, ellipse({10, 9}, 1.4, 2.2), QColor("#FFF6C0"), Qt::transparent, 0);
    }
}

void toolBackground(QPainter& painter) {
    radialBackdrop(painter, QRectF(0, 0, kTool, kTool), QColor("#6A6458"), QColor("#3A362E"));
}

void drawTorch(QPainter& painter, bool lit) {
    toolBackground(painter);
    if (lit) glow(painter, {20, 10}, 16, QColor(255, 190, 80, 220));
    paintSolid(painter, polygon({{17, 36}, {15, 16}, {25, 16}, {23, 36}}), QColor("#8A5A30"), 1.2);
    paintSolid(painter, rounded(QRectF(13, 13, 14, 6), 2), QColor("#5A5E6A"), 1.2);
    if (lit) {
        flameTongue(painter, {20, 14}, {20, 1}, 7, QColor("#E0401E"));
        flameTongue(painter, {19, 14}, {14, 5}, 4, QColor("#E0401E"));
    } else {
        paintSolid(painter, ellipse({20, 12}, 6, 3), QColor("#2A2420"), 1);
    }
}

void drawSeeds(QPainter& painter) {
    toolBackground(painter);
    paintSolid(painter, ellipse({20, 26}, 14, 8), QColor("#C8A060"), 1.2);
    Scatter scatter(8);
    for (int i = 0; i < 9; ++i) {
        // The braces fix the order of the two draws, x before y. Both ranges stay inside the
        // extent of the dish, which spans 6 to 34 across and 18 to 34 down.
        paintSolid(painter, ellipse({scatter.between(10, 30), scatter.between(18, 28)}, 2.6, 1.8),
                   QColor("#E8D090"), 0.6);
    }
}

void drawStaff(QPainter& painter) {
    toolBackground(painter);
    QPainterPath staff;
    staff.moveTo(12, 36);
    staff.lineTo(28, 6);
    // The dark stroke is 5 wide and the brown one over it 3, which leaves an outline of 1 on each
    // side.
    strokeLine(painter, staff, QColor("#3A2410"), 5);
    strokeLine(painter, staff, QColor("#A06A3A"), 3);
    paintSolid(painter, circle({28, 6}, 4), QColor("#7FD8F8"), 1);
}

void drawChalice(QPainter& painter, bool withStaff) {
    toolBackground(painter);
    // The staff and its glow go first, so that the cup painted over them hides the staff's foot at
    // (20, 22) and the staff seems to stand inside.
    if (withStaff) {
        QPainterPath staff;
        staff.moveTo(20, 22);
        staff.lineTo(28, 2);
        strokeLine(painter, staff, QColor("#3A2410"), 5);
        strokeLine(painter, staff, QColor("#A06A3A"), 3);
        glow(painter, {20, 18}, 14, QColor(255, 240, 170, 200));
    }
    QPainterPath cup;
    cup.moveTo(9, 12);
    cup.lineTo(31, 12);
    cup.quadTo(30, 26, 20, 27);
    cup.quadTo(10, 26, 9, 12);
    paintSolid(painter, cup, QColor("#E0B040"), 1.2);
    paintSolid(painter, rounded(QRectF(18, 26, 4, 6)), QColor("#C89A30"), 1);
    paintSolid(painter, ellipse({20, 33}, 9, 3), QColor("#E0B040"), 1.2);
    paintFlat(painter, ellipse({20, 12}, 11, 2.5), QColor("#8A1E3A"), QColor("#A07010"), 1);
}

// Any count can serve as the kind, since only its remainder by 3 matters: 0 is a round red fruit
// with a leaf, 1 a bunch of grapes and 2 a yellow-green oval. Callers can therefore pass a loop
// index to alternate them.
void drawFruit(QPainter& painter, QPointF at, double size, int kind) {
    switch (kind % 3) {
        case 0:
            paintSolid(painter, circle(at, size), QColor("#D8302A"), 1.2);
            paintSolid(painter, ellipse(at + QPointF(size * 0.4, -size), size * 0.45, size * 0.22),
                       QColor("#4AA83A"), 0.8);
            break;
        case 1:
            for (int i = 0; i < 6; ++i) {
                // Six grapes make two rows of three. With size 6 the upper row stands at -3.3, 0
                // and 3.3, and the lower one is shifted 1.62 to the right and 3 down, into the
                // gaps.
                const QPointF grape =
                    at + QPointF((i % 3 - 1) * size * 0.55 + (i / 3) * size * 0.27, (i / 3) * size * 0.5);
                paintSolid(painter, circle(grape, size * 0.36), QColor("#7A3AA8"), 0.8);
            }
            break;
        default:
            paintSolid(painter, ellipse(at, size * 0.75, size), QColor("#C8D040"), 1.2);
            break;
    }
}

void drawFruits(QPainter& painter) {
    toolBackground(painter);
    paintSolid(painter, ellipse({20, 30}, 16, 6), QColor("#A0703A"), 1.2);
    drawFruit(painter, {14, 22}, 6, 0);
    drawFruit(painter, {25, 19}, 6, 1);
    drawFruit(painter, {28, 26}, 5, 2);
}

void drawFlowerAt(QPainter& painter, QPointF at, double size, const QColor& petals) {
    // The petal centres lie at 0.55 of the size and the petals have a radius of 0.45, so the
    // flower reaches exactly `size` from its middle, not counting the outline.
    for (int i = 0; i < 5; ++i)
        paintSolid(painter, circle(polar(at, size * 0.55, i * 72), size * 0.45), petals, 1);
    paintFlat(painter, circle(at, size * 0.3), QColor("#F4C430"), QColor("#A07010"), 0.8);
}

void paintGarland(QPainter& painter, bool fruits) {
    QPainterPath vine;
    vine.moveTo(6, 70);
    vine.cubicTo(30, 4, 170, 4, 194, 70);
    strokeLine(painter, vine, QColor("#2E6A2A"), 4);
    const QColor petals[] = {QColor("#F6A6C8"), QColor("#FFFFFF"), QColor("#F8E050"), QColor("#B8A0F0")};
    for (int i = 0; i <= 12; ++i) {
        // pointAtPercent takes a fraction from 0 to 1, so the division must be in floating point;
        // 13 stops put one at each end of the vine.
        const QPointF at = vine.pointAtPercent(i / 12.0);
        paintSolid(painter, ellipse(at + QPointF(0, 8), 6, 3), QColor("#4AA83A"), 0.8);
        if (fruits) {
            drawFruit(painter, at, 8, i);
        } else {
            drawFlowerAt(painter, at, 9, petals[i % 4]);
        }
    }
    for (const QPointF& corner : {QPointF(16, 186), QPointF(184, 186)}) {
        for (int i = 0; i < 3; ++i) {
            // Both clusters grow towards the middle: x is 16, 30, 44 on the left and 184, 170, 156
            // on the right. The odd index lifts the middle piece by 10.
            const QPointF at = corner + QPointF((corner.x() < 100 ? 1 : -1) * i * 14, -(i % 2) * 10);
            if (fruits) {
                drawFruit(painter, at, 9, i + 1);
            } else {
                drawFlowerAt(painter, at, 10, petals[(i + 1) % 4]);
            }
        }
    }
}

// Drawn on a clear canvas first: every pixel then becomes either the key colour or opaque, so that no
// blend of the key colour fringes the garland once the view leaves the key out.
void drawGarland(QPainter& painter, bool fruits) {
    QImage clear(200, 200, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QPainter garland(&clear);
    // The outer painter's hints don't carry over to this one, so antialiasing is asked for again.
    garland.setRenderHint(QPainter::Antialiasing);
    paintGarland(garland, fruits);
    garland.end();
    for (int y = 0; y < clear.height(); ++y) {
        for (int x = 0; x < clear.width(); ++x) {
            // The cut is at half opacity: alpha 127 becomes the key colour, and 128 becomes fully
            // opaque with its own colour kept. Since no partial alpha is left, drawImage copies
            // the pixels without mixing in the canvas below.
            const QColor pixel = clear.pixelColor(x, y);
            clear.setPixelColor(x, y, pixel.alpha() < 128 ? kKey : withAlpha(pixel, 255));
        }
    }
    painter.drawImage(0, 0, clear);
}

}  // namespace

void addCirclePictures(Catalogue& catalogue) {
    catalogue.add("img2/circ.bmp", kCircle, kCircle, drawWheel);
    catalogue.add("img2/circo.bmp", kCircle, kCircle, drawRitualCircle);
    catalogue.add("img2/circap.bmp", 20, 36, [](QPainter& painter) { drawCandle(painter, false); });
    catalogue.add("img2/circac.bmp", 20, 36, [](QPainter& painter) { drawCandle(painter, true); });
    catalogue.add("img2/tochaap.bmp", kTool, kTool, [](QPainter& painter) { drawTorch(painter, false); });
    catalogue.add("img2/tochaac.bmp", kTool, kTool, [](QPainter& painter) { drawTorch(painter, true); });
    catalogue.add("img2/sement.bmp", kTool, kTool, drawSeeds);
    catalogue.add("img2/cajado.bmp", kTool, kTool, drawStaff);
    catalogue.add("img2/calice.bmp", kTool, kTool, [](QPainter& painter) { drawChalice(painter, false); });
    catalogue.add("img2/cajacal.bmp", kTool, kTool, [](QPainter& painter) { drawChalice(painter, true); });
    catalogue.add("img2/frutos.bmp", kTool, kTool, drawFruits);
    catalogue.add("img2/flores.bmp", 200, 200, [](QPainter& painter) { drawGarland(painter, false); });
    catalogue.add("img2/frutas.bmp", 200, 200, [](QPainter& painter) { drawGarland(painter, true); });
}

}  // namespace mrv::data
