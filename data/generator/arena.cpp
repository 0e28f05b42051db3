/*
 * Draws the colosseum's bonus balls and its column and registers them in the catalogue under their
 * file names. Each entry pairs a name and a pixel size with a function that paints on the painter
 * it is given. Both drawings start by filling their whole area with a dark ground, then lay shapes
 * over it from back to front, so the order of the calls decides what stays visible.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

namespace mrv::data {
namespace {

// The colosseum's bonus balls (strength, intelligence, power, everything) and its columns.
constexpr int kBall = 24;

// With `rainbow` set, `letter` is not used and `colour` tints only the glow; a star takes the
// letter's place.
void drawBall(QPainter& painter, const QColor& colour, const QString& letter, bool rainbow) {
    painter.fillRect(QRectF(0, 0, kBall, kBall), QColor("#1A1420"));
    glow(painter, {12, 12}, 12, withAlpha(colour, 160));
    if (rainbow) {
        QConicalGradient colours(QPointF(12, 12), 0);
        const QColor stops[] = {QColor("#E8405A"), QColor("#F4C430"), QColor("#48C870"),
                                QColor("#40A8E8"), QColor("#B060E0"), QColor("#E8405A")};
        // The six stops fall at 0, 0.2 and so on up to 1. The first and last are the same red, so
        // the sweep closes without a visible seam.
        for (int i = 0; i < 6; ++i) colours.setColorAt(i / 5.0, stops[i]);
        painter.save();
        painter.setPen(QPen(QColor("#2A2030"), 1.2));
        painter.setBrush(colours);
        painter.drawEllipse(QPointF(12, 12), 10, 10);
        painter.restore();
        paintFlat(painter, starShape({12, 12}, 6, 2.6, 5), Qt::white, QColor("#5A4A20"), 0.8);
    } else {
        paintSolid(painter, circle({12, 12}, 10), colour, 1.2);
        outlinedText(painter, QRectF(2, 2, 20, 20), letter, artFont(12), Qt::white, darker(colour, 0.6), 1.2);
    }
    // Painted last, so the highlight lies over the letter or star as well.
    paintFlat(painter, ellipse({8.5, 7.5}, 3, 2), QColor(255, 255, 255, 170), Qt::transparent, 0);
}

void drawColumn(QPainter& painter) {
    const double width = 36;
    const double height = 260;
    painter.fillRect(QRectF(0, 0, width, height), QColor("#2A2018"));
    QLinearGradient marble(0, 0, width, 0);
    marble.setColorAt(0, QColor("#B8AC98"));
    marble.setColorAt(0.35, QColor("#F4EEE2"));
    marble.setColorAt(1, QColor("#8A8070"));
    // The shaft runs from 22 to 238. The slabs painted later cover 14 to 23 and 237 to 246,
    // overlapping both of its ends by one pixel.
    painter.fillRect(QRectF(5, 22, width - 10, height - 44), marble);
    // The grooves stand at x = 10, 15.5, 21 and 26.5, within the shaft's 5 to 31.
    for (int i = 0; i < 4; ++i) {
        QPainterPath flute;
        flute.moveTo(10 + i * 5.5, 26);
        flute.lineTo(10 + i * 5.5, height - 26);
        strokeLine(painter, flute, QColor(90, 80, 60, 90), 1.4);
    }
    paintSolid(painter, rounded(QRectF(0, 6, width, 10), 2), QColor("#E4DCCC"), 1.5);
    paintSolid(painter, rounded(QRectF(2, 14, width - 4, 9), 3), QColor("#D8D0BE"), 1.5);
    paintSolid(painter, rounded(QRectF(2, height - 23, width - 4, 9), 3), QColor("#D8D0BE"), 1.5);
    paintSolid(painter, rounded(QRectF(0, height - 16, width, 12), 2), QColor("#C8BEAA"), 1.5);
    paintFlat(painter, polygon({{18, 60}, {22, 74}, {16, 92}}), Qt::transparent, QColor(90, 80, 60, 80), 1);
}

}  // namespace

void addArenaPictures(Catalogue& catalogue) {
    catalogue.add("img2/bola1.bmp", kBall, kBall,
                  [](QPainter& p) { drawBall(p, QColor("#D8402E"), "F", false); });
    catalogue.add("img2/bola2.bmp", kBall, kBall,
                  [](QPainter& p) { drawBall(p, QColor("#2E7AD8"), "I", false); });
    catalogue.add("img2/bola3.bmp", kBall, kBall,
                  [](QPainter& p) { drawBall(p, QColor("#8A3AC8"), "P", false); });
    catalogue.add("img2/bola4.bmp", kBall, kBall,
                  [](QPainter& p) { drawBall(p, QColor("#F4C430"), "", true); });
    // The size repeats the width and height set inside drawColumn, so the two must change
    // together.
    catalogue.add("img2/coluna.bmp", 36, 260, drawColumn);
}

}  // namespace mrv::data
