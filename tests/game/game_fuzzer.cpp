/*
 * Plays a whole game at random from a seed and reports each rule it sees broken. A run fills a
 * program folder with good and damaged files, starts the game, perhaps opens a creature, and then
 * repeats one step and one check for the number of events asked. A step advances the clock, closes
 * a window or uses a control that accepts input; a check looks at new dialog boxes, changed files
 * and the open creature's live values. When the player leaves the game, a new one is started over
 * the same folder. The same random engine serves the driver and the file dialogs, so the order of
 * the draws is part of what a seed means.
 */
#include "tests/game/game_fuzzer.h"

#include "game/life/creation_window.h"
#include "game/life/opening_window.h"
#include "game/main/main_window.h"
#include "kit/log.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/rich_text.h"
#include "tests/game/game_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace mrv::testing {
namespace {

namespace fs = std::filesystem;
namespace c = creature;

// Folders of the program folder that the fuzzer fills: the files the player may choose and the
// places the player saves to.
constexpr const char* kChoices = "trocas";
constexpr const char* kSaved = "salvos";

// One instance is shared by the whole run. Adding, removing or reordering a draw changes
// everything that follows it, and with it the game that a known seed plays.
class Random {
  public:
    explicit Random(std::uint64_t seed) : engine(seed) {}
    // The engine's raw output, so that a seed plays the same game with every standard library.
    std::size_t below(std::size_t count) {
        // A count of 0 gives 0 without drawing. Otherwise the result lies from 0 to count - 1.
        return count == 0 ? 0 : static_cast<std::size_t>(engine() % count);
    }
    // chance(15) is true for the draws 0 to 14 out of 0 to 99; chance(0) never is, but still uses
    // up a draw.
    bool chance(std::size_t percent) { return below(100) < percent; }
    int between(int low, int high) {
        // Both ends can come up. An empty or reversed range gives low without a draw. The width is
        // worked out in 64 bits because 0 to 2147483647 has 2147483648 values, one more than an
        // int can hold.
        if (high <= low) return low;
        return low + static_cast<int>(below(static_cast<std::size_t>(std::int64_t{high} - low + 1)));
    }
    // The list must not be empty, since below(0) would give index 0 of nothing. Callers either
    // pass a fixed list or test for emptiness first. The result refers into the list and lives no
    // longer than it does.
    template <typename T>
    const T& pick(const std::vector<T>& items) {
        return items[below(items.size())];
    }

  private:
    std::mt19937_64 engine;
};

// Texts that have broken games before: numbers at and past the limits of 32 bits, the game's markers,
// names of devices and of places outside the folder, accented and unstorable characters.
const std::vector<std::string> kTypedTexts = {
    "",
    "0",
    "1",
    "5",
    "20",
    "50",
    "-1",
    "51",
    "1000",
    "Imortal",
    "2147483647",
    "-2147483648",
    "99999999999",
    "abc",
    "12ab",
    " 7",
    "Nil",
    "s",
    "n",
    "#",
    "x",
    ".",
    "Vivo",
    "Morto",
    "Bicho",
    "Aurora",
    "Lunária",
    "ação à Ção ê ü",
    "con",
    "nul.mrv",
    "..\\..\\fora",
    "../fora.mrv",
    "a\\b/c",
    "😀",
    "Oi",
};

// Lengths are in bytes, and the accented pieces take two, so the text may end one byte past the
// length drawn. One text in five is 70,000 bytes, more than a 16-bit length can count; the others
// aim at 50 to 449.
std::string longText(Random& random) {
    static const std::vector<std::string> pieces = {"a", "Z", "9", " ", "ç", "ã", "-", "\\", "é"};
    std::string text;
    const std::size_t length = random.chance(20) ? 70'000 : random.below(400) + 50;
    while (text.size() < length) text += random.pick(pieces);
    return text;
}

// About one text in seven is a long one, the rest come from the fixed list.
std::string typedText(Random& random) {
    return random.chance(15) ? longText(random) : random.pick(kTypedTexts);
}

std::string randomBytes(Random& random, std::size_t count) {
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.below(256));
    return bytes;
}

