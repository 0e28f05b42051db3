/*
 * Draws the current shape across the whole widget: setShape stores the kind and colours and
 * schedules a repaint, and paintEvent reads them back.
 */
#include "ui/shape_widget.h"

#include <QPainter>

#include <algorithm>

namespace mrv::ui {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {}

void ShapeWidget::setShape(Shape::Kind newKind, QColor newFill, QColor newOutline) {
    // Setting the same shape again schedules no repaint.
    if (kind == newKind && fill == newFill && outline == newOutline) return;
    kind = newKind;
    fill = newFill;
    outline = newOutline;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind != Shape::Kind::Rectangle);
    painter.setPen(QPen(outline, 1));
    painter.setBrush(fill);
    // The pen straddles the path, so the path runs half a pixel inside the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (kind) {
        case Shape::Kind::Rectangle:
            painter.drawRect(area);
            break;
        case Shape::Kind::RoundRectangle: {
            // A quarter of the shorter side: a 40 by 20 widget leaves an area of 39 by 19, so the
            // radius is 4.75.
            const qreal radius = std::min(area.width(), area.height()) / 4;
            painter.drawRoundedRect(area, radius, radius);
            break;
        }
        case Shape::Kind::Circle: {
            const qreal side = std::min(area.width(), area.height());
            QRectF circle(0, 0, side, side);
            // In that same widget the 19-wide circle is centred on (20, 10) and spans 10.5 to 29.5
            // across.
            circle.moveCenter(area.center());
            painter.drawEllipse(circle);
            break;
        }
    }
}

}  // namespace mrv::ui
