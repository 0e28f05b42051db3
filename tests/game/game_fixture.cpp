#include "tests/game/game_fixture.h"

namespace mrv::testing {

GameFixture::GameFixture() : worldLines(world::kLineCount) {
    const std::pair<int, const char*> lines[] = {
        {world::kCaption, "Morvelo III"},
        {world::kYear, "12"},
        {world::kSeason, "Outono"},
        {world::kMoonPhase, "1"},
        {world::kWeek, "3"},
        {world::kRulingElement, "Aura"},
        {world::kHighestElementScore, "50"},
        {world::kName, "Nil"},
        {world::kSoulSlot, "Nil"},
        {world::kGoddess, "Lunária"},
        {world::kGod, "Ormendo"},
        {world::kRulerName, "Nil"},
        {world::kRulerRepresentativeness, "0"},
        {world::kYuleFamiliar, "Gato"},
        {world::kChampion, "Nil"},
    };
    for (const auto& [line, text] : lines) worldLines[static_cast<std::size_t>(line)] = text;
    for (int line = world::kFirstElementScore; line < world::kCode; ++line)
        worldLines[static_cast<std::size_t>(line)] = "0";
    std::filesystem::create_directories(folder.path("texto"));
    fakes.pictures.acceptAll();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(folder.path(""));
}

GameFixture::~GameFixture() {
    game.reset();
    std::filesystem::current_path(previousFolder);
}

void GameFixture::writeWorld() {
    LineRecord(worldLines).save(folder.path("texto/info.dat"));
}

void GameFixture::start(bool writeFiles) {
    if (writeFiles) {
        writeWorld();
        folder.write("texto/falas.dat", "Oi\r\nTchau!\r\nComo vai?\r\n");
        folder.write("texto/reg.dat", "Registro de Teste\r\n");
    }
    game = std::make_unique<Game>(fakes.ports(), scheduler, dispatcher, dir(),
                                  GameSettings{"www.morvelo.example"});
    game->start();
}

LineRecord GameFixture::savedWorld() const {
    LineRecord saved;
    saved.load(folder.path("texto/info.dat"));
    return saved;
}

}  // namespace mrv::testing
