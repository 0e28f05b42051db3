#pragma once

#include <QPainter>
#include <QRectF>

namespace mrv::data {

// The symbol of main-window button `number` (1 to 16: Mundo, Cafuné, Bater, Ficha Técnica,
// Elementos, Escola, Domo de Raças, Coliseu, Laboratório, Magia, Livro das Sombras, Círculo,
// Oráculo, Encontro, Ascensão, Registro), drawn to fill `box`.
void drawButtonIcon(QPainter& painter, int number, const QRectF& box);

// Small symbols shared with other pictures, drawn on a 100 by 100 canvas.
void drawGlobe(QPainter& painter);
void drawFlask(QPainter& painter, const QColor& liquid);
void drawCrystalBall(QPainter& painter);
void drawScroll(QPainter& painter);
void drawWand(QPainter& painter);

}  // namespace mrv::data
