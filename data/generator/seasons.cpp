/*
 * Registers four full-window landscapes with the catalogue, each as a callback that paints on
 * demand. addSeasons ties a file name to a Season; when the callback runs, drawSeason looks up
 * that season's colours and paints from back to front: sky, sun, clouds, two ranges of hills,
 * trees and sixty small details. Later layers cover earlier ones, so the order of the calls is the
 * depth of the picture. Nothing is kept between two pictures, as the season is passed down by
 * value.
 */
#include "data/generator/catalogue.h"
#include "data/generator/drawing.h"

#include <cmath>

namespace mrv::data {
namespace {

// The season pictures fill the main window behind everything else, so they stay soft and keep their
// detail to the edges and the lower half.
constexpr double kWidth = 640;
// Both sizes are doubles for the drawing arithmetic, but addSeasons casts them to int for the
// catalogue, so they should stay whole numbers.
constexpr double kHeight = 480;

// The order matters: drawSeason casts the value (Spring 0 to Winter 3) to an int for its Scatter
// numbers and the phase of the hills, so moving an entry changes the pictures.
enum class Season { Spring, Summer, Autumn, Winter };

// lookOf fills these by position, and as they share one type the compiler would accept swapped
// colours without a word.
struct SeasonLook {
    QColor skyTop;
    QColor skyBottom;
    QColor farHills;
    QColor nearGround;
    QColor crown;
    // Spots in the crown in spring and autumn, snow on the tree in winter.
    QColor crownLight;
};

SeasonLook lookOf(Season season) {
    switch (season) {
        case Season::Spring:
            return {QColor("#8EC8F0"), QColor("#E4F4FF"), QColor("#9ACD7A"),
                    QColor("#6DB04A"), QColor("#F3B6CF"), QColor("#FFE4EE")};
        case Season::Summer:
            return {QColor("#2E86DE"), QColor("#BFE6FF"), QColor("#7AB84A"),
                    QColor("#D8B84A"), QColor("#3E8E3A"), QColor("#7CC85A")};
        case Season::Autumn:
            return {QColor("#E8A060"), QColor("#FCE0B0"), QColor("#B8864A"),
                    QColor("#8A6A3A"), QColor("#D8642A"), QColor("#F4B040")};
        case Season::Winter:
            return {QColor("#7A8EB0"), QColor("#D8E2F0"), QColor("#C8D4E4"),
                    QColor("#F4F8FC"), QColor("#2E5A4A"), QColor("#F8FCFF")};
    }
    // Reached only by a value outside the enumeration; it gives invalid default colours. Leaving
    // out a default case lets compilers warn when a new season has no palette.
    return {};
}

// Fills a wavy band down to the bottom edge. The wide wave lifts the ridge by 0 to 1 times the
// height and the narrow one moves it by 0.3 either way, so with base 300 and height 70 the ridge
// stays between y 209 and 321. The phase shifts only the wide wave.
void drawHills(QPainter& painter, double base, double height, const QColor& colour, double phase) {
    QPainterPath hills;
    hills.moveTo(0, kHeight);
    // The step has to divide the width: 640 / 16 is 40, so the last point lands exactly on the
    // right edge and the side of the band stays upright.
    for (int x = 0; x <= kWidth; x += 16) {
        hills.lineTo(
            x, base - height * (0.5 + 0.5 * std::sin(x / 90.0 + phase)) - height * 0.3 * std::sin(x / 37.0));
    }
    hills.lineTo(kWidth, kHeight);
    hills.closeSubpath();
    // Crests can rise above base - height, where the gradient simply keeps its first colour.
    QLinearGradient shade(0, base - height, 0, kHeight);
    shade.setColorAt(0, lighter(colour, 0.15));
    shade.setColorAt(1, darker(colour, 0.2));
    painter.fillPath(hills, shade);
}

// The foot is the middle of the trunk's lower edge. Since y grows downwards, negative offsets go
// up the tree, and each one is a fraction of the size, so the tree scales as a whole.
void drawTree(QPainter& painter, QPointF foot, double size, Season season, const SeasonLook& look) {
    const QColor bark("#6A4A2A");
    QPainterPath trunk = polygon({foot + QPointF(-size * 0.08, 0), foot + QPointF(-size * 0.05, -size * 0.7),
                                  foot + QPointF(size * 0.05, -size * 0.7), foot + QPointF(size * 0.08, 0)});
    paintSolid(painter, trunk, bark, 1.5);
    // Winter swaps the round crown for a fir with two patches of snow, and returns before any
    // spots are scattered.
    if (season == Season::Winter) {
        paintSolid(painter,
                   polygon({foot + QPointF(-size * 0.42, -size * 0.3), foot + QPointF(0, -size * 1.45),
                            foot + QPointF(size * 0.42, -size * 0.3)}),
                   look.crown, 1.5);
        paintFlat(painter,
                  polygon({foot + QPointF(-size * 0.2, -size * 0.95), foot + QPointF(0, -size * 1.45),
                           foot + QPointF(size * 0.2, -size * 0.95), foot + QPointF(0, -size * 1.05)}),
                  look.crownLight, Qt::transparent, 0);
        paintFlat(
            painter,
            polygon({foot + QPointF(-size * 0.42, -size * 0.3), foot + QPointF(-size * 0.25, -size * 0.62),
                     foot + QPointF(size * 0.3, -size * 0.55), foot + QPointF(size * 0.42, -size * 0.3),
                     foot + QPointF(0, -size * 0.42)}),
            look.crownLight, Qt::transparent, 0);
        return;
    }
    const QPointF centre = foot + QPointF(0, -size * 0.95);
    // The three circles are joined into one path so that they are painted as a single shape,
    // without edges crossing inside the crown.
    QPainterPath crown = circle(centre, size * 0.42);
    crown = crown.united(circle(centre + QPointF(-size * 0.3, size * 0.12), size * 0.3));
    crown = crown.united(circle(centre + QPointF(size * 0.3, size * 0.14), size * 0.3));
    paintSolid(painter, crown.simplified(), look.crown, 1.5);
    // The cast needs a foot at x 0 or more, because converting a negative double to an unsigned
    // type is undefined. The five trees stand at x 40 to 600.
    Scatter scatter(static_cast<std::uint32_t>(foot.x()));
    for (int i = 0; i < 8; ++i) {
        const QPointF spot = centre + QPointF(scatter.between(-size * 0.45, size * 0.45),
                                              scatter.between(-size * 0.35, size * 0.3));
        paintFlat(painter, circle(spot, size * 0.06),
                  season == Season::Summer ? QColor("#E03A2A") : look.crownLight, Qt::transparent, 0);
    }
}

void drawSeason(QPainter& painter, Season season) {
    const SeasonLook look = lookOf(season);
    verticalBackdrop(painter, QRectF(0, 0, kWidth, kHeight), look.skyTop, look.skyBottom);
    if (season == Season::Summer) {
        glow(painter, {540, 80}, 120, QColor(255, 250, 200, 220));
        paintFlat(painter, circle({540, 80}, 40), QColor("#FFF4A0"), Qt::transparent, 0);
    } else if (season == Season::Autumn) {
        glow(painter, {120, 150}, 140, QColor(255, 200, 120, 200));
        paintFlat(painter, circle({120, 150}, 44), QColor("#FFD890"), Qt::transparent, 0);
    }
    // The offsets 40 and 90 keep the numbers given to the clouds (40 to 43) apart from those for
    // the details (90 to 93).
    Scatter clouds(static_cast<std::uint32_t>(season) + 40);
    for (int i = 0; i < 5; ++i) {
        // Cloud centres end at y 170, above the highest crest the far hills can reach, 209.
        const QPointF at(clouds.between(30, 610), clouds.between(40, 170));
        QPainterPath cloud = ellipse(at, 50, 16)
                                 .united(circle(at + QPointF(-14, -10), 18))
                                 .united(circle(at + QPointF(14, -14), 22));
        paintFlat(painter, cloud.simplified(), QColor(255, 255, 255, season == Season::Winter ? 150 : 190),
                  Qt::transparent, 0);
    }
    drawHills(painter, 300, 70, look.farHills, static_cast<int>(season));
    // Two more radians of phase keep the near ridge from repeating the wide wave of the far one.
    drawHills(painter, 380, 50, look.nearGround, 2.0 + static_cast<int>(season));
    const double trees[][2] = {{40, 430}, {110, 400}, {520, 410}, {600, 440}, {450, 380}};
    // Trees lower in the picture look nearer, so they are slightly larger: a foot at y 380 gives
    // size 108, one at 440 gives 114.
    for (const auto& tree : trees) drawTree(painter, {tree[0], tree[1]}, 70 + tree[1] / 10, season, look);
    Scatter details(static_cast<std::uint32_t>(season) + 90);
    for (int i = 0; i < 60; ++i) {
        // Snow falls over the whole picture, while the other details start at y 380, on the near
        // ground.
        const QPointF at(details.between(0, kWidth),
                         details.between(season == Season::Winter ? 0 : 380, kHeight));
        switch (season) {
            case Season::Spring: {
                const QColor petals =
                    i % 3 == 0 ? QColor("#FFFFFF") : (i % 3 == 1 ? QColor("#F6A6C8") : QColor("#F8E050"));
                for (int p = 0; p < 5; ++p) {
                    // 1.2566 is a fifth of a full turn in radians, which spaces the five petals
                    // evenly around the centre.
                    const double a = p * 1.2566;
                    paintFlat(painter, circle(at + QPointF(std::cos(a), std::sin(a)) * 3, 2.4), petals,
                              Qt::transparent, 0);
                }
                paintFlat(painter, circle(at, 1.6), QColor("#F4B020"), Qt::transparent, 0);
                break;
            }
            case Season::Summer:
                if (i % 2 == 0) {
                    QPainterPath grass;
                    grass.moveTo(at);
                    grass.lineTo(at + QPointF(2, -10));
                    strokeLine(painter, grass, QColor("#B89A2A"), 1.5);
                } else {
                    paintFlat(painter, circle(at, 3), QColor("#F4D030"), QColor("#B08010"), 0.8);
                }
                break;
            case Season::Autumn: {
                // Leaves keep the x but draw a new height from y 120 down, so that some hang in
                // the air.
                const QPointF falling(at.x(), details.between(120, kHeight));
                painter.save();
                // Moving first and turning second spins the leaf about its own middle; the other
                // way round it would swing about the corner of the picture. The surrounding save
                // and restore stop the moves from adding up from leaf to leaf.
                painter.translate(falling);
                painter.rotate(i * 37);
                paintSolid(painter, ellipse({0, 0}, 6, 3), i % 2 ? QColor("#D8642A") : QColor("#F4B040"),
                           0.8);
                painter.restore();
                break;
            }
            case Season::Winter:
                paintFlat(painter, circle(at, details.between(1.2, 3.2)), QColor(255, 255, 255, 230),
                          Qt::transparent, 0);
                break;
        }
    }
}

}  // namespace

void addSeasons(Catalogue& catalogue) {
    const std::pair<const char*, Season> pictures[] = {
        {"img2/prima.bmp", Season::Spring},
        {"img2/verao.bmp", Season::Summer},
        {"img2/outono.bmp", Season::Autumn},
        {"img2/inver.bmp", Season::Winter},
    };
    for (const auto& [path, season] : pictures) {
        // The season is captured by value because the array is gone once addSeasons returns, and
        // the callback may run after that. Capturing a structured binding needs C++20.
        catalogue.add(path, static_cast<int>(kWidth), static_cast<int>(kHeight),
                      [season](QPainter& painter) { drawSeason(painter, season); });
    }
}

}  // namespace mrv::data
