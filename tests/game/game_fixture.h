#pragma once

#include "game/game.h"
#include "kit/dispatcher.h"
#include "kit/fakes/fake_ports.h"
#include "kit/scheduler.h"
#include "records/history_file.h"
#include "records/line_record.h"
#include "records/world_record.h"
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mrv::testing {

// A whole game on the virtual clock and the scripted ports, in a program folder of its own that holds
// a small world (63 lines, no world defined, autumn of year 12, week 3, full moon, Aura), phrase list,
// chronicle and three names in each name list. The game's working folder is the program folder too, so
// "erro.mrv" lands there.
class GameFixture {
  public:
    GameFixture();
    ~GameFixture();

    // Lines of the world file to change before the game starts.
    void setWorldLine(int line, const std::string& text) {
        worldLines[static_cast<std::size_t>(line)] = text;
    }
    void writeWorld();
    // The world, phrase list, chronicle, music settings, spell book and book of shadows, but for the file
    // `leaveOut`.
    void writeDataFiles(std::string_view leaveOut = {});
    // Writes the data files (unless `writeFiles` is false) and starts the game.
    void start(bool writeFiles = true);

    std::string dir() const { return folder.path(""); }
    // Makes the open creature a young one of a sample race, with its file in the program folder:
    // changes at ages 10 and 20, birth at 30, childhood 100, youth 200, adulthood 300, superiority 400,
    // end of life 1000; strength and intelligence 5, humour range 10 to 40, maximum power 10 gaining 2
    // a stage. The lines in `changes` are set after that, then the live values are loaded and the
    // creature opened, as the file `fileName` of the program folder.
    void openCreature(const std::vector<std::pair<int, std::string>>& changes = {},
                      const std::string& fileName = "bicho.mrv");
    LineRecord savedWorld() const;
    // The words of what the open creature's history remembers of that kind, oldest first.
    std::vector<std::string> remembered(LifeEventKind kind) const;

    TempFolder folder;
    fakes::FakePorts fakes;
    VirtualScheduler scheduler;
    Dispatcher dispatcher{fakes.dialogs, scheduler};
    std::unique_ptr<Game> game;
    std::vector<std::string> worldLines;
    static constexpr const char* kNotebook = "texto/lds.rtf";
    // The book of shadows: one line of plain text.
    std::string notebook =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Sans;}}\\f0\\fs20 Notas do criador\\par}";
    // The music settings: on, with a main theme only.
    std::vector<std::string> musicLines{"ON",       "musica\\tema.mid", "(nenhum)", "(nenhum)",
                                        "(nenhum)", "(nenhum)",         "(nenhum)", "(nenhum)"};
};

}  // namespace mrv::testing
