#pragma once

#include <QPainter>

namespace mrv::data {

// The attack pictures of the races, each filling an 89 by 89 picture with a colourful effect.
void drawClawAttack(QPainter& painter);
void drawHowlAttack(QPainter& painter);
void drawWhirlwindAttack(QPainter& painter);
void drawFlameAttack(QPainter& painter);
void drawTailAttack(QPainter& painter);
void drawScaleShieldAttack(QPainter& painter);
void drawStoneSpikesAttack(QPainter& painter);
void drawSporesAttack(QPainter& painter);
void drawGemsAttack(QPainter& painter);
void drawWaveAttack(QPainter& painter);
void drawBubblesAttack(QPainter& painter);
void drawSongAttack(QPainter& painter);
void drawFeatherDartsAttack(QPainter& painter);
void drawRebirthAttack(QPainter& painter);
void drawSunRayAttack(QPainter& painter);
void drawLeafStormAttack(QPainter& painter);
void drawVinesAttack(QPainter& painter);
void drawPollenAttack(QPainter& painter);

}  // namespace mrv::data
