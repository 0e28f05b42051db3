/*
 * Builds the shapes, fills, backdrops, light effects and lettering from which pictures are
 * composed. The shape functions only return a QPainterPath; a paint function then fills or strokes
 * it, so paths can be combined before they touch the painter. Functions that change the pen, brush
 * or transform do so between save and restore, so the caller's painter state survives the call.
 * Shades come from mix, which lighter and darker wrap. Scatter alone keeps state from one call to
 * the next.
 */
#include "data/generator/drawing.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mrv::data {

QColor mix(const QColor& from, const QColor& to, double amount) {
    const auto blend = [amount](double a, double b) { return a + (b - a) * amount; };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
}

// Replaces the alpha, from 0 to 255, rather than scaling the one the colour already has.
QColor withAlpha(const QColor& colour, int alpha) {
    QColor result = colour;
    result.setAlpha(alpha);
    return result;
}

QPainterPath circle(QPointF centre, double radius) {
    return ellipse(centre, radius, radius);
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// Walks points * 2 corners, the even ones on the outer radius and the odd ones on the inner. With
// 4 points the corners lie 45 degrees apart, and the default turn of -90 puts the first straight
// above the centre, because y grows downwards.
QPainterPath starShape(QPointF centre, double outer, double inner, int points, double turnDegrees) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = (turnDegrees + i * 180.0 / points) * std::numbers::pi / 180.0;
        const double radius = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        if (i == 0) {
            path.moveTo(point);
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

// Traced from the bottom tip up the left side to the notch, then down the mirrored right side. A
// size of 100 gives s = 50, with the tip 50 below the centre and the notch 22.5 above it.
QPainterPath heartShape(QPointF centre, double size) {
    const double s = size / 2;
    const double x = centre.x();
    const double y = centre.y();
    QPainterPath path;
    path.moveTo(x, y + s);
    path.cubicTo(x - s * 0.2, y + s * 0.7, x - s * 1.1, y + s * 0.2, x - s, y - s * 0.35);
    path.cubicTo(x - s * 0.9, y - s * 1.0, x - s * 0.15, y - s * 1.0, x, y - s * 0.45);
    path.cubicTo(x + s * 0.15, y - s * 1.0, x + s * 0.9, y - s * 1.0, x + s, y - s * 0.35);
    path.cubicTo(x + s * 1.1, y + s * 0.2, x + s * 0.2, y + s * 0.7, x, y + s);
    path.closeSubpath();
    return path;
}

QPainterPath polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& point : points) {
        if (first) {
            path.moveTo(point);
            first = false;
        } else {
            path.lineTo(point);
        }
    }
    path.closeSubpath();
    return path;
}

QPainterPath rounded(const QRectF& area, double radius) {
    QPainterPath path;
    path.addRoundedRect(area, radius, radius);
    return path;
}

