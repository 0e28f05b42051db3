/*
 * Supplies what creature drawings share: the face with its moods, the proportions of each growth
 * stage, and the backdrop and aura behind the body. raceBackdrop and superiorAura use the
 * coordinates of a 200 by 200 canvas, so on the same painter they have to come before
 * placeCreature, which moves the origin to the ground and scales. Body parts are then drawn around
 * that origin, with heads passed through withHead. drawFace takes its positions and sizes from a
 * FaceLayout and measures most features in eye radii, so a face keeps its proportions at any size.
 */
#include "data/generator/creature.h"

#include "data/generator/drawing.h"

namespace mrv::data {
namespace {

void drawOpenEye(QPainter& painter, QPointF centre, const FaceLayout& face, bool mirrored, Mood mood) {
    const double r = face.eyeRadius;
    paintFlat(painter, ellipse(centre, r, r * 1.15), Qt::white, face.line, r * 0.22);
    QRadialGradient iris(centre + QPointF(0, -r * 0.2), r * 0.9);
    iris.setColorAt(0, lighter(face.iris, 0.35));
    iris.setColorAt(1, darker(face.iris, 0.35));
    painter.save();
    // The clip keeps the iris, pupil and highlights within the white of the eye.
    painter.setClipPath(ellipse(centre, r, r * 1.15));
    painter.setPen(Qt::NoPen);
    painter.setBrush(iris);
    // The iris and pupil sit slightly below the centre and share this point, so that they move
    // together.
    const QPointF look = centre + QPointF(0, r * 0.12);
    painter.drawEllipse(look, r * 0.74, r * 0.8);
    painter.setBrush(QColor("#141018"));
    if (face.slitPupils) {
        painter.drawEllipse(look, r * 0.16, r * 0.6);
    } else {
        painter.drawEllipse(look, r * 0.4, r * 0.44);
    }
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre + QPointF(-r * 0.3, -r * 0.32), r * 0.26, r * 0.26);
    painter.drawEllipse(centre + QPointF(r * 0.28, r * 0.38), r * 0.12, r * 0.12);
    if (mood == Mood::Sad) {
        const double outer = mirrored ? -1 : 1;
        QPainterPath lid;
        lid.moveTo(centre + QPointF(-r * 1.3, -r * 1.4));
        lid.lineTo(centre + QPointF(r * 1.3, -r * 1.4));
        lid.lineTo(centre + QPointF(r * 1.3 * outer, -r * 0.05));
        lid.lineTo(centre + QPointF(-r * 1.3 * outer, -r * 0.65));
        lid.closeSubpath();
        painter.setBrush(face.skin);
        painter.drawPath(lid);
        painter.setPen(QPen(face.line, r * 0.22, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(r * 1.3 * outer, -r * 0.05),
                         centre + QPointF(-r * 1.3 * outer, -r * 0.65));
    }
    // The clip has to end here, because the lashes reach up to 1.4 radii sideways, outside the
    // eye.
    painter.restore();
    if (face.lashes) {
        const double side = mirrored ? -1 : 1;
        QPainterPath lashes;
        for (int i = 0; i < 3; ++i) {
            // The roots walk down the outer side of the eye, from 0.45 to 0.95 radii across, while
            // the tips rise less and less: 0.35, 0.23 and 0.11 radii.
            const QPointF root = centre + QPointF(side * r * (0.45 + i * 0.25), -r * (1.0 - i * 0.28));
            lashes.moveTo(root);
            lashes.lineTo(root + QPointF(side * r * 0.45, -r * (0.35 - i * 0.12)));
        }
        strokeLine(painter, lashes, face.line, r * 0.18);
    }
}

void drawClosedEye(QPainter& painter, QPointF centre, const FaceLayout& face, bool mirrored) {
    const double r = face.eyeRadius;
    QPainterPath lid;
    lid.moveTo(centre + QPointF(-r, 0));
    // A quadratic curve reaches only half way to its control point, so the lid sags by 0.45 radii,
    // not 0.9.
    lid.quadTo(centre + QPointF(0, r * 0.9), centre + QPointF(r, 0));
    strokeLine(painter, lid, face.line, r * 0.3);
    if (face.lashes) {
        const double side = mirrored ? -1 : 1;
        QPainterPath lashes;
        lashes.moveTo(centre + QPointF(side * r * 0.9, r * 0.15));
        lashes.lineTo(centre + QPointF(side * r * 1.35, r * 0.45));
        lashes.moveTo(centre + QPointF(side * r * 0.55, r * 0.45));
        lashes.lineTo(centre + QPointF(side * r * 0.85, r * 0.85));
        strokeLine(painter, lashes, face.line, r * 0.18);
    }
}

void drawMouth(QPainter& painter, const FaceLayout& face, Mood mood) {
    const double w = face.mouthWidth;
    const QPointF m = face.mouth;
    // The lower limit keeps the line visible on small faces; the width-based value takes over
    // above a mouth width of 12.
    const double stroke = std::max(1.2, w * 0.1);
    if (mood == Mood::Happy) {
        QPainterPath open;
        open.moveTo(m + QPointF(-w * 0.55, -w * 0.08));
        open.quadTo(m + QPointF(0, w * 0.02), m + QPointF(w * 0.55, -w * 0.08));
        open.quadTo(m + QPointF(w * 0.4, w * 0.62), m + QPointF(0, w * 0.62));
        open.quadTo(m + QPointF(-w * 0.4, w * 0.62), m + QPointF(-w * 0.55, -w * 0.08));
        paintFlat(painter, open, QColor("#7A1E2C"), face.line, stroke);
        painter.save();
        painter.setClipPath(open);
        // The tongue reaches 0.75 widths down but the mouth ends at 0.62, so the clip cuts it
        // along the lower lip.
        paintFlat(painter, ellipse(m + QPointF(0, w * 0.55), w * 0.3, w * 0.2), QColor("#F27A8A"),
                  Qt::transparent, 0);
        painter.restore();
    } else if (mood == Mood::Sad) {
        QPainterPath frown;
        frown.moveTo(m + QPointF(-w * 0.4, w * 0.22));
        frown.quadTo(m + QPointF(0, -w * 0.2), m + QPointF(w * 0.4, w * 0.22));
        strokeLine(painter, frown, face.line, stroke);
    } else {
        // Blink ends up here as well as Normal, so the mouth doesn't change while the eyes close.
        QPainterPath smile;
        smile.moveTo(m + QPointF(-w * 0.42, 0));
        smile.quadTo(m + QPointF(0, w * 0.3), m + QPointF(w * 0.42, 0));
        strokeLine(painter, smile, face.line, stroke);
    }
}

}  // namespace

// Paints from back to front: blush, eyes, then brows and a tear for Sad, and last the mouth,
// unless the layout says the creature has its own. The left eye is passed as mirrored so that its
// lashes point outwards. The layout must have leftEye at the smaller x, since the side of each
// cheek and brow is judged from the midpoint between the eyes.
void drawFace(QPainter& painter, const FaceLayout& face, Mood mood) {
    const double r = face.eyeRadius;
    const double across = face.rightEye.x() - face.leftEye.x();
    if (mood == Mood::Happy || mood == Mood::Normal) {
        const int alpha = mood == Mood::Happy ? 150 : 70;
        for (const QPointF& eye : {face.leftEye, face.rightEye}) {
            const double side = eye.x() < face.leftEye.x() + across / 2 ? -1 : 1;
            paintFlat(painter, ellipse(eye + QPointF(side * r * 0.6, r * 1.75), r * 0.85, r * 0.5),
                      QColor(255, 110, 130, alpha), Qt::transparent, 0);
        }
    }
    if (mood == Mood::Blink) {
        drawClosedEye(painter, face.leftEye, face, true);
        drawClosedEye(painter, face.rightEye, face, false);
    } else {
        drawOpenEye(painter, face.leftEye, face, true, mood);
        drawOpenEye(painter, face.rightEye, face, false, mood);
    }
    if (mood == Mood::Sad) {
        for (const QPointF& eye : {face.leftEye, face.rightEye}) {
            const double side = eye.x() < face.leftEye.x() + across / 2 ? -1 : 1;
            QPainterPath brow;
            // The inner end of the brow is higher, 1.7 radii above the eye against 1.25 at the
            // outer end, which gives the worried slant.
            brow.moveTo(eye + QPointF(-side * r * 0.9, -r * 1.7));
            brow.quadTo(eye + QPointF(0, -r * 1.75), eye + QPointF(side * r * 1.1, -r * 1.25));
            strokeLine(painter, brow, face.line, r * 0.28);
        }
        const QPointF drop = face.rightEye + QPointF(r * 0.7, r * 1.6);
        QPainterPath tear;
        tear.moveTo(drop + QPointF(0, -r * 0.7));
        tear.quadTo(drop + QPointF(r * 0.5, r * 0.05), drop + QPointF(0, r * 0.35));
        tear.quadTo(drop + QPointF(-r * 0.5, r * 0.05), drop + QPointF(0, -r * 0.7));
        paintFlat(painter, tear, QColor(120, 190, 255, 230), QColor("#2A6AB0"), r * 0.12);
    }
    if (!face.ownMouth) drawMouth(painter, face, mood);
}

// The stage is used directly as an index, so its values must run from 0 to 4 in the order of
// growth. The same holds for headBoost.
double stageScale(Stage stage) {
    static constexpr double kScales[] = {0.5, 0.64, 0.76, 0.86, 0.88};
    return kScales[static_cast<int>(stage)];
}

double headBoost(Stage stage) {
    // These factors multiply the body's scale, so young creatures have large heads: the first
    // stage gets 0.5 * 1.4 = 0.7 while its body is at 0.5, and from the fourth on the head has no
    // extra size.
    static constexpr double kBoosts[] = {1.4, 1.25, 1.1, 1.0, 1.0};
    return kBoosts[static_cast<int>(stage)];
}

double growth(Stage stage) {
    // Gives 0, 0.25, 0.5, 0.75 and 1 for the five stages; dividing by 4.0 avoids integer division.
    return static_cast<int>(stage) / 4.0;
}

void withHead(QPainter& painter, Stage stage, QPointF pivot, const std::function<void()>& part) {
    painter.save();
    // Shifting to the pivot and back around the scaling keeps the pivot still, so a head grows
    // from its neck, say, without coming loose. With a boost of 1.4, a point 10 above the pivot
    // ends up 14 above it.
    painter.translate(pivot);
    painter.scale(headBoost(stage), headBoost(stage));
    painter.translate(-pivot);
    part();
    painter.restore();
}

void placeCreature(QPainter& painter, Stage stage) {
    // The origin becomes the spot where raceBackdrop puts the ground shadow, so scaling leaves the
    // feet on the ground and the body lies at negative y. Nothing is saved here: the caller has to
    // restore the painter before using canvas coordinates again.
    painter.translate(100, 184);
    painter.scale(stageScale(stage), stageScale(stage));
}

void raceBackdrop(QPainter& painter, const QColor& sky, const QColor& ground) {
    QRadialGradient light(QPointF(100, 80), 150);
    light.setColorAt(0, lighter(sky, 0.7));
    light.setColorAt(0.6, sky);
    light.setColorAt(1, darker(sky, 0.25));
    painter.fillRect(QRectF(0, 0, 200, 200), light);
    QPainterPath hill;
    hill.moveTo(0, 170);
    // The control point at 150 lifts the middle of the hill to 160, ten above its ends, so the
    // shadow at 184 falls well inside it.
    hill.quadTo(100, 150, 200, 170);
    hill.lineTo(200, 200);
    hill.lineTo(0, 200);
    hill.closeSubpath();
    QLinearGradient soil(0, 155, 0, 200);
    soil.setColorAt(0, lighter(ground, 0.2));
    soil.setColorAt(1, darker(ground, 0.25));
    painter.fillPath(hill, soil);
    groundShadow(painter, {100, 184}, 60, 9);
}

void superiorAura(QPainter& painter, const QColor& colour) {
    // The glow goes first so that the sparkles stay bright on top of it.
    glow(painter, {100, 96}, 98, withAlpha(colour, 150));
    Scatter scatter(3);
    for (int i = 0; i < 9; ++i) {
        sparkle(painter, {scatter.between(14, 186), scatter.between(12, 150)}, scatter.between(3, 7), colour);
    }
}

}  // namespace mrv::data
