/*
 * Shows the open creature's data on one sheet, with a bar each for strength, intelligence and
 * maximum power. FormCreate places the bars with no width and loads the legend pictures once; Open
 * loads the creature's picture, has Prepare fill in the rest and shows the window. Prepare copies
 * the three attributes into cells, from which both the legend text and drawBar take their values.
 * The sheet only reads the creature and changes nothing in it.
 */
#include "game/life/sheet_window.h"

#include "game/activities/familiar_window.h"
#include "game/game.h"
#include "game/life/history_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kPictureFolder = "img1\\";
constexpr const char* kUpperLegendPicture = "img2\\fip1.bmp";
constexpr const char* kLowerLegendPicture = "img2\\fip2.bmp";
constexpr const char* kLegend = "Força/Inteligência/Poder";
constexpr const char* kNoFamiliar = "Nenhum";

constexpr int kPointsPerBand = 25;
// One colour for each band of 25 points, from white to black, so a darker bar means a higher
// value.
constexpr std::array<Color, 4> kBandColors = {Color{255, 255, 255}, Color{192, 192, 192},
                                              Color{128, 128, 128}, Color{0, 0, 0}};

}  // namespace

SheetWindow::SheetWindow(Game& game) : GameWindow(game, kId, "Ficha Técnica") {
    declareTheme({.panels = {&p1, &p2, &p3}, .borders = {&borders}});
    for (Bar* bar : {&forcaBar, &inteliBar, &poderBar}) {
        for (std::size_t band = 0; band < bar->size(); ++band) {
            Shape& shape = (*bar)[band];
            shape.setColor(kBandColors[band]);
            shape.setOutline(kBandColors[band]);
        }
    }

    pic.setStretch(true);
    fip1.setHint(kLegend);
    fip2.setHint(kLegend);
    abrir.setHint("Mostra o familiar do seu morvelo");
    abrir.setDisabledHint("Seu morvelo não tem familiar");
    abrir.onClick = [this] { abrirClick(); };
    historia.setHint("Mostra num gráfico a vida do seu morvelo semana a semana");
    historia.onClick = [this] { historiaClick(); };
}

void SheetWindow::FormCreate() {
    const std::array<Bar*, 3> bars = {&forcaBar, &inteliBar, &poderBar};
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        // Width 0 keeps the bars empty until Prepare has a creature to measure.
        for (Shape& band : *bars[bar]) band.setGeometry({kBandLeft, kBarTops[bar], 0, kBandHeight});
    }
    MainWindow& main = game.main();
    markCreated();
    ApplyTheme();
    fip1.setPicture(game.ports().pictures.load(dataPath(main.dir.text(), kUpperLegendPicture)));
    fip2.setPicture(game.ports().pictures.load(dataPath(main.dir.text(), kLowerLegendPicture)));
}

void SheetWindow::Open() {
    const LineRecord& creature = game.creature().record();
    // Prepare does not touch the picture, so calling it alone refreshes the texts and bars but
    // keeps the former image.
    pic.setPicture(game.ports().pictures.load(
        pathInFolder(game.main().dir.text(), kPictureFolder, creature.line(c::kCurrentPicture))));
    Prepare();
    show();
}

void SheetWindow::Prepare() {
    OpenCreature& creature = game.creature();

    // Turned on first because an earlier creature without a familiar may have left it off; kNil in
    // the name line then turns it off again.
    abrir.setEnabled(true);
    fam.setCaption(creature.line(c::kFamiliarName));
    if (creature.line(c::kFamiliarName) == marker::kNil) {
        abrir.setEnabled(false);
        fam.setCaption(kNoFamiliar);
    }

    Nome.setCaption(creature.line(c::kName));
    ID.setCaption(creature.line(c::kCode));
    Raca.setCaption(creature.line(c::kRace));
    Idade.setCaption(numberText(divide(creature.liveAge().number(), c::kTicksPerYear)));
    Dono.setCaption(creature.line(c::kCreator));
    Elemento.setCaption(creature.line(c::kBirthElement));
    Lua.setCaption(creature.line(c::kBirthMoon));
    Sazon.setCaption(creature.line(c::kBirthSeason));

    // Filled before the legend and the bars, which read these cells and would otherwise show the
    // former creature.
    forca.store(creature.line(c::kStrength));
    inteli.store(creature.line(c::kIntelligence));
    poder.store(creature.line(c::kMaxPower));

    const std::string legend =
        "Força " + forca.text() + "/Inteligência " + inteli.text() + "/Poder " + poder.text();
    fip1.setHint(legend);
    fip2.setHint(legend);

    drawBar(forcaBar, kBarTops[0], forca);
    drawBar(inteliBar, kBarTops[1], inteli);
    drawBar(poderBar, kBarTops[2], poder);
}

void SheetWindow::abrirClick() {
    game.fam().ShowFamiliar();
    game.fam().show();
}

void SheetWindow::historiaClick() {
    game.window<HistoryWindow>().Open();
}

// Splits a value into bands of 25 points. The tests overlap and the last one that holds wins: 60
// passes the second and the third, and ends with two full bands, 10 points' width in the third and
// nothing in the fourth. At exactly 25 the first band is full and the second has width 0.
void SheetWindow::drawBar(Bar& bar, int top, const ValueCell& value) {
    const std::int32_t v = value.number();
    std::array<std::int32_t, 4> widths{};
    const auto pointsInto = [v](int band) {
        return multiply(subtract(v, band * kPointsPerBand), kPixelsPerPoint);
    };
    if (v < kPointsPerBand) widths = {pointsInto(0), 0, 0, 0};
    if (v > kPointsPerBand - 1) widths = {kFullBand, pointsInto(1), 0, 0};
    if (v >= 2 * kPointsPerBand) widths = {kFullBand, kFullBand, pointsInto(2), 0};
    if (v > 3 * kPointsPerBand - 1) widths = {kFullBand, kFullBand, kFullBand, pointsInto(3)};
    // Only the last band can outgrow its limit, as it takes all points above 75; the cut stops the
    // bar there for higher values.
    if (widths[3] > kFullBand) widths[3] = kFullBand;

    for (std::size_t band = 0; band < bar.size(); ++band) {
        // All bands start at the same left edge, so they overlap instead of standing side by side.
        bar[band].setGeometry({kBandLeft, top, widths[band], kBandHeight});
    }
}

}  // namespace mrv
