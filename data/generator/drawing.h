#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace mrv::data {

QColor mix(const QColor& from, const QColor& to, double amount);
inline QColor lighter(const QColor& colour, double amount) {
    return mix(colour, Qt::white, amount);
}
inline QColor darker(const QColor& colour, double amount) {
    return mix(colour, Qt::black, amount);
}
QColor withAlpha(const QColor& colour, int alpha);

QPainterPath circle(QPointF centre, double radius);
QPainterPath ellipse(QPointF centre, double rx, double ry);
QPainterPath starShape(QPointF centre, double outer, double inner, int points, double turnDegrees = -90);
QPainterPath heartShape(QPointF centre, double size);
QPainterPath polygon(std::initializer_list<QPointF> points);
QPainterPath rounded(const QRectF& area, double radius = 0);

// A rounded solid lit from the upper left: light on top, the base colour in the middle, shaded at the
// bottom right, with a darker outline of the same hue. Every creature and object is painted so, which
// keeps the pictures of one style.
void paintSolid(QPainter& painter, const QPainterPath& shape, const QColor& base, double line = 2.0);
void paintFlat(QPainter& painter, const QPainterPath& shape, const QColor& fill, const QColor& line,
               double width);
void strokeLine(QPainter& painter, const QPainterPath& path, const QColor& colour, double width);

void verticalBackdrop(QPainter& painter, const QRectF& area, const QColor& top, const QColor& bottom);
void radialBackdrop(QPainter& painter, const QRectF& area, const QColor& inner, const QColor& outer);
void glow(QPainter& painter, QPointF centre, double radius, const QColor& colour);
void sparkle(QPainter& painter, QPointF centre, double radius, const QColor& colour);
void groundShadow(QPainter& painter, QPointF centre, double rx, double ry);
// A tongue of fire from `base` to `tip`, burning from `root` at the base to yellow at the tip.
void flameTongue(QPainter& painter, QPointF base, QPointF tip, double width, const QColor& root);

QFont artFont(double pixelSize, bool bold = true, bool serif = false);
// Text with a contrasting outline, readable on any background.
void outlinedText(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
                  const QColor& fill, const QColor& outline, double outlineWidth = 2.0);
// The largest font of the family, up to `pixelSize`, in which the text fits the width.
QFont fittedFont(const QString& text, double width, double pixelSize, bool bold = true, bool serif = false);

// Reproducible scatter (stars, leaves, snow): the same seed gives the same picture on every build.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}
    double next();
    double between(double low, double high) { return low + (high - low) * next(); }

  private:
    std::uint32_t state;
};

}  // namespace mrv::data