// A copy of a good file as a stranger's disk or mail may have left it.
std::string damaged(const std::string& bytes, int how, Random& random) {
    // Callers pass 0 to 3, and 3 reaches the default branch. The numbers also appear in the names
    // of the damaged copies, so they tell which damage a file was given.
    switch (how) {
        case 0:
            return {};
        case 1:
            return bytes.substr(0, bytes.size() / 2);
        case 2:
            // At least 16 bytes, so that an empty file still becomes noise and not another empty
            // file.
            return randomBytes(random, std::max<std::size_t>(bytes.size(), 16));
        default: {
            // One line of the file made wrong, the rest of it good.
            std::vector<std::string> lines = LineRecord::fromFileBytes(bytes).lines();
            // An empty file has no lines, and the next statement needs one to replace.
            if (lines.empty()) lines.emplace_back();
            lines[random.below(lines.size())] = typedText(random);
            return LineRecord(lines).toFileBytes();
        }
    }
}

// Together these tell whether a file was written since the last look. The inode is there for a
// save that puts a new file in the old one's place, which can show even when size and time happen
// to agree.
struct FileState {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
    ino_t inode = 0;
    bool operator==(const FileState&) const = default;
};
using Snapshot = std::map<std::string, FileState>;

// Takes in the files of all subfolders. A root that cannot be opened gives an empty map instead of
// an exception.
Snapshot snapshot(const fs::path& root) {
    Snapshot files;
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        struct stat status {};
        // Leaves out folders and whatever else is not a regular file, as well as a file that can
        // no longer be examined.
        if (::stat(entry.path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        // The time is kept as one number of nanoseconds: 5 seconds and 20 nanoseconds become
        // 5,000,000,020.
        files[entry.path().string()] = {static_cast<std::uintmax_t>(status.st_size),
                                        status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec,
                                        status.st_ino};
    }
    return files;
}

// The player's file dialogs: most of the time a file of the kind asked for, at times any file, a
// damaged one, one that is not there, or nothing.
class FuzzFileDialogs : public FileDialogs {
  public:
    // Keeps a reference to the driver's random source, so the dialogs draw from the same sequence
    // and the source must outlive them. The folder is joined to names without a separator, so it
    // has to end with one.
    FuzzFileDialogs(Random& random, std::string folder) : random(random), folder(std::move(folder)) {}

    // Full paths of the files on offer, added by the driver while it prepares the folder and after
    // it has made the sample creature.
    std::vector<std::string> choices;

    // Files the driver itself opens, before any random choice.
    std::deque<std::string> forced;

    // A forced path is given first and without any draw. After that the tests run in order: one
    // request in ten is cancelled, one in twenty of the rest names a file that does not exist, and
    // the others choose from the files with the extension asked for.
    std::optional<std::string> openFile(const FileDialogRequest& request) override {
        if (!forced.empty()) {
            std::string path = std::move(forced.front());
            forced.pop_front();
            return path;
        }
        if (random.chance(10)) return std::nullopt;
        if (random.chance(5)) return folder + kChoices + "/nao-existe" + extensionOf(request.filter);
        const std::string extension = extensionOf(request.filter);
        std::vector<std::string> fitting;
        for (const std::string& path : choices) {
            if (!extension.empty() && path.ends_with(extension)) fitting.push_back(path);
        }
        // When nothing fits, or one time in ten anyway, the choice widens to all the files, so the
        // game is also handed files of the wrong kind.
        if (fitting.empty() || random.chance(10)) fitting = choices;
        // Still empty when nothing has been offered at all. It counts as a cancelled dialog,
        // because pick needs at least one item.
        if (fitting.empty()) return std::nullopt;
        return random.pick(fitting);
    }

    std::optional<std::string> saveFile(const FileDialogRequest& request) override {
        if (random.chance(10)) return std::nullopt;
        // Now and then a save goes over one of the files on offer, which a later openFile may then
        // hand back to the game.
        if (random.chance(15) && !choices.empty()) return random.pick(choices);
        // Just six names for each extension, so that saves soon land on files saved earlier.
        return folder + kSaved + "/s" + std::to_string(random.below(6)) + extensionOf(request.filter);
    }

    // No window of the game chooses a folder.
    std::optional<std::string> openFolder(const FileDialogRequest&) override { return std::nullopt; }

    std::optional<std::string> openPicture(const FileDialogRequest&) override {
        if (random.chance(10)) return std::nullopt;
        // Besides names that look like pictures, the list has a text file, a folder and a path
        // that leads out of the program folder.
        static const std::vector<std::string> pictures = {"img1/p16.bmp", "img3/gato.bmp", "img1/nao.txt",
                                                          "img1/", "../fora.bmp"};
        return folder + random.pick(pictures);
    }

  private:
    // The first extension the filter names: "Morvelo (*.mrv)|*.mrv" gives ".mrv".
    static std::string extensionOf(const std::string& filter) {
        // Without a bar, or without a pattern after it, the result is empty, and openFile then
        // chooses among all files.
        const std::size_t bar = filter.find('|');
        if (bar == std::string::npos) return {};
        const std::size_t star = filter.find("*.", bar);
        if (star == std::string::npos) return {};
        // Stops at the first pattern: "Tudo|*.rc3;*.dom" gives ".rc3". The + 1 below skips the
        // star and keeps the dot.
        const std::size_t end = filter.find_first_of("|;", star);
        return filter.substr(star + 1, end == std::string::npos ? std::string::npos : end - star - 1);
    }

    Random& random;
    std::string folder;
};

enum class Verb { Click, Press, Release, PointAt, DoubleClick, Type, Select, Choose, Move, Drag, Edit };

// One thing that could be done now. The pointers belong to the game, and a candidate is built and
// used within a single step, so none is kept past a restart.
struct Candidate {
    GameWindow* window;
    Control* control;
    Verb verb;
};

// What the player can do to a control that takes input, as the views let them.
void addVerbs(GameWindow& window, Control& control, std::vector<Candidate>& out) {
    // Collects one candidate for each verb. A control with several verbs is therefore drawn more
    // often than one with a single verb.
    auto add = [&](Verb verb) { out.push_back({&window, &control, verb}); };
    // The first type that matches decides and the rest of the chain is skipped. A control class
    // derived from another one named here would have to be tested before its base.
    if (auto* button = dynamic_cast<Button*>(&control)) {
        add(Verb::Click);
        if (button->onMouseDown || button->onMouseUp) add(Verb::Press);
        if (button->onMouseUp) add(Verb::Release);
        if (button->onMouseMove) add(Verb::PointAt);
    } else if (auto* edit = dynamic_cast<Edit*>(&control)) {
        if (!edit->readOnly()) add(Verb::Type);
        if (edit->onDoubleClick) add(Verb::DoubleClick);
    } else if (auto* memo = dynamic_cast<Memo*>(&control)) {
        if (!memo->readOnly()) add(Verb::Type);
        if (memo->onDoubleClick) add(Verb::DoubleClick);
        if (memo->onMouseMove) add(Verb::PointAt);
    } else if (auto* rich = dynamic_cast<RichText*>(&control)) {
        if (!rich->readOnly()) add(Verb::Edit);
    } else if (auto* list = dynamic_cast<ListControl*>(&control)) {
        // An empty list offers no selection, because perform draws an index below the count.
        if (list->count() > 0) add(Verb::Select);
        if (list->editable()) add(Verb::Type);
        if (list->onDoubleClick) add(Verb::DoubleClick);
    } else if (auto* picture = dynamic_cast<PictureBox*>(&control)) {
        if (picture->onClick) add(Verb::Click);
        if (picture->onMouseMove) add(Verb::PointAt);
        if (picture->draggable()) add(Verb::Drag);
    } else if (dynamic_cast<CheckBox*>(&control) || dynamic_cast<MenuItem*>(&control)) {
        add(Verb::Click);
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        if (label->onClick) add(Verb::Click);
    } else if (auto* panel = dynamic_cast<Panel*>(&control)) {
        if (panel->onClick) add(Verb::Click);
    } else if (auto* shape = dynamic_cast<Shape*>(&control)) {
        if (shape->onMouseDown) add(Verb::Press);
    } else if (dynamic_cast<RadioGroup*>(&control) || dynamic_cast<PageControl*>(&control)) {
        add(Verb::Choose);
    } else if (dynamic_cast<ScrollBar*>(&control)) {
        add(Verb::Move);
    }
}

// Holds one run: the fixture, the random source, the file dialogs and the report. Actions record
// what they do in lastAction, and note() ties a breach to it.
class GameFuzzer {
  public:
    explicit GameFuzzer(const GameFuzzOptions& options)
        : options(options), random(options.seed), files(random, fixture.dir()) {}

    // The result is moved out, so an instance serves for one run. The number of boxes covers the
    // whole run, set-up and restarts included, since the list of shown boxes is not cleared on the
    // way.
    GameFuzzReport run() {
        // Installed before anything else, so that the latest log line is at hand when a box for an
        // unexpected error shows up. The box has a fixed text, and the log line is what tells the
        // errors apart.
        ScopedLogSink logged([this](std::string_view line) { lastLog = std::string(line); });
        prepareFolder();
        startGame();
        openCreatureOrNot();
        settle();
        for (int event = 0; event < options.events; ++event) {
            step();
            // Counted before the check, so a breach caused by the first event is noted as event 1,
            // while its trace line reads 0.
            ++report.eventsRun;
            check();
        }
        leave();
        report.boxesShown = static_cast<int>(fixture.fakes.dialogs.shown.size());
        return std::move(report);
    }

  private:
    std::string path(const std::string& relative) const { return fixture.folder.path(relative); }

    // A folder that was not shipped is skipped. Files of the same name that the fixture has
    // written are replaced.
    void copyFolder(const std::string& name) {
        const fs::path from = fs::path(options.shippedFolder) / name;
        if (!fs::is_directory(from)) return;
        fs::create_directories(path(name));
        fs::copy(from, path(name), fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    }

    // Writes the file and offers it in the dialogs in one go, so each path on offer has had its
    // file written.
    void addChoice(const std::string& relative, const std::string& bytes) {
        fixture.folder.write(relative, bytes);
        files.choices.push_back(path(relative));
    }

    // The folder of a game the player has played before: the shipped data or the fixture's, a world
    // defined or not, and beside it the files a stranger may send, whole and damaged.
    void prepareFolder() {
        // The world line has to change before writeDataFiles puts it on the disk.
        if (random.chance(50)) fixture.setWorldLine(world::kName, "Aurora");
        fixture.writeDataFiles();
        if (!options.shippedFolder.empty()) {
            for (const char* name : {"texto", "racas", "dominios"}) copyFolder(name);
            // The copied texto folder may have replaced the fixture's world file and the name
            // given above, so the name is drawn again and set in the file itself.
            if (random.chance(50)) {
                LineRecord world;
                world.load(path("texto/info.dat"));
                world.setLine(world::kName, "Aurora");
                world.save(path("texto/info.dat"));
            }
        }
        fs::create_directories(path(kChoices));
        fs::create_directories(path(kSaved));
        std::vector<std::string> good;
        for (const char* folder : {"racas", "dominios"}) {
            if (!fs::is_directory(path(folder))) continue;
            for (const auto& entry : fs::directory_iterator(path(folder)))
                good.push_back(entry.path().string());
        }
        // A directory is listed in no particular order. Sorting gives each file the same place,
        // and so the same random damage, on every machine.
        std::ranges::sort(good);
        // Added after the sort, which keeps the spell book last whatever races and domains were
        // found.
        good.push_back(path("texto/magia.mg3"));
        for (const std::string& file : good) {
            const std::string bytes = readWholeFile(file);
            const std::string name = fs::path(file).filename().string();
            addChoice(std::string(kChoices) + "/" + name, bytes);
            // Makes copies such as "d0-driade.rc3" to "d3-driade.rc3". The number goes in front so
            // that the extension stays and the dialog's filter still finds them.
            for (int how = 0; how < 4; ++how) {
                addChoice(std::string(kChoices) + "/d" + std::to_string(how) + "-" + name,
                          damaged(bytes, how, random));
            }
        }
        // Comes after the copies are made, so the whole spell book on offer is a good one even
        // when the game's own is the file that gets damaged.
        if (options.damageStartFile) {
            static const std::vector<std::string> startFiles = {
                "texto/info.dat",  "texto/falas.dat", "texto/reg.dat",   "texto/musica.dat",
                "texto/magia.mg3", "texto/lds.rtf",   "texto/homem.dat", "texto/mulher.dat"};
            const std::string victim = random.pick(startFiles);
            fixture.folder.write(
                victim, damaged(fixture.folder.read(victim), static_cast<int>(random.below(4)), random));
        }
    }

    // Expects that no older game is left: check() destroys the ended one before it calls this.
    void startGame() {
        // The fixture's fakes serve all the ports but one: the file dialogs are the random ones,
        // which is why the fixture's own start() is not used.
        const Ports ports{fixture.fakes.dialogs,  files,
                          fixture.fakes.pictures, fixture.fakes.media,
                          fixture.fakes.shell,    fixture.fakes.windows,
                          fixture.fakes.fonts};
        fixture.game = std::make_unique<Game>(ports, fixture.scheduler, fixture.dispatcher, fixture.dir(),
                                              fixture.dir(), GameSettings{"www.morvelo.example"});
        fixture.game->start();
        fixture.game->main().onProgramEnd = [this] { ended = true; };
        ended = false;
    }

    // The fixture's creature joins the files the player may choose, and in most games the player opens
    // it at once, a tick before one of its stages so that play soon reaches what the stage opens.
    void openCreatureOrNot() {
        fixture.openCreature();
        // Copied before the creature is closed, while the creation window still holds the record
        // the fixture has just filled. Later starts reuse this copy.
        creature = fixture.game->novo().CharMemo;
        fixture.dispatcher.run([this] { fixture.game->main().CloseCreature(); });
        const std::string bytes = creature.toFileBytes();
        addChoice(std::string(kChoices) + "/bicho.mrv", bytes);
        for (int how = 0; how < 4; ++how) {
            addChoice(std::string(kChoices) + "/d" + std::to_string(how) + "-bicho.mrv",
                      damaged(bytes, how, random));
        }
        if (random.chance(75)) openCreatureBeforeAStage();
    }

    // Through the opening window, as the player does.
    void openCreatureBeforeAStage() {
        // The fixture's stages begin at 30, 100, 200, 300 and 400, so 29, 99 and so on are one
        // short of them. 995 is five short of the end of life at 1000, and 0 lies before the first
        // change at 10.
        static const std::vector<std::string> ages = {"0", "29", "99", "199", "299", "399", "995"};
        // Works on a copy, so the kept creature has its original age when the next start draws
        // another one.
        LineRecord aged = creature;
        aged.setLine(c::kAge, random.pick(ages));
        aged.save(path("criatura.mrv"));
        // Makes the next open dialog answer with this file and no random choice, whatever it asks
        // for.
        files.forced = {path("criatura.mrv")};
        MainWindow& main = fixture.game->main();
        // Each click is a separate run of the dispatcher, as separate clicks of a player would be.
        for (MenuItem* step : {&main.Morvelo1, &main.Abrir1})
            fixture.dispatcher.run([step] { step->click(); });
        OpeningWindow& opening = fixture.game->open();
        for (Button* step : {&opening.Button1, &opening.Button2})
            fixture.dispatcher.run([step] { step->click(); });
        // If no dialog was asked, the path must not stay behind and answer a later one.
        files.forced.clear();
    }

    // What the set-up showed and saved is not the player's doing.
    void settle() {
        seenBoxes = fixture.fakes.dialogs.shown.size();
        // Later comparisons start from here, so the files written by the set-up are not counted as
        // saved by play.
        before = snapshot(fixture.dir());
    }

    // A breach is known by its text alone, without the event or the action. The same text is
    // therefore reported once in the whole run, even if it comes back after a restart.
    void note(const std::string& what) {
        // A state that stays broken is told once, at the event that broke it.
        if (!noted.insert(what).second) return;
        std::ostringstream text;
        text << "event " << report.eventsRun << " (" << lastAction << "): " << what;
        report.broken.push_back(text.str());
        if (options.trace) std::cerr << "BROKEN " << text.str() << '\n';
    }

    // The description is stored before the handler runs, so it is already right when something
    // goes wrong inside. The handler goes through the dispatcher, whose box for unexpected errors
    // is what check() looks for.
    void act(std::string description, const std::function<void()>& handler) {
        lastAction = std::move(description);
        if (options.trace) std::cerr << report.eventsRun << ' ' << lastAction << '\n';
        fixture.dispatcher.run(handler);
    }

    // Answers for whatever boxes and font dialogs the next action asks.
    void scriptAnswers() {
        // The old answers are dropped first, so that those one action did not use cannot pass to
        // the next. Half of the time the font queue stays empty.
        auto& answers = fixture.fakes.dialogs.answers;
        answers.clear();
        for (int i = 0; i < 8; ++i) answers.push_back(random.chance(50));
        auto& fonts = fixture.fakes.fonts.answers;
        fonts.clear();
        if (random.chance(50)) fonts.push_back(TextStyle{});
    }

    // Of a hundred events about 15 advance the clock, 5 close a window and 80 use a control. An
    // event that finds nothing to do still counts, and lastAction then keeps the description of an
    // earlier one.
    void step() {
        scriptAnswers();
        const std::size_t roll = random.below(100);
        if (roll < 15) {
            advanceClock();
        } else if (roll < 20) {
            closeSomeWindow();
        } else {
            playSomeControl();
        }
    }

    void advanceClock() {
        // Kinds 0 to 13 wait up to a second, 14 to 18 up to 30 seconds and 19 up to five minutes.
        // The + 1 keeps the wait from being 0. Later draws replace earlier ones, so kind 19 draws
        // three times.
        const std::size_t kind = random.below(20);
        Millis ms = static_cast<Millis>(random.below(1000)) + 1;
        if (kind >= 14) ms = static_cast<Millis>(random.below(30'000)) + 1;
        if (kind == 19) ms = static_cast<Millis>(random.below(300'000)) + 1;
        // Set by hand, because the clock is advanced directly and not through act().
        lastAction = "clock +" + std::to_string(ms) + " ms";
        if (options.trace) std::cerr << report.eventsRun << ' ' << lastAction << '\n';
        fixture.scheduler.advance(ms);
    }

    void closeSomeWindow() {
        std::vector<GameWindow*> showing;
        for (GameWindow* window : fixture.game->windows()) {
            // Leaving the game is rare, so that a game gets far between two starts.
            if (window->showing() && (window != &fixture.game->main() || random.chance(3))) {
                showing.push_back(window);
            }
        }
        // With just the main window open this is the usual outcome, and the event passes without
        // an action.
        if (showing.empty()) return;
        GameWindow* window = random.pick(showing);
        act("close " + window->name(), [window] { window->closedByPlayer(); });
    }

    // The player mostly acts in the window shown last, else in any showing window, so that play gets
    // deep into each one past the main window's many buttons.
    void playSomeControl() {
        std::vector<GameWindow*> showing;
        for (GameWindow* window : fixture.game->windows()) {
            if (window->showing()) showing.push_back(window);
        }
        if (showing.empty()) return;
        GameWindow* window = random.pick(showing);
        if (random.chance(50)) {
            const auto& calls = fixture.fakes.windows.calls;
            // Goes through the recorded window calls from the newest back and takes the first
            // "show" whose window is still open. Windows shown later but closed since are passed
            // over. If no call fits, the random window stays.
            for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
                const auto last = std::ranges::find_if(
                    showing, [&call](GameWindow* shown) { return *call == "show " + shown->name(); });
                if (last == showing.end()) continue;
                window = *last;
                break;
            }
        }
        std::vector<Candidate> candidates;
        for (Control* control : window->controls()) {
            // Controls that do not accept input at this moment are left out, so the fuzzer does
            // not do what a player could not.
            if (control->acceptsInput()) addVerbs(*window, *control, candidates);
        }
        if (candidates.empty()) return;
        perform(random.pick(candidates));
    }

    // Relies on addVerbs: a verb reaches only the types it was offered for, which is what makes
    // the unchecked casts below valid. A new verb for a type must be added in both places.
    void perform(const Candidate& chosen) {
        Control& control = *chosen.control;
        const std::string name = chosen.window->name() + "." + control.name();
        switch (chosen.verb) {
            case Verb::Click:
                act("click " + name, [&control] { click(control); });
                break;
            case Verb::Press:
                act("press " + name, [&control] {
                    // Press is offered to buttons and to shapes, so both are tried, and the one
                    // that does not match does nothing.
                    if (auto* button = dynamic_cast<Button*>(&control)) button->press();
                    if (auto* shape = dynamic_cast<Shape*>(&control)) shape->press();
                });
                break;
            case Verb::Release:
                act("release " + name, [&control] { static_cast<Button&>(control).release(); });
                break;
            case Verb::PointAt:
                act("point at " + name, [&control] {
                    if (auto* button = dynamic_cast<Button*>(&control)) button->pointAt();
                    if (auto* memo = dynamic_cast<Memo*>(&control)) memo->pointAt();
                    if (auto* picture = dynamic_cast<PictureBox*>(&control)) picture->pointAt();
                });
                break;
            case Verb::DoubleClick:
                act("double-click " + name, [&control] {
                    if (auto* edit = dynamic_cast<Edit*>(&control)) edit->doubleClick();
                    if (auto* memo = dynamic_cast<Memo*>(&control)) memo->doubleClick();
                    if (auto* list = dynamic_cast<ListControl*>(&control)) list->doubleClick();
                });
                break;
            case Verb::Type:
                typeInto(control, name);
                break;
            case Verb::Select: {
                auto& list = static_cast<ListControl&>(control);
                // Drawn outside the handler so that the description can name the index. The count
                // is above 0, or the verb would not have been offered.
                const int index = static_cast<int>(random.below(static_cast<std::size_t>(list.count())));
                act("pick " + std::to_string(index) + " in " + name, [&list, index] { list.select(index); });
                break;
            }
            case Verb::Choose:
                choose(control, name);
                break;
            case Verb::Move: {
                auto& bar = static_cast<ScrollBar&>(control);
                // One move in five goes straight to an end of the bar, as a uniform draw over a
                // long bar would seldom hit one.
                const int at = random.chance(20) ? (random.chance(50) ? bar.minimum() : bar.maximum())
                                                 : random.between(bar.minimum(), bar.maximum());
                act("move " + name + " to " + std::to_string(at), [&bar, at] { bar.setPosition(at); });
                break;
            }
            case Verb::Drag:
                drag(*chosen.window, static_cast<PictureBox&>(control), name);
                break;
            case Verb::Edit: {
                auto& rich = static_cast<RichText&>(control);
                // The edit replaces the text with one paragraph holding a single run in the
                // default style. The handler keeps its own copy of the document.
                RichDocument document;
                document.paragraphs.emplace_back();
                appendRun(document.paragraphs.back(), typedText(random), TextStyle{});
                act("edit " + name, [&rich, document] { rich.edit(document); });
                break;
            }
        }
    }

    // Must know each type that addVerbs offers Click for. Any other type falls through and nothing
    // is clicked.
    static void click(Control& control) {
        if (auto* button = dynamic_cast<Button*>(&control)) return button->click();
        if (auto* box = dynamic_cast<CheckBox*>(&control)) return box->click();
        if (auto* item = dynamic_cast<MenuItem*>(&control)) return item->click();
        if (auto* picture = dynamic_cast<PictureBox*>(&control)) return picture->click();
        if (auto* label = dynamic_cast<Label*>(&control)) return label->click();
        if (auto* panel = dynamic_cast<Panel*>(&control)) return panel->click();
    }

    void typeInto(Control& control, const std::string& name) {
        std::string text = typedText(random);
        auto* list = dynamic_cast<ListControl*>(&control);
        // Two times in five a list that has items gets one of them typed, so that play also meets
        // texts the list already knows.
        if (list && list->count() > 0 && random.chance(40)) text = random.pick(list->items());
        // The description keeps the first 40 bytes, since a typed text can be 70,000 bytes long.
        act("type \"" + text.substr(0, 40) + "\" into " + name, [&control, list, text] {
            if (auto* edit = dynamic_cast<Edit*>(&control)) edit->type(text);
            if (auto* memo = dynamic_cast<Memo*>(&control)) memo->type(text);
            if (list) list->type(text);
        });
    }

    void choose(Control& control, const std::string& name) {
        if (auto* group = dynamic_cast<RadioGroup*>(&control)) {
            // A group without items has nothing to draw from, so the event passes without an
            // action. The pages below are treated in the same way.
            if (group->items().empty()) return;
            const int index = static_cast<int>(random.below(group->items().size()));
            act("choose " + std::to_string(index) + " in " + name, [group, index] { group->choose(index); });
        } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
            if (pages->pages().empty()) return;
            const int index = static_cast<int>(random.below(pages->pages().size()));
            act("choose page " + std::to_string(index) + " of " + name,
                [pages, index] { pages->choose(index); });
        }
    }

    // A drag is two actions, picking up and dropping, within one event. The source is not left out
    // of the targets, so a picture that takes drops may be dropped on itself.
    void drag(GameWindow& window, PictureBox& source, const std::string& name) {
        std::vector<PictureBox*> targets;
        for (Control* control : window.controls()) {
            auto* target = dynamic_cast<PictureBox*>(control);
            if (target && target->takesDrops() && target->acceptsInput()) targets.push_back(target);
        }
        bool picked = false;
        act("pick up " + name, [&source, &picked] { picked = source.startDrag(); });
        // Picking up may be refused, or its handler may close the window. In either case there is
        // nothing to drop on.
        if (!picked || targets.empty() || !window.showing()) return;
        PictureBox* target = random.pick(targets);
        act("drop " + name + " on " + target->name(), [target, &source] { target->drop(source); });
    }

    // Runs after each event. seenBoxes marks how far the list of boxes has been read, so a box is
    // judged once.
    void check() {
        const auto& shown = fixture.fakes.dialogs.shown;
        for (std::size_t i = seenBoxes; i < shown.size(); ++i) {
            if (shown[i].text == Dispatcher::kUnexpectedErrorText) note("unforeseen error: " + lastLog);
        }
        seenBoxes = shown.size();
        checkSavedFiles();
        checkLiveValues();
        if (ended) {
            if (fixture.game->main().showing()) note("the game ended with its main window showing");
            ++report.restarts;
            // The old game is destroyed before the new one is built over the same folder and
            // ports. settle() comes last, so the boxes and files of the new start are not held
            // against the player's next event.
            fixture.game.reset();
            startGame();
            if (random.chance(75)) openCreatureBeforeAStage();
            settle();
        } else if (!fixture.game->main().showing()) {
            note("the main window is gone but the game goes on");
        }
    }

    // Compares the folder with the last snapshot and loads whatever is new or changed. A file that
    // has disappeared is not noticed, since only the files present now are visited.
    void checkSavedFiles() {
        Snapshot now = snapshot(fixture.dir());
        for (const auto& [file, state] : now) {
            const auto old = before.find(file);
            if (old != before.end() && old->second == state) continue;
            ++report.filesSaved;
            // A name with this mark belongs to a save in progress, so finding one between events
            // means it was not cleaned up. It is counted as a saved file but not loaded.
            if (file.find(".mrvtmp-") != std::string::npos) {
                note("a temporary file was left: " + file);
                continue;
            }
            try {
                // The book of shadows is rich text, read whole; every other file is a line record.
                if (file.ends_with(".rtf")) {
                    // The result is not needed: a file that cannot be read shows itself by
                    // throwing Failure.
                    readRtf(readWholeFile(file));
                } else {
                    LineRecord saved;
                    saved.load(file);
                }
            } catch (const Failure& failure) {
                note("a saved file does not load again: " + file + ": " + failure.what());
            }
        }
        // Replaced even after a breach, so an unreadable file is loaded again only once it
        // changes.
        before = std::move(now);
    }

    // While a creature is open its live values stay within their limits.
    void checkLiveValues() {
        if (fixture.game->main().ativo.text() != marker::kYes) return;
        CreationWindow& creation = fixture.game->novo();
        // The limits are inclusive: for confidence 50 passes, 51 and -1 are noted. A cell whose
        // text is not a number is passed over.
        auto within = [&](ValueCell& cell, const char* name, std::int32_t most) {
            const std::optional<std::int32_t> value = numberIn(cell.text());
            if (!value) return;
            if (*value < 0 || *value > most)
                note(std::string(name) + " out of 0.." + std::to_string(most) + ": " + cell.text());
        };
        within(creation.conf, "confidence", 50);
        within(creation.humor, "humour", 50);
        within(creation.donoconf, "owner confidence", 50);
        // A damaged file may hold a maximum that is not a number. There is then no limit to
        // compare with, and the check of power is skipped.
        try {
            // A maximum below zero, from a damaged file, holds power at 0.
            within(creation.poder, "power", std::max(0, creation.CharMemo.number(c::kMaxPower)));
        } catch (const Failure&) {
        }
    }

    // Repeats parts of check() instead of calling it, because check() would answer the end of the
    // game by starting a new one.
    void leave() {
        lastAction = "leave the game";
        if (ended) return;
        fixture.dispatcher.run([this] { fixture.game->main().closedByPlayer(); });
        // The handler set in startGame() has to have run by now, as the closing is carried out
        // within the call above.
        if (!ended) note("closing the main window did not end the game");
        if (fixture.game->main().showing()) note("the main window still shows after closing");
        const auto& shown = fixture.fakes.dialogs.shown;
        for (std::size_t i = seenBoxes; i < shown.size(); ++i) {
            if (shown[i].text == Dispatcher::kUnexpectedErrorText) note("unforeseen error: " + lastLog);
        }
        checkSavedFiles();
    }

    // The order of these members matters: files is built from random and from the fixture's
    // folder, so both must be declared before it. In the other direction, files is destroyed
    // before them.
    GameFuzzOptions options;
    GameFixture fixture;
    Random random;
    FuzzFileDialogs files;
    GameFuzzReport report;
    bool ended = false;
    std::size_t seenBoxes = 0;
    Snapshot before;
    std::string lastAction = "start";
    std::string lastLog;
    LineRecord creature;
    std::set<std::string> noted;
};

}  // namespace

// Each call builds a fresh fuzzer with its own folder, clock and random source, so runs do not
// affect one another.
GameFuzzReport runGameFuzz(const GameFuzzOptions& options) {
    return GameFuzzer(options).run();
}

}  // namespace mrv::testing
