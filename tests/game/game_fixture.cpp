/*
 * Builds the small world, data files and sample creature that the game tests run on. The
 * constructor prepares the world's lines in memory, start() writes them with the other data files
 * and creates the game over the fakes, and openCreature() then fills the creation window's record
 * and opens it. Changes to the world lines must therefore come before start(), and openCreature()
 * after it. The last two methods read results back, one from the running game and one from the
 * disk.
 */
#include "tests/game/game_fixture.h"

#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"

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
        {world::kFirstGodPupilsTop, "60"},
        {world::kFirstGodLeftPupilLeft, "70"},
        {world::kSecondGodPupilsTop, "62"},
        {world::kSecondGodLeftPupilLeft, "210"},
    };
    for (const auto& [line, text] : lines) worldLines[static_cast<std::size_t>(line)] = text;
    // Runs after the table above, so a line from the first element score up to, but not including,
    // kCode ends as "0" whatever the table gave it.
    for (int line = world::kFirstElementScore; line < world::kCode; ++line)
        worldLines[static_cast<std::size_t>(line)] = "0";
    // The data files are written into this folder, so it has to exist before the first save.
    std::filesystem::create_directories(folder.path("texto"));
    // The sample creature names pictures such as "p40.bmp" that are never written to the folder,
    // so the fake has to accept any name.
    fakes.pictures.acceptAll();
}

// The game goes first, while the folder, fakes, scheduler and dispatcher it was built on still
// exist, and also before the members declared after it.
GameFixture::~GameFixture() {
    game.reset();
}

void GameFixture::writeWorld() {
    LineRecord(worldLines).save(folder.path("texto/info.dat"));
}

void GameFixture::writeDataFiles(std::string_view leaveOut) {
    writeWorld();
    const std::pair<const char*, std::vector<std::string>> files[] = {
        {"texto/falas.dat", {"Oi", "Tchau!", "Como vai?"}},
        {"texto/reg.dat", {"Registro de Teste"}},
        {"texto/musica.dat", musicLines},
        {"texto/homem.dat", {"Abel", "Bento", "Caio"}},
        {"texto/mulher.dat", {"Alba", "Bruna", "Clara"}},
        {"texto/magia.mg3",
         {"Feitiço", "Luz", "prim", "1", "0", "Nil", "Brilha.", "Nil", "Conf", "1", "Fim"}},
    };
    // leaveOut is compared with these relative names exactly, so it must be given in the same
    // form, such as "texto/reg.dat".
    for (const auto& [name, lines] : files) {
        if (name != leaveOut) LineRecord(lines).save(folder.path(name));
    }
    if (leaveOut != kNotebook) folder.write(kNotebook, notebook);
}

void GameFixture::start(bool writeFiles) {
    if (writeFiles) writeDataFiles();
    // Calling start() again builds the new game before the old one is destroyed. A test that needs
    // the old one gone first must reset game itself.
    game = std::make_unique<Game>(fakes.ports(), scheduler, dispatcher, dir(), dir(),
                                  GameSettings{"www.morvelo.example"});
    game->start();
}

void GameFixture::openCreature(const std::vector<std::pair<int, std::string>>& changes,
                               const std::string& fileName) {
    namespace c = creature;
    CreationWindow& creation = game->novo();
    LineRecord& record = creation.CharMemo;
    // Starting from a new record drops whatever an earlier creature left in lines that are not set
    // below.
    record = c::newRecord();
    const std::pair<int, const char*> lines[] = {
        {c::kName, "Bicho"},
        {c::kCode, "#AURDRAUCHO1"},
        {c::kFirstChangeAge, "10"},
        {c::kSecondChangeAge, "20"},
        {c::kBirthAge, "30"},
        {c::kChildhoodAge, "100"},
        {c::kYouthAge, "200"},
        {c::kAdulthoodAge, "300"},
        {c::kSuperiorAge, "400"},
        {c::kLifeSpan, "1000"},
        {c::kStrength, "5"},
        {c::kIntelligence, "5"},
        {c::kConfidence, "50"},
        {c::kOwnerConfidence, "50"},
        {c::kHumour, "25"},
        {c::kHighestHumour, "40"},
        {c::kLowestHumour, "10"},
        {c::kMaxPower, "10"},
        {c::kPower, "10"},
        {c::kStagePowerGain, "2"},
        {c::kHappyPhrase, "Que bom!"},
        {c::kSadPhrase, "Que triste..."},
    };
    for (const auto& [line, text] : lines) record.setLine(line, text);
    // Gives each picture line a name made from its own number, so a test can tell from the name
    // which line a picture came from. The bound is inclusive and takes in one line past
    // kSuperiorPictures.
    for (int line = c::kPictureBeforeFirstChange; line <= c::kSuperiorPictures + 1; ++line) {
        record.setLine(line, "p" + std::to_string(line) + ".bmp");
    }
    // Copied once the picture lines are named but before the caller's changes. A caller who
    // changes the first picture must change the current ones too.
    record.setLine(c::kCurrentPicture, record.line(c::kPictureBeforeFirstChange));
    record.setLine(c::kCurrentBlinkingPicture, record.line(c::kPictureBeforeFirstChange));
    // The changes come last among the lines, so they win over the sample values, and before
    // begin(), which takes the record as it stands.
    for (const auto& [line, text] : changes) record.setLine(line, text);
    creation.creature.begin(folder.path(fileName));
    // Marks a creature as open. Code that asks whether one is alive in the game looks at this
    // cell.
    game->main().ativo.store("s");
}

std::vector<std::string> GameFixture::remembered(LifeEventKind kind) const {
    std::vector<std::string> texts;
    // Events are visited in the order the history holds them, and that order is kept in the
    // result.
    for (const LifeEvent& event : game->creature().history().history().events()) {
        if (event.kind == kind) texts.push_back(event.text);
    }
    return texts;
}

// Read from the disk, so it shows what the game has saved and not what it holds in memory.
LineRecord GameFixture::savedWorld() const {
    LineRecord saved;
    saved.load(folder.path("texto/info.dat"));
    return saved;
}

}  // namespace mrv::testing
