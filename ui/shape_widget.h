#pragma once

#include "kit/controls.h"

#include <QColor>
#include <QWidget>

namespace mrv::ui {

// Paints a rectangle, a rounded rectangle or a circle filled with one colour inside an outline, as a
// window's drawn shapes are; white inside black until told otherwise. A circle is as wide as the
// narrower side and centred.
class ShapeWidget : public QWidget {
    Q_OBJECT

  public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    void setShape(Shape::Kind kind, QColor fill, QColor outline);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Shape::Kind kind = Shape::Kind::Rectangle;
    QColor fill = Qt::white;
    QColor outline = Qt::black;
};

}  // namespace mrv::ui
