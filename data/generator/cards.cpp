/*
 * Paints a deck of 22 cards and the back they share, on canvases of 120 by 200. addCards registers
 * one picture per entry of kCards and then the back; nothing is painted at that point, since the
 * catalogue keeps drawing functions to be run later by render. A face is painted from the outside
 * in: dark ground, gold frame, parchment, numeral, clipped scene with its emblem, and last the
 * name. The card number, counted from 1, picks both the table entry and the emblem.
 */
#include "data/generator/cards.h"

#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <array>

namespace mrv::data {
namespace {

// The oracle's cards: a parchment face in a gold frame with the card's numeral, its emblem and its
// name, and the card back shared by the whole deck.
constexpr int kWidth = 120;
constexpr int kHeight = 200;

struct Card {
    const char* name;
    const char* numeral;
    QColor sky;
};

// The order is part of the data: entry n - 1 goes with emblem n, so "O Louco" stands last as card
// 22 although its numeral is "0". A name is also the file name in addCards, so respelling one
// moves its picture to another path.
const std::array<Card, 22> kCards{{
    {"O Mago", "I", QColor("#F4D060")},         {"A Papisa", "II", QColor("#6A8AD8")},
    {"A Imperatriz", "III", QColor("#7AC86A")}, {"O Imperador", "IV", QColor("#D8603A")},
    {"O Papa", "V", QColor("#C8A060")},         {"O Enamorado", "VI", QColor("#F0A0C0")},
    {"O Carro", "VII", QColor("#6AB0E0")},      {"A Justiça", "VIII", QColor("#B8A0E0")},
    {"O Eremita", "IX", QColor("#4A5A8A")},     {"A Roda da Fortuna", "X", QColor("#E8B040")},
    {"A Força", "XI", QColor("#F0C070")},       {"O Suspenso", "XII", QColor("#8AC8C8")},
    {"A Morte", "XIII", QColor("#6A6A7A")},     {"A Temperança", "XIV", QColor("#9AD8F0")},
    {"O Diabo", "XV", QColor("#5A1E2A")},       {"A Casa de Deus", "XVI", QColor("#3A3A6A")},
    {"A Estrela", "XVII", QColor("#2A3A8A")},   {"A Lua", "XVIII", QColor("#3A4A7A")},
    {"O Sol", "XIX", QColor("#FFC840")},        {"O Julgamento", "XX", QColor("#A0C8F0")},
    {"O Mundo", "XXI", QColor("#5AA0C8")},      {"O Louco", "0", QColor("#F8E8A0")},
}};

void drawFace(QPainter& painter, int number) {
    const Card& card = kCards.at(number - 1);
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), QColor("#2A1A10"));
    paintSolid(painter, rounded(QRectF(2, 2, kWidth - 4, kHeight - 4), 8), QColor("#D8A83A"), 1.5);
    paintFlat(painter, rounded(QRectF(7, 7, kWidth - 14, kHeight - 14), 5), QColor("#FBF2DC"),
              QColor("#8A6A2A"), 1.2);
    outlinedText(painter, QRectF(7, 10, kWidth - 14, 18), card.numeral, artFont(14, true, true),
                 QColor("#6A3A1A"), QColor("#FBF2DC"), 0.5);
    const QRectF scene(12, 30, 96, 128);
    // The emblem is made for a 100 by 120 canvas and the scene is 96 by 128, so it is scaled by
    // 0.96 across and about 1.07 down. The save and restore keep the clip, shift and scale away
    // from the rim and the name, which use card coordinates.
    painter.save();
    painter.setClipRect(scene);
    verticalBackdrop(painter, scene, lighter(card.sky, 0.35), card.sky);
    painter.translate(scene.topLeft());
    painter.scale(scene.width() / 100, scene.height() / 120);
    drawCardEmblem(painter, number);
    painter.restore();
    paintFlat(painter, rounded(scene), Qt::transparent, QColor("#8A6A2A"), 1.5);
    const QString name = QString::fromUtf8(card.name);
    const QColor ink("#4A2A10");
    const QColor paper("#FBF2DC");
    const QFont oneLine = fittedFont(name, kWidth - 20, 15, true, true);
    // The search for a space starts just before the middle, which skips the one after a leading
    // article. "A Roda da Fortuna" has 17 characters, so it starts at 17 / 2 - 2 = 6 and gives "A
    // Roda" and "da Fortuna". "O Julgamento" has no space from 4 onwards, so it stays on one line
    // however small its font.
    const qsizetype split = name.indexOf(' ', name.size() / 2 - 2);
    if (oneLine.pixelSize() >= 13 || split < 0) {
        outlinedText(painter, QRectF(8, 164, kWidth - 16, 26), name, oneLine, ink, paper, 0.5);
    } else {
        const QFont twoLines = artFont(13, true, true);
        outlinedText(painter, QRectF(8, 160, kWidth - 16, 16), name.left(split), twoLines, ink, paper, 0.5);
        outlinedText(painter, QRectF(8, 175, kWidth - 16, 16), name.mid(split + 1), twoLines, ink, paper,
                     0.5);
    }
}

void drawBack(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, kWidth, kHeight), QColor("#2A1A10"));
    QPainterPath card;
    card.addRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 8, 8);
    QRadialGradient night(QPointF(kWidth / 2.0, kHeight / 2.0), 110);
    night.setColorAt(0, QColor("#5A2A8A"));
    night.setColorAt(1, QColor("#1A0A30"));
    painter.save();
    painter.setPen(QPen(QColor("#D8A83A"), 3));
    painter.setBrush(night);
    painter.drawPath(card);
    painter.restore();
    paintFlat(painter, rounded(QRectF(9, 9, kWidth - 18, kHeight - 18), 5), Qt::transparent,
              QColor("#D8A83A"), 1.2);
    const QPointF centre(kWidth / 2.0, kHeight / 2.0);
    glow(painter, centre, 46, QColor(255, 220, 140, 110));
    paintSolid(painter, starShape(centre, 34, 14, 8), QColor("#D8A83A"), 1.5);
    paintSolid(painter, circle(centre, 14), QColor("#2A1040"), 1.2);
    // Cutting a disc of radius 8, moved 5 units up and to the right, out of one of radius 10
    // leaves a crescent that is thickest at the lower left.
    paintSolid(painter, circle(centre, 10).subtracted(circle(centre + QPointF(4, -3), 8)), QColor("#F4E6A0"),
               1);
    for (int sign = -1; sign <= 1; sign += 2) {
        const QPointF end = centre + QPointF(0, sign * 66);
        paintSolid(painter, starShape(end, 10, 4, 4), QColor("#D8A83A"), 1);
        for (int side = -1; side <= 1; side += 2) {
            sparkle(painter, centre + QPointF(side * 34, sign * 44), 5, QColor("#F8E8B0"));
            paintFlat(painter, circle(centre + QPointF(side * 40, sign * 80), 2), QColor("#D8A83A"),
                      Qt::transparent, 0);
        }
    }
}

}  // namespace

void addCards(Catalogue& catalogue) {
    for (int number = 1; number <= static_cast<int>(kCards.size()); ++number) {
        // The number is captured by value because the function runs long after this loop has
        // ended.
        catalogue.add(QString("taro/%1.bmp").arg(QString::fromUtf8(kCards.at(number - 1).name)), kWidth,
                      kHeight, [number](QPainter& painter) { drawFace(painter, number); });
    }
    catalogue.add(QString::fromUtf8("taro/Tarô.bmp"), kWidth, kHeight, drawBack);
}

}  // namespace mrv::data
