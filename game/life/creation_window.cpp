#include "game/life/creation_window.h"

#include "game/game.h"
#include "game/main/main_window.h"

namespace mrv {

CreationWindow::CreationWindow(Game& game)
    : GameWindow(game, "NovoForm", "Novo Morvelo"), bonustimer(game.scheduler(), 10000, false) {
    adopt(elem);
    adopt(sazon);
    adopt(lua);
}

void CreationWindow::FormCreate() {
    game.main().flag("novo").store("s");
    ApplyTheme();
}

void CreationWindow::ApplyTheme() {
    GameWindow::ApplyTheme();
    elem.setCaption(game.main().elem.text());
    sazon.setCaption(game.main().sazon.text());
    lua.setCaption(game.main().luacap.caption());
}

void CreationWindow::storeLiveValues() {
    const std::pair<int, ValueCell*> mirrored[] = {
        {creature::kAge, &idade},
        {creature::kOwnerConfidence, &donoconf},
        {creature::kConfidence, &conf},
        {creature::kHumour, &humor},
        {creature::kPower, &poder},
        {creature::kStrengthPractice, &ifor},
        {creature::kIntelligencePractice, &iint},
        {creature::kPowerPractice, &ipod},
    };
    for (const auto& [line, cell] : mirrored) CharMemo.setLine(line, cell->text());
}

void CreationWindow::resetLiveValues() {
    for (ValueCell* cell : {&idade, &conf, &humor, &poder, &ifor, &iint, &ipod}) cell->store("0");
}

}  // namespace mrv