void paintSolid(QPainter& painter, const QPainterPath& shape, const QColor& base, double line) {
    const QRectF box = shape.boundingRect();
    // For a 100 by 100 box the highlight sits at (35, 30) with radius 85; the base colour is
    // reached 38 units out, and points beyond 85 keep the darkest shade.
    QRadialGradient light(box.left() + box.width() * 0.35, box.top() + box.height() * 0.3,
                          std::max(box.width(), box.height()) * 0.85);
    light.setColorAt(0.0, lighter(base, 0.45));
    light.setColorAt(0.45, base);
    light.setColorAt(1.0, darker(base, 0.35));
    painter.save();
    // Qt draws a zero-width pen as a one-pixel line, so leaving out the outline takes NoPen.
    painter.setPen(line > 0 ? QPen(darker(base, 0.6), line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                            : QPen(Qt::NoPen));
    painter.setBrush(light);
    painter.drawPath(shape);
    painter.restore();
}

void paintFlat(QPainter& painter, const QPainterPath& shape, const QColor& fill, const QColor& line,
               double width) {
    painter.save();
    painter.setPen(width > 0 ? QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                             : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPath(shape);
    painter.restore();
}

void strokeLine(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
    painter.save();
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this an open path would be filled with whatever brush the caller had set.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

void verticalBackdrop(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

void radialBackdrop(QPainter& painter, const QRectF& area, const QColor& inner, const QColor& outer) {
    // A square of side 100 gives radius 70, just short of the 70.7 from centre to corner, so the
    // full outer colour appears only at the corners.
    QRadialGradient gradient(area.center(), std::max(area.width(), area.height()) * 0.7);
    gradient.setColorAt(0, inner);
    gradient.setColorAt(1, outer);
    painter.fillRect(area, gradient);
}

void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0, colour);
    // The rim keeps the hue and loses only its alpha, so the light fades out without an edge.
    gradient.setColorAt(1, withAlpha(colour, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void sparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour) {
    glow(painter, centre, radius * 0.9, withAlpha(colour, 110));
    paintFlat(painter, starShape(centre, radius, radius * 0.22, 4), lighter(colour, 0.6), Qt::transparent, 0);
}

void groundShadow(QPainter& painter, QPointF centre, double rx, double ry) {
    QRadialGradient gradient(centre, rx);
    gradient.setColorAt(0, QColor(0, 0, 0, 90));
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.translate(centre);
    painter.scale(1.0, ry / rx);
    painter.drawEllipse(QPointF(0, 0), rx, rx);
    painter.restore();
}

void flameTongue(QPainter& painter, QPointF base, QPointF tip, double width, const QColor& root) {
    const QPointF along = tip - base;
    const double length = std::hypot(along.x(), along.y());
    // The perpendicular to the flame, as long as width. The length is a divisor, so base and tip
    // must differ. From (24, 18) to (24, 3) with width 8, along is (0, -15) and across is (8, 0).
    const QPointF across = QPointF(-along.y(), along.x()) / length * width;
    QPainterPath tongue;
    tongue.moveTo(base);
    // The two sides use unequal offsets, so the tongue bulges more towards across and seems to
    // lick sideways.
    tongue.cubicTo(base + along * 0.3 + across, base + along * 0.7 + across * 0.8, tip);
    tongue.cubicTo(base + along * 0.7 - across * 0.3, base + along * 0.3 - across * 0.6, base);
    tongue.closeSubpath();
    QLinearGradient fire(base, tip);
    fire.setColorAt(0, root);
    fire.setColorAt(0.55, QColor("#FF8A1E"));
    fire.setColorAt(1, QColor("#FFE45A"));
    painter.save();
    painter.setPen(QPen(darker(root, 0.55), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fire);
    painter.drawPath(tongue);
    painter.restore();
}

QFont artFont(double pixelSize, bool bold, bool serif) {
    QFont font(serif ? "DejaVu Serif" : "DejaVu Sans");
    // Qt requires a pixel size above 0, hence the floor of 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void outlinedText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, double outlineWidth) {
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(text);
    // Text is placed by its baseline. With ascent 20, descent 6 and a centre at y = 50 the
    // baseline is 57, so the line spans 37 to 63, evenly around the centre.
    const QPointF origin(area.center().x() - width / 2,
                         area.center().y() + (metrics.ascent() - metrics.descent()) / 2);
    QPainterPath path;
    path.addText(origin, font, text);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Half of a stroke falls inside the letters, where the fill painted next covers it; the
    // doubled pen leaves outlineWidth visible outside.
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

QFont fittedFont(const QString& text, double width, double pixelSize, bool bold, bool serif) {
    QFont font = artFont(pixelSize, bold, serif);
    // Shrinks a pixel at a time and stops at 6, so a very long text can still be wider than width.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// A xorshift step whose low 24 bits are divided by 2^24, giving 0 up to but not including 1. State
// 1 becomes 270369 and returns about 0.016. A zero state would stay zero; the constructor's + 1
// keeps seed 0 away from it.
double Scatter::next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return (state & 0xFFFFFF) / static_cast<double>(0x1000000);
}

}  // namespace mrv::data
