/*
 * Paints five animals on a 100-unit canvas, each with open or closed eyes according to the mood.
 * Every drawing function starts with backdrop, builds the body from back to front, and calls the
 * shared drawFace for the eyes; the beaks, nose and tongue follow, so that they lie on top. Paired
 * parts come from loops in which side is -1 and then 1, mirroring them about x = 50. addFamiliars
 * lists the animals, applies the scale and registers two pictures of each.
 */
#include "data/generator/catalogue.h"
#include "data/generator/creature.h"
#include "data/generator/drawing.h"

namespace mrv::data {
namespace {

// The familiars, each in a normal and a blinking picture: a black cat, an owl, a frog, a raven and a
// serpent. They are drawn on a 100-unit canvas and scaled to the 105 pixels of their pictures.
constexpr int kSide = 105;

// Fills the whole canvas, so it must come first; one colour gives both the pale middle and the
// deeper edge.
void backdrop(QPainter& painter, const QColor& colour) {
    radialBackdrop(painter, QRectF(0, 0, 100, 100), lighter(colour, 0.55), darker(colour, 0.2));
    groundShadow(painter, {50, 92}, 34, 6);
}

void drawCat(QPainter& painter, Mood mood) {
    backdrop(painter, QColor("#8A7AC8"));
    const QColor fur("#3A3444");
    QPainterPath tail;
    // The tail starts inside the body's ellipse, which is painted later and hides the joint.
    tail.moveTo(62, 86);
    tail.cubicTo(90, 88, 92, 60, 80, 50);
    // An open curve has no outline of its own, so a dark stroke 9 wide goes under one of 6,
    // leaving a rim of 1.5 on each side.
    strokeLine(painter, tail, darker(fur, 0.5), 9);
    strokeLine(painter, tail, fur, 6);
    paintSolid(painter, ellipse({50, 72}, 22, 22), fur, 1.8);
    for (int side = -1; side <= 1; side += 2) {
        // The .0 matters: an int computed at run time may not be narrowed to a double inside
        // braces, so side * 10 would not compile.
        paintSolid(painter, ellipse({50 + side * 10.0, 91}, 7, 4), fur, 1.5);
        paintSolid(painter, polygon({{50 + side * 8.0, 30}, {50 + side * 22.0, 14}, {50 + side * 22.0, 36}}),
                   fur, 1.8);
        paintFlat(painter, polygon({{50 + side * 12.0, 30}, {50 + side * 20.0, 20}, {50 + side * 20.0, 33}}),
                  QColor("#C87A9A"), Qt::transparent, 0);
    }
    // Painted after the ears so that the head covers their inner corners, such as (58, 30).
    paintSolid(painter, ellipse({50, 42}, 22, 19), fur, 1.8);
    // The last two values are lashes and slitPupils. ownMouth keeps its default of false, so the
    // cat gets the shared mouth.
    drawFace(painter,
             {{42, 40}, {58, 40}, 5, QColor("#7AD84A"), {50, 52}, 7, QColor("#14101A"), fur, false, true},
             mood);
    paintFlat(painter, polygon({{47, 46}, {53, 46}, {50, 49}}), QColor("#E890A8"), Qt::transparent, 0);
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath whiskers;
        for (int i = 0; i < 2; ++i) {
            // The upper whisker rises from 49 to 46, while the lower runs level at 52.
            whiskers.moveTo(50 + side * 8.0, 49 + i * 3);
            whiskers.lineTo(50 + side * 24.0, 46 + i * 6);
        }
        strokeLine(painter, whiskers, QColor(230, 230, 240, 180), 0.8);
    }
    // Comes after head and body because it lies across the place where they meet, around y = 61.
    paintSolid(painter, rounded(QRectF(38, 60, 24, 4), 2), QColor("#C83A3A"), 1);
    paintSolid(painter, circle({50, 66}, 3), QColor("#F4C430"), 1);
}

void drawOwl(QPainter& painter, Mood mood) {
    backdrop(painter, QColor("#3A4A7A"));
    paintSolid(painter, rounded(QRectF(8, 84, 84, 8), 4), QColor("#6A4A2A"), 1.5);
    const QColor feathers("#8A6238");
    paintSolid(painter, ellipse({50, 60}, 26, 30), feathers, 1.8);
    paintSolid(painter, ellipse({50, 66}, 16, 20), QColor("#E8D4A8"), 1.2);
    for (int side = -1; side <= 1; side += 2) {
        paintSolid(painter, ellipse({50 + side * 24.0, 62}, 8, 20), darker(feathers, 0.15), 1.5);
        paintSolid(painter, polygon({{50 + side * 10.0, 22}, {50 + side * 20.0, 8}, {50 + side * 22.0, 26}}),
                   feathers, 1.5);
        // These pale discs are centred on the eyes at (40, 36) and (60, 36); moving one means
        // moving the other.
        paintSolid(painter, circle({50 + side * 10.0, 36}, 10), QColor("#F4E8C8"), 1.2);
        // Three toes per foot, 3 units apart: the left foot has them at x = 38, 41 and 44. They
        // are painted after the branch, so they seem to grip it.
        for (int toe = -1; toe <= 1; ++toe) {
            paintFlat(painter, ellipse({50 + side * 9.0 + toe * 3, 88}, 1.6, 3), QColor("#E0A030"),
                      Qt::transparent, 0);
        }
    }
    // The skin passed is the colour of the discs, not the feathers, because the eyes lie on the
    // discs. The final true is ownMouth, which leaves the mouth to the beak below.
    drawFace(painter,
             {{40, 36},
              {60, 36},
              6.5,
              QColor("#F4A01E"),
              {50, 47},
              6,
              QColor("#2A1A10"),
              QColor("#F4E8C8"),
              false,
              false,
              true},
             mood);
    paintSolid(painter, polygon({{46, 42}, {54, 42}, {50, 50}}), QColor("#E0A030"), 1.2);
}

void drawFrog(QPainter& painter, Mood mood) {
    backdrop(painter, QColor("#4AA8A0"));
    paintSolid(painter, ellipse({50, 88}, 40, 8), QColor("#3A8A3A"), 1.5);
    const QColor skin("#5AC048");
    for (int side = -1; side <= 1; side += 2)
        paintSolid(painter, ellipse({50 + side * 26.0, 78}, 14, 9), skin, 1.8);
    paintSolid(painter, ellipse({50, 66}, 30, 20), skin, 1.8);
    paintFlat(painter, ellipse({50, 74}, 18, 10), QColor("#E8F0A0"), Qt::transparent, 0);
    // The eye bumps follow the body and overlap its upper edge. Their centres, x = 36 and x = 64
    // at y = 44, are the eye positions given to drawFace.
    for (int side = -1; side <= 1; side += 2)
        paintSolid(painter, circle({50 + side * 14.0, 44}, 11), skin, 1.8);
    // The flags are left out and default to false, so the frog has round pupils and the shared
    // mouth, here 26 wide.
    drawFace(painter, {{36, 44}, {64, 44}, 7, QColor("#E8B020"), {50, 60}, 26, QColor("#1E4A14"), skin},
             mood);
    for (const QPointF& spot : {QPointF(30, 62), QPointF(70, 64), QPointF(40, 70)}) {
        paintFlat(painter, circle(spot, 2.5), QColor("#3A8A2E"), Qt::transparent, 0);
    }
}

void drawRaven(QPainter& painter, Mood mood) {
    backdrop(painter, QColor("#C8A0A0"));
    paintSolid(painter, rounded(QRectF(6, 86, 88, 7), 3), QColor("#5A3A20"), 1.5);
    const QColor feathers("#2A2A3A");
    // Painted over the perch but under the body, so the tail hangs in front of the wood down to y
    // = 98.
    paintSolid(painter, polygon({{40, 80}, {50, 98}, {60, 80}}), feathers, 1.5);
    paintSolid(painter, ellipse({50, 64}, 22, 24), feathers, 1.8);
    // Slightly lighter than the feathers, or the wings would merge with the dark body.
    for (int side = -1; side <= 1; side += 2)
        paintSolid(painter, ellipse({50 + side * 19.0, 66}, 8, 18), QColor("#3A3A5A"), 1.5);
    paintSolid(painter, circle({50, 36}, 17), feathers, 1.8);
    drawFace(painter,
             {{43, 34},
              {57, 34},
              5,
              QColor("#8A4AC8"),
              {50, 46},
              6,
              QColor("#0A0A10"),
              feathers,
              false,
              false,
              true},
             mood);
    // Covers the mouth position at (50, 46), where drawFace has been told to draw no mouth.
    paintSolid(painter, polygon({{44, 40}, {56, 40}, {50, 56}}), QColor("#5A5A6A"), 1.2);
    paintFlat(painter, ellipse({42, 28}, 5, 3), QColor(140, 150, 220, 120), Qt::transparent, 0);
}

void drawSerpent(QPainter& painter, Mood mood) {
    backdrop(painter, QColor("#C8B860"));
    const QColor scales("#3A9A4A");
    // The coils are stacked from the bottom up, each painted over the last: centres at y = 84, 74
    // and 64, half widths 34, 27 and 20. The middle one is darker, which keeps them apart.
    for (int i = 0; i < 3; ++i) {
        paintSolid(painter, ellipse({50, 84.0 - i * 10}, 34.0 - i * 7, 9),
                   i % 2 ? darker(scales, 0.1) : scales, 1.8);
    }
    QPainterPath neck;
    // Runs from inside the top coil to inside the head, so neither end shows once the head is
    // painted.
    neck.moveTo(50, 66);
    neck.cubicTo(70, 56, 34, 44, 50, 34);
    // Three strokes over one path: a dark rim, the scales, and a pale stripe down the middle.
    strokeLine(painter, neck, darker(scales, 0.55), 15);
    strokeLine(painter, neck, scales, 12);
    strokeLine(painter, neck, QColor("#E8D070"), 4);
    paintSolid(painter, ellipse({50, 28}, 16, 12), scales, 1.8);
    // The flags are no lashes, slit pupils and own mouth; the tongue below takes the mouth's
    // place.
    drawFace(painter,
             {{43, 25},
              {57, 25},
              4.5,
              QColor("#F0C020"),
              {50, 33},
              8,
              QColor("#143A1A"),
              scales,
              false,
              true,
              true},
             mood);
    QPainterPath tongue;
    tongue.moveTo(50, 38);
    tongue.lineTo(50, 46);
    tongue.lineTo(47, 49);
    // Returns to the fork at (50, 46), since the second tip needs its own line from there.
    tongue.moveTo(50, 46);
    tongue.lineTo(53, 49);
    strokeLine(painter, tongue, QColor("#E0303A"), 1.5);
}

}  // namespace

void addFamiliars(Catalogue& catalogue) {
    using DrawFamiliar = void (*)(QPainter&, Mood);
    const std::pair<const char*, DrawFamiliar> familiars[] = {{"gato", drawCat},
                                                              {"coruja", drawOwl},
                                                              {"sapo", drawFrog},
                                                              {"corvo", drawRaven},
                                                              {"serpente", drawSerpent}};
    for (const auto& [name, draw] : familiars) {
        for (const bool blinking : {false, true}) {
            // The normal picture has no suffix and the blinking one ends in 2, as in gato.bmp and
            // gato2.bmp.
            catalogue.add(QString("img3/%1%2.bmp").arg(name, blinking ? "2" : ""), kSide, kSide,
                          [draw, blinking](QPainter& painter) {
                              // Gives 1.05; written as 100 instead of 100.0, the integer division
                              // would give 1 and leave a strip of 5 pixels unpainted at the right
                              // and bottom.
                              painter.scale(kSide / 100.0, kSide / 100.0);
                              draw(painter, blinking ? Mood::Blink : Mood::Normal);
                          });
        }
    }
}

}  // namespace mrv::data
