/*
 * Paints the ingredient buttons and the flask, and registers them in the catalogue as bitmaps
 * under img2/. addPotionPictures builds a name from a row prefix and a number, then hands over a
 * callback that paints the frame and, on top of it, the ingredient chosen by that same name. The
 * name is thus both the file name and the key drawIngredient branches on, so the two must change
 * together. Shapes sit at fixed coordinates, and later ones cover earlier ones.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <cmath>
#include <functional>

namespace mrv::data {
namespace {

// The fifteen ingredient buttons, framed in the colour of their row (white, blue, green, red), and
// the empty flask the mixture shows in.
constexpr int kButton = 40;

// The glow comes last, so its light falls over fill and border alike and the ingredient stands on
// it. Only the backdrop and border follow kButton; the glow and the ingredients use coordinates
// laid out for 40, so changing the constant alone would leave them off centre.
void drawFrame(QPainter& painter, const QColor& row) {
    verticalBackdrop(painter, QRectF(0, 0, kButton, kButton), lighter(row, 0.5), darker(row, 0.15));
    painter.setPen(QPen(darker(row, 0.55), 2));
    // A brush left on the painter would otherwise fill the rounded rectangle and hide the
    // backdrop.
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and the rectangle is inset by 1, so the straight edges cover 0 to 2 and
    // stay whole inside the button.
    painter.drawRoundedRect(QRectF(1, 1, kButton - 2, kButton - 2), 5, 5);
    glow(painter, {20, 20}, 16, QColor(255, 255, 255, 140));
}

// The point given is not the middle: the tip lies size above it and the bottom 0.7 size below.
// Size 12 at y 21, as bra1 uses, runs from 9 to 29.4. The second curve mirrors the first and ends
// at the tip, which closes the outline.
void drop(QPainter& painter, QPointF at, double size, const QColor& colour) {
    QPainterPath path;
    path.moveTo(at + QPointF(0, -size));
    path.cubicTo(at + QPointF(size * 0.6, -size * 0.2), at + QPointF(size * 0.7, size * 0.6),
                 at + QPointF(0, size * 0.7));
    path.cubicTo(at + QPointF(-size * 0.7, size * 0.6), at + QPointF(-size * 0.6, -size * 0.2),
                 at + QPointF(0, -size));
    paintSolid(painter, path, colour, 1.2);
    paintFlat(painter, ellipse(at + QPointF(-size * 0.22, 0), size * 0.12, size * 0.22),
              QColor(255, 255, 255, 180), Qt::transparent, 0);
}

// The place on the button is fixed, so a caller chooses only the colour. The cork reaches down to
// y 14 and the glass starts at 13, so painting the glass second leaves no gap between them.
void bottle(QPainter& painter, const QColor& liquid) {
    paintSolid(painter, rounded(QRectF(16, 6, 8, 8), 1), QColor("#8A5A30"), 1);
    QPainterPath glass;
    glass.moveTo(17, 13);
    glass.lineTo(23, 13);
    glass.lineTo(23, 17);
    glass.quadTo(31, 20, 31, 27);
    glass.lineTo(31, 33);
    glass.lineTo(9, 33);
    glass.lineTo(9, 27);
    glass.quadTo(9, 20, 17, 17);
    glass.closeSubpath();
    paintSolid(painter, glass, liquid, 1.5);
}

// The last branch has no test: it serves verm5, and would also serve a name the chain doesn't
// know. A new ingredient needs its own branch as well as a larger count in addPotionPictures.
void drawIngredient(QPainter& painter, const QString& name) {
    if (name == "bra1") {
        drop(painter, {20, 21}, 12, QColor("#4AA8E8"));
    } else if (name == "bra2") {
        bottle(painter, QColor("#8A1E4A"));
    } else if (name == "bra3") {
        for (const QPointF& at : {QPointF(14, 22), QPointF(26, 18)}) {
            paintSolid(painter, rounded(QRectF(at.x() - 3, at.y(), 6, 10), 2), QColor("#F2EAD8"), 1);
            QPainterPath cap;
            cap.moveTo(at + QPointF(-9, 2));
            cap.cubicTo(at + QPointF(-8, -10), at + QPointF(8, -10), at + QPointF(9, 2));
            cap.closeSubpath();
            paintSolid(painter, cap, QColor("#B8783A"), 1.2);
        }
    } else if (name == "azu1") {
        painter.save();
        // With the origin at the button's centre the shape tilts about its own middle, its halves
        // meeting at x 0. The restore has to precede the yellow circle, whose centre is given in
        // untilted coordinates.
        painter.translate(20, 20);
        painter.rotate(-35);
        paintSolid(painter, rounded(QRectF(-12, -5, 12, 10), 5), QColor("#F04A4A"), 1.2);
        paintSolid(painter, rounded(QRectF(0, -5, 12, 10), 5), QColor("#F8F0E0"), 1.2);
        painter.restore();
        paintSolid(painter, circle({29, 29}, 4), QColor("#F4C430"), 1);
    } else if (name == "azu2") {
        QPainterPath heap;
        heap.moveTo(7, 31);
        heap.quadTo(20, 8, 33, 31);
        heap.closeSubpath();
        paintSolid(painter, heap, QColor("#7A7E8A"), 1.2);
        sparkle(painter, {24, 18}, 5, Qt::white);
    } else if (name == "azu3") {
        drop(painter, {15, 18}, 8, QColor("#C8E0FF"));
        drop(painter, {26, 26}, 7, QColor("#F8D0F0"));
        sparkle(painter, {28, 11}, 5, QColor("#FFF0A0"));
    } else if (name == "azu4") {
        for (int i = -1; i <= 1; ++i) {
            QPainterPath stem;
            stem.moveTo(20, 34);
            stem.lineTo(20 + i * 8, 8);
            strokeLine(painter, stem, QColor("#2E6A2A"), 1.8);
            paintSolid(painter, ellipse({20 + i * 8.0, 12}, 4, 6), QColor("#58B040"), 1);
        }
        paintSolid(painter, rounded(QRectF(15, 24, 10, 4), 1), QColor("#C8A060"), 1);
    } else if (name == "azu5") {
        paintSolid(painter, ellipse({20, 28}, 13, 5), QColor("#C8B8A0"), 1.2);
        for (int i = 0; i < 4; ++i) {
            // Taking away the same circle moved 2 down leaves a thin crescent, thickest at the
            // top. Odd ones sit 3 higher, so the row zigzags between y 24 and 21.
            paintFlat(painter,
                      circle({12.0 + i * 5.5, 24.0 - (i % 2) * 3}, 4)
                          .subtracted(circle({12.0 + i * 5.5, 26.0 - (i % 2) * 3}, 4)),
                      QColor("#F8F0E8"), QColor("#8A7A60"), 0.8);
        }
    } else if (name == "verd1") {
        paintSolid(painter, circle({20, 22}, 11), QColor("#F49A1E"), 1.5);
        paintSolid(painter, ellipse({24, 10}, 5, 2.5), QColor("#4AA83A"), 1);
    } else if (name == "verd2") {
        bottle(painter, QColor("#6ADA3A"));
        QPainterPath cross;
        cross.moveTo(15, 22);
        cross.lineTo(25, 30);
        cross.moveTo(25, 22);
        cross.lineTo(15, 30);
        strokeLine(painter, cross, QColor("#1E1E1E"), 2.2);
    } else if (name == "verm1") {
        for (int i = -1; i <= 1; ++i) {
            QPainterPath root;
            root.moveTo(20, 8);
            root.cubicTo(20 + i * 4, 18, 20 - i * 6, 26, 20 + i * 9, 34);
            // The dark stroke is 4 wide and the light one over it 2, which leaves an edge of 1 on
            // either side.
            strokeLine(painter, root, QColor("#5A3A1E"), 4);
            strokeLine(painter, root, QColor("#B88A5A"), 2);
        }
    } else if (name == "verm2") {
        paintSolid(painter, ellipse({20, 21}, 13, 9), QColor("#F4E03A"), 1.5);
        paintFlat(painter, ellipse({8, 21}, 2, 2.5), QColor("#E0C020"), Qt::transparent, 0);
        paintFlat(painter, ellipse({32, 21}, 2, 2.5), QColor("#E0C020"), Qt::transparent, 0);
    } else if (name == "verm3") {
        for (int i = 0; i < 3; ++i) {
            painter.save();
            painter.translate(20, 20);
            painter.rotate(-30 + i * 12);
            // Bar i lies 4 lower than the one before and turns 12 degrees further: -30, -18, -6.
            // The save and restore in the loop keep the turns from adding up.
            paintSolid(painter, rounded(QRectF(-14, -3 + i * 4 - 4, 28, 5), 2), QColor("#A0582A"), 1);
            painter.restore();
        }
    } else if (name == "verm4") {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The middle row shifts by half a column: x runs 12, 20, 28 in the outer rows and
                // 16, 24, 32 in this one.
                const QPointF at(12 + column * 8 + (row % 2) * 4, 12 + row * 8);
                paintSolid(painter, ellipse(at, 5, 5.5), QColor("#4A7AB8"), 1);
            }
        }
    } else {
        glow(painter, {20, 22}, 16, QColor(255, 80, 40, 180));
        drop(painter, {20, 22}, 13, QColor("#C0101E"));
    }
}

void drawFlask(QPainter& painter) {
    verticalBackdrop(painter, QRectF(0, 0, 80, 100), QColor("#3A2A4A"), QColor("#1A1424"));
    paintSolid(painter, rounded(QRectF(31, 4, 18, 8), 2), QColor("#8A5A30"), 1.5);
    QPainterPath glass;
    glass.moveTo(33, 12);
    glass.lineTo(47, 12);
    glass.lineTo(47, 40);
    // Qt counts arc angles counterclockwise from three o'clock, so starting at 72 and sweeping
    // -324 runs clockwise round the bottom to 108. The 36 degrees left open at the top are where
    // the neck joins.
    glass.arcTo(QRectF(10, 34, 60, 60), 72, -324);
    glass.closeSubpath();
    painter.setPen(QPen(QColor("#C8E0F0"), 2.5));
    // An alpha of 60 lets the dark backdrop show through the glass.
    painter.setBrush(QColor(200, 230, 250, 60));
    painter.drawPath(glass);
    QPainterPath shine;
    // arcMoveTo sets the start on the arc itself; without it arcTo would first draw a line from
    // the path's origin.
    shine.arcMoveTo(QRectF(18, 42, 44, 44), 120);
    shine.arcTo(QRectF(18, 42, 44, 44), 120, 60);
    strokeLine(painter, shine, QColor(255, 255, 255, 180), 3);
    paintSolid(painter, ellipse({40, 96}, 22, 3), QColor("#5A3A1E"), 1);
}

}  // namespace

void addPotionPictures(Catalogue& catalogue) {
    const std::pair<const char*, QColor> rows[] = {{"bra", QColor("#F4F4F0")},
                                                   {"azu", QColor("#6AA8E8")},
                                                   {"verd", QColor("#6AC85A")},
                                                   {"verm", QColor("#E8584A")}};
    // Matched to rows by position, and the loop's limit of 4 must equal the length of both arrays.
    // Row 1 with count 5 gives azu1 to azu5.
    const int counts[] = {3, 5, 2, 5};
    for (int row = 0; row < 4; ++row) {
        for (int number = 1; number <= counts[row]; ++number) {
            const QString name = QString("%1%2").arg(rows[row].first).arg(number);
            const QColor colour = rows[row].second;
            // Name and colour are captured by value, so the callback stays valid after these loop
            // variables are gone.
            catalogue.add("img2/" + name + ".bmp", kButton, kButton, [name, colour](QPainter& painter) {
                drawFrame(painter, colour);
                drawIngredient(painter, name);
            });
        }
    }
    catalogue.add("img2/vidro.bmp", 80, 100, drawFlask);
}

}  // namespace mrv::data
