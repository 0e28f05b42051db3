/*
 * Draws small round faces chosen by a one-letter code and registers each in a dim and a bright
 * version. The code travels from addFaces through drawFace to drawEyes and drawMouth, which each
 * pick their own lines for it. A new letter therefore needs a look at both, since an unlisted one
 * falls back to plain eyes and a straight mouth.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

namespace mrv::data {
namespace {

// The five faces the player speaks with, as small round buttons: dim when not chosen, bright and
// ringed in gold when chosen.
constexpr int kSize = 32;
const QColor kInk("#3A2410");

// The first chain picks the pair of eyes; 't' takes the ordinary pair there and gets its brows
// from the separate test at the end.
void drawEyes(QPainter& painter, QChar code) {
    if (code == 'z') {
        paintFlat(painter, ellipse({12, 13}, 1.8, 2.4), kInk, Qt::transparent, 0);
        QPainterPath wink;
        wink.moveTo(17.5, 13.5);
        wink.quadTo(20, 11.5, 22.5, 13.5);
        strokeLine(painter, wink, kInk, 1.6);
    } else if (code == 's') {
        paintFlat(painter, circle({12, 13}, 1.4), kInk, Qt::transparent, 0);
        // Larger and half a pixel higher than the other eye, with the pupil off centre, for a
        // lopsided look.
        paintFlat(painter, circle({20, 12.5}, 2.8), Qt::white, kInk, 1.2);
        paintFlat(painter, circle({20.5, 12.8}, 1.2), kInk, Qt::transparent, 0);
    } else {
        for (double x : {12.0, 20.0})
            paintFlat(painter, ellipse({x, 13}, 1.8, 2.4), kInk, Qt::transparent, 0);
    }
    if (code == 't') {
        QPainterPath brows;
        // The inner ends are higher than the outer, 8.5 against 10, which gives a troubled slant.
        brows.moveTo(9, 10);
        brows.lineTo(14, 8.5);
        brows.moveTo(23, 10);
        brows.lineTo(18, 8.5);
        strokeLine(painter, brows, kInk, 1.3);
    }
}

void drawMouth(QPainter& painter, QChar code) {
    QPainterPath mouth;
    switch (code.unicode()) {
        case 'f':
            mouth.moveTo(10, 18);
            mouth.quadTo(16, 20, 22, 18);
            mouth.quadTo(16, 27, 10, 18);
            // This mouth is a closed, filled shape, so it returns before the shared stroke at the
            // end.
            paintFlat(painter, mouth, QColor("#8A2030"), kInk, 1.2);
            return;
        case 't':
            mouth.moveTo(11.5, 22.5);
            // The control point lies above the corners, so the middle rises to y = 20 and the
            // corners turn down.
            mouth.quadTo(16, 17.5, 20.5, 22.5);
            break;
        case 'z':
            mouth.moveTo(12, 21);
            mouth.quadTo(17, 22.5, 21, 18.5);
            break;
        case 's':
            mouth.moveTo(10.5, 21);
            mouth.quadTo(13, 18.5, 16, 21);
            mouth.quadTo(19, 23.5, 21.5, 20);
            break;
        default:
            mouth.moveTo(12, 20.5);
            mouth.lineTo(20, 20.5);
            break;
    }
    strokeLine(painter, mouth, kInk, 1.6);
}

void drawFace(QPainter& painter, QChar code, bool chosen) {
    verticalBackdrop(painter, QRectF(0, 0, kSize, kSize), chosen ? QColor("#5A3A8A") : QColor("#3A3A42"),
                     chosen ? QColor("#2A1A4A") : QColor("#202026"));
    // The halo and ring go beneath the face. The ring reaches 14.5 + 1 = 15.5 from the centre, so
    // it just fits the half side of 16.
    if (chosen) {
        glow(painter, {16, 16}, 17, QColor(255, 220, 120, 170));
        paintFlat(painter, circle({16, 16}, 14.5), Qt::transparent, QColor("#F4C430"), 2);
    }
    const QColor skin = chosen ? QColor("#FFD84A") : QColor("#B8B09A");
    paintSolid(painter, circle({16, 16}, 11.5), skin, 1.4);
    if (chosen && code == 'f') {
        for (double x : {9.5, 22.5})
            paintFlat(painter, ellipse({x, 17.5}, 2.4, 1.5), QColor(255, 110, 110, 150), Qt::transparent, 0);
    }
    drawEyes(painter, code);
    drawMouth(painter, code);
}

}  // namespace

void addFaces(Catalogue& catalogue) {
    for (QChar code : QString("nftzs")) {
        for (int state = 1; state <= 2; ++state) {
            // State 1 is dim and 2 is chosen, so 'f' when chosen is rostof2. The lambda copies
            // code and state, as the loop variables do not outlive their loops.
            catalogue.add(QString("img2/rosto%1%2.bmp").arg(code).arg(state), kSize, kSize,
                          [code, state](QPainter& painter) { drawFace(painter, code, state == 2); });
        }
    }
}

}  // namespace mrv::data
