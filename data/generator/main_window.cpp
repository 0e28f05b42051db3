/*
 * Draws in code the button faces, a column cover, an empty nest, a small moon and the bar legends,
 * and hands them to a catalogue. addMainWindowPictures registers each one as a file name, a pixel
 * size and a callback that takes a painter; the other functions are private to it. They keep no
 * state between calls and measure in pixels from the top left corner, so the size registered has
 * to match the size a function draws for. Later strokes cover earlier ones, so the order of calls
 * is the order of the layers.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"
#include "data/generator/icons.h"

#include <QLinearGradient>

#include <cmath>
#include <vector>

namespace mrv::data {
namespace {

// The sixteen buttons stand in two columns of eight, 48 pixels square with 4 between them; the cover
// of the column is as large as that block with its margins.
constexpr int kButton = 48;
// Two columns need three gaps of 4, at the left, in the middle and at the right: 96 + 12 = 108.
constexpr int kCoverWidth = 2 * kButton + 3 * 4;
// Eight rows need nine gaps: 384 + 36 = 420.
constexpr int kCoverHeight = 8 * kButton + 9 * 4;

// The pressed look comes from turning the rim's light upside down, dimming the face, shading its
// top and left edges and moving the icon. The outline keeps its place, so the two states can
// replace each other without a jump.
void drawButton(QPainter& painter, int number, bool pressed) {
    QPainterPath rim;
    // The half-pixel offset centres the one-pixel outline on the outermost pixels; on whole
    // coordinates it would straddle two rows and half of it would fall off the picture.
    rim.addRoundedRect(QRectF(0.5, 0.5, kButton - 1, kButton - 1), 8, 8);
    QLinearGradient metal(0, 0, 0, kButton);
    metal.setColorAt(0, pressed ? QColor("#6E4E24") : QColor("#E8C77A"));
    metal.setColorAt(1, pressed ? QColor("#D8B468") : QColor("#6E4E24"));
    painter.setPen(QPen(QColor("#3A2810"), 1));
    painter.setBrush(metal);
    painter.drawPath(rim);
    QPainterPath face;
    face.addRoundedRect(QRectF(4, 4, kButton - 8, kButton - 8), 6, 6);
    QRadialGradient light(QPointF(18, 14), 40);
    light.setColorAt(0, pressed ? QColor("#E6D2A4") : QColor("#FFFBEF"));
    light.setColorAt(1, pressed ? QColor("#B89E6C") : QColor("#E4CFA0"));
    painter.setPen(QPen(QColor("#5A4020"), 1));
    painter.setBrush(light);
    painter.drawPath(face);
    if (pressed) {
        // The clip keeps the thick shadow lines inside the rounded corners of the face. It has to
        // be undone before the icon is drawn, which would otherwise inherit it.
        painter.save();
        painter.setClipPath(face);
        painter.setPen(QPen(QColor(0, 0, 0, 70), 4));
        painter.drawLine(QPointF(4, 5), QPointF(kButton - 4, 5));
        painter.drawLine(QPointF(5, 4), QPointF(5, kButton - 4));
        painter.restore();
    }
    // A raised icon covers 6.5 to 41.5. A pressed one starts at 7.5 + 1 = 8.5 and is 33 wide, so
    // it ends at 41.5 too: only its top and left edges move.
    const double inset = pressed ? 7.5 : 6.5;
    const double shift = pressed ? 1 : 0;
    drawButtonIcon(painter, number,
                   QRectF(inset + shift, inset + shift, kButton - 2 * inset, kButton - 2 * inset));
}

void drawCover(QPainter& painter) {
    const QRectF area(0, 0, kCoverWidth, kCoverHeight);
    verticalBackdrop(painter, area, QColor("#3C1F4A"), QColor("#170B22"));
    // Fourteen folds have thirteen spaces between them, hence the 13: the first stands at x = 4
    // and the last at 4 + 100 = 104, the same distance from either side.
    for (int i = 0; i < 14; ++i) {
        QPainterPath fold;
        const double x = 4 + i * (kCoverWidth - 8) / 13.0;
        fold.moveTo(x, 0);
        fold.cubicTo(x + 3, kCoverHeight * 0.3, x - 3, kCoverHeight * 0.7, x, kCoverHeight);
        strokeLine(painter, fold, QColor(0, 0, 0, 60), 3);
        // The same path, moved 1.5 to the right, becomes the faint highlight beside its dark line,
        // so the two stay parallel.
        fold.translate(1.5, 0);
        strokeLine(painter, fold, QColor(255, 255, 255, 18), 1.5);
    }
    Scatter scatter(11);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(scatter.between(6, kCoverWidth - 6), scatter.between(6, kCoverHeight - 6));
        paintFlat(painter, circle(at, scatter.between(0.6, 1.4)), QColor(255, 240, 200, 150), Qt::transparent,
                  0);
    }
    painter.setPen(QPen(QColor("#C9A24A"), 3));
    // Without this, a brush left on the painter would fill the frame and hide the folds and specks
    // under it.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(3, 3, -3, -3), 8, 8);
    painter.setPen(QPen(QColor("#7A5A20"), 1));
    painter.drawRoundedRect(area.adjusted(8, 8, -8, -8), 6, 6);
    const QPointF centre(kCoverWidth / 2.0, kCoverHeight / 2.0);
    glow(painter, centre, 46, QColor(255, 220, 140, 90));
    paintSolid(painter, circle(centre, 28), QColor("#C9A24A"), 2.5);
    paintSolid(painter, circle(centre, 21), QColor("#2A1538"), 1.5);
    // The disc taken away lies 7 to the right and 3 above the first and is slightly smaller, so
    // what remains is a crescent open to the right.
    const QPainterPath moon =
        circle(centre + QPointF(-3, 0), 14).subtracted(circle(centre + QPointF(4, -3), 12));
    paintSolid(painter, moon, QColor("#F4E6A0"), 1.5);
    sparkle(painter, centre + QPointF(8, 6), 6, QColor("#FFF6D0"));
    // The step of 2 gives only -1 and 1, which mirrors the ornaments about the centre at y = 210:
    // sparkles at 90 and 330, stars at 140 and 280.
    for (int sign = -1; sign <= 1; sign += 2) {
        sparkle(painter, centre + QPointF(0, sign * 120), 9, QColor("#F0D890"));
        paintFlat(painter, starShape(centre + QPointF(0, sign * 70), 7, 3, 4), QColor("#C9A24A"),
                  Qt::transparent, 0);
    }
}

// The picture while no creature is open: an empty nest under the night sky, waiting for an egg.
void drawEmptyCreature(QPainter& painter) {
    const QRectF area(0, 0, 200, 200);
    verticalBackdrop(painter, area, QColor("#0E1030"), QColor("#3B2460"));
    Scatter scatter(7);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(scatter.between(0, 200), scatter.between(0, 150));
        paintFlat(painter, circle(at, scatter.between(0.4, 1.3)), QColor(255, 255, 255, 200), Qt::transparent,
                  0);
    }
    sparkle(painter, {40, 40}, 7, QColor("#FFF6D0"));
    sparkle(painter, {164, 58}, 5, QColor("#FFF6D0"));
    outlinedText(painter, QRectF(0, 8, 200, 34), "Morvelo III", artFont(24, true, true), QColor("#F4D36A"),
                 QColor("#2A1538"), 2.5);
    groundShadow(painter, {100, 168}, 70, 12);
    // Both halves mirror each other about x = 100, so a change to one control point needs the
    // matching change on the other side.
    QPainterPath egg;
    egg.moveTo(100, 62);
    egg.cubicTo(132, 62, 140, 120, 138, 136);
    egg.cubicTo(134, 162, 66, 162, 62, 136);
    egg.cubicTo(60, 120, 68, 62, 100, 62);
    // The dashed pen and the thin white fill are confined to the egg by the save and restore.
    painter.save();
    painter.setPen(QPen(QColor(230, 220, 255, 200), 2.5, Qt::DashLine, Qt::RoundCap));
    painter.setBrush(QColor(255, 255, 255, 30));
    painter.drawPath(egg);
    painter.restore();
    outlinedText(painter, QRectF(60, 80, 80, 60), "?", artFont(44, true, true), QColor(240, 232, 255, 220),
                 QColor(40, 20, 70, 160), 1.5);
    // Two curves share the end points at y = 150. The outer one sags to 170 and the inner one to
    // 159, which leaves a crescent just below the egg, whose lowest point is about 155.5.
    QPainterPath nest;
    nest.moveTo(48, 150);
    nest.quadTo(100, 190, 152, 150);
    nest.quadTo(100, 168, 48, 150);
    paintSolid(painter, nest, QColor("#8A6238"), 2);
    // Starts advance by 11 but ends by 10, so the twigs shorten from 20 to 12 and the last one
    // ends at x = 152, on the tip of the nest.
    for (int i = 0; i < 9; ++i) {
        QPainterPath twig;
        twig.moveTo(52 + i * 11, 152 + (i % 2) * 3);
        twig.quadTo(60 + i * 11, 164, 72 + i * 10, 156);
        strokeLine(painter, twig, QColor("#C8A070"), 1.5);
    }
}

void drawMoon(QPainter& painter) {
    // The black square fills the corners that the disc leaves open; the disc itself spans 0.5 to
    // 16.5.
    painter.fillRect(QRectF(0, 0, 17, 17), Qt::black);
    QRadialGradient light(QPointF(6, 6), 10);
    light.setColorAt(0, QColor("#FFFDF0"));
    light.setColorAt(1, QColor("#D8D2B0"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(QPointF(8.5, 8.5), 8, 8);
    painter.setBrush(QColor(160, 150, 120, 120));
    painter.drawEllipse(QPointF(6, 10), 2, 1.6);
    painter.drawEllipse(QPointF(11, 6), 1.5, 1.3);
    painter.drawEllipse(QPointF(11.5, 11.5), 1.1, 1.1);
}

enum class Symbol { Smile, Heart, Star, Fist, Book };

// The shape is centred on the given point and nearly all of it scales with size; outline widths
// and the corner radius of the fist are fixed. A new Symbol needs its own case here, or nothing is
// drawn for it.
void drawSymbol(QPainter& painter, Symbol symbol, QPointF at, double size) {
    switch (symbol) {
        case Symbol::Smile: {
            paintSolid(painter, circle(at, size / 2), QColor("#F6D23A"), 1);
            QPainterPath mouth;
            mouth.moveTo(at + QPointF(-size * 0.22, size * 0.05));
            mouth.quadTo(at + QPointF(0, size * 0.32), at + QPointF(size * 0.22, size * 0.05));
            strokeLine(painter, mouth, QColor("#5A3A10"), 1);
            paintFlat(painter, circle(at + QPointF(-size * 0.15, -size * 0.12), size * 0.06),
                      QColor("#5A3A10"), Qt::transparent, 0);
            paintFlat(painter, circle(at + QPointF(size * 0.15, -size * 0.12), size * 0.06),
                      QColor("#5A3A10"), Qt::transparent, 0);
            break;
        }
        case Symbol::Heart:
            paintSolid(painter, heartShape(at, size * 0.95), QColor("#E8457A"), 1);
            break;
        case Symbol::Star:
            paintSolid(painter, starShape(at, size / 2, size / 4.5, 5), QColor("#4C8FE8"), 1);
            break;
        case Symbol::Fist: {
            QPainterPath fist;
            fist.addRoundedRect(QRectF(at.x() - size * 0.4, at.y() - size * 0.3, size * 0.8, size * 0.6), 3,
                                3);
            paintSolid(painter, fist, QColor("#D9534F"), 1);
            break;
        }
        case Symbol::Book: {
            QPainterPath book;
            book.addRect(QRectF(at.x() - size * 0.4, at.y() - size * 0.45, size * 0.8, size * 0.9));
            paintSolid(painter, book, QColor("#3C9A5F"), 1);
            break;
        }
    }
}

// Legends of the bars: symbols above them, initials below.
void drawLegend(QPainter& painter, int width, int height, const std::vector<Symbol>& symbols, bool initials,
                const QString& letters) {
    painter.fillRect(QRectF(0, 0, width, height), QColor("#1A1A1A"));
    // The longer side decides the direction, so one function serves both the 48 by 16 and the 16
    // by 48 bars. A square would be laid out downwards.
    const bool across = width > height;
    const int count = static_cast<int>(symbols.size());
    int i = 0;
    for (Symbol symbol : symbols) {
        // Each entry gets an equal slot and sits in its middle. Three entries on 48 pixels give a
        // step of 16 and centres at 8, 24 and 40. The cast avoids integer division, and an empty
        // list never reaches this line.
        const double step = (across ? width : height) / static_cast<double>(count);
        const QPointF at =
            across ? QPointF(step * (i + 0.5), height / 2.0) : QPointF(width / 2.0, step * (i + 0.5));
        // The smaller of slot and bar thickness, less 3 for a gap: min(16, 16) - 3 = 13.
        const double size = std::min(step, static_cast<double>(across ? height : width)) - 3;
        // With initials the symbols only set the number of slots, so letters must hold at least
        // one character for each of them. Without initials letters is not read.
        if (initials) {
            outlinedText(painter, QRectF(at.x() - size / 2, at.y() - size / 2, size, size), letters.at(i),
                         artFont(size * 0.85), QColor("#F4F0E0"), QColor("#000000"), 1);
        } else {
            drawSymbol(painter, symbol, at, size);
        }
        ++i;
    }
}

}  // namespace

void addMainWindowPictures(Catalogue& catalogue) {
    for (int number = 1; number <= 16; ++number) {
        for (int state = 1; state <= 2; ++state) {
            // The state is a single digit at the end, so names stay distinct: button 1 raised is
            // but11 and button 11 raised is but111. The lambda copies both numbers and does not
            // depend on the loop variables.
            catalogue.add(QString("img2/but%1%2.bmp").arg(number).arg(state), kButton, kButton,
                          [number, state](QPainter& painter) { drawButton(painter, number, state == 2); });
        }
    }
    catalogue.add("img2/painel.bmp", kCoverWidth, kCoverHeight, drawCover);
    catalogue.add("img2/mrv.bmp", 200, 200, drawEmptyCreature);
    catalogue.add("img2/cheia.bmp", 17, 17, drawMoon);
    const std::vector<Symbol> hcp{Symbol::Smile, Symbol::Heart, Symbol::Star};
    const std::vector<Symbol> fip{Symbol::Fist, Symbol::Book, Symbol::Star};
    // The vectors are captured by copy, since the locals end with this function. Each pair uses
    // the same list, which keeps the letters in the slots of their symbols.
    catalogue.add("img2/hcp1.bmp", 48, 16, [hcp](QPainter& p) { drawLegend(p, 48, 16, hcp, false, ""); });
    catalogue.add("img2/hcp2.bmp", 48, 16, [hcp](QPainter& p) { drawLegend(p, 48, 16, hcp, true, "HCP"); });
    catalogue.add("img2/fip1.bmp", 16, 48, [fip](QPainter& p) { drawLegend(p, 16, 48, fip, false, ""); });
    catalogue.add("img2/fip2.bmp", 16, 48, [fip](QPainter& p) { drawLegend(p, 16, 48, fip, true, "FIP"); });
}

}  // namespace mrv::data
