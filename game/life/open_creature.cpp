/*
 * Ties the creation window's record and live cells to one creature file. Opening or beginning a
 * creature stores eight record lines into cells, whose change handlers may in turn alter the
 * record, then clamps the values, sets the levels and starts the history. From then on the cells
 * run ahead of the record, so saving overlays them on a copy, and closing writes them back before
 * the cells are cleared. The path and the last known file bytes are kept here.
 */
#include "game/life/open_creature.h"

#include "game/game.h"
#include "game/life/creation_window.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/markers.h"

#include <filesystem>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

// The record's lines that live in cells while the creature is open, in the order a new creature takes them.
constexpr int kLiveLines[] = {c::kAge,   c::kConfidence,       c::kOwnerConfidence,      c::kHumour,
                              c::kPower, c::kStrengthPractice, c::kIntelligencePractice, c::kPowerPractice};

// Nothing is put between folder and name, so a relative path needs a folder that already ends in a
// separator.
std::string resolvedPath(const std::string& folder, const std::string& path) {
    return std::filesystem::path(path).is_absolute() ? path : folder + path;
}

}  // namespace

// Holds both arguments by reference, so they must outlive it. With the fallback name in place,
// hasOwnFile() is false until open() or begin().
OpenCreature::OpenCreature(Game& game, CreationWindow& owner)
    : game(game), creation(owner), file(c::kFallbackFile), life(game) {}

LineRecord& OpenCreature::record() {
    return creation.CharMemo;
}

const LineRecord& OpenCreature::record() const {
    return creation.CharMemo;
}

const std::string& OpenCreature::line(int number) const {
    return record().line(number);
}

std::int32_t OpenCreature::number(int number) const {
    return record().number(number);
}

void OpenCreature::writeLine(int number, std::string_view text) {
    record().setLine(number, text);
}

void OpenCreature::writeNumber(int number, std::int32_t value) {
    record().setNumber(number, value);
}

void OpenCreature::addToLine(int number, std::int32_t by) {
    record().addNumber(number, by);
}

const std::string& OpenCreature::name() const {
    return line(c::kName);
}

const std::string& OpenCreature::code() const {
    return line(c::kCode);
}

const std::string& OpenCreature::creator() const {
    return line(c::kCreator);
}

bool OpenCreature::dead() const {
    return line(c::kLifeState) == marker::kDead;
}

bool OpenCreature::alive() const {
    return line(c::kLifeState) == marker::kAlive;
}

ValueCell& OpenCreature::strengthBonus() {
    return creation.bf;
}

ValueCell& OpenCreature::intelligenceBonus() {
    return creation.bi;
}

std::int32_t OpenCreature::savedAge() const {
    return number(c::kAge);
}

const std::string& OpenCreature::greeting() const {
    return creation.oinum.text();
}

const std::string& OpenCreature::farewell() const {
    return creation.tchaunum.text();
}

const std::string& OpenCreature::howItIs() const {
    return creation.estanum.text();
}

const std::string& OpenCreature::aboutItsRace() const {
    return creation.racanum.text();
}

const std::string& OpenCreature::relationshipLevel() const {
    return creation.difnum.text();
}

// The store runs difnumChange(), which picks the opinion only for "1", "2" or "3"; after any other
// text the old opinion stays.
void OpenCreature::setRelationshipLevel(std::string_view level) {
    creation.difnum.store(level);
}

bool OpenCreature::mayAscend() const {
    return creation.mayAscend();
}

// Calls the handler directly because the level itself has not changed, only the record lines its
// phrases come from.
void OpenCreature::refreshConfidencePhrases() {
    creation.confnumChange();
}

const std::string& OpenCreature::opinionOfOwner() const {
    return creation.achanum.text();
}

void OpenCreature::open(const LineRecord& saved, std::string path) {
    record().copyFrom(saved);
    try {
        // An opened creature takes its owner's confidence before its own.
        for (int line : {c::kAge, c::kOwnerConfidence, c::kConfidence, c::kHumour, c::kPower,
                         c::kStrengthPractice, c::kIntelligencePractice, c::kPowerPractice}) {
            liveCell(line).store(record().line(line));
        }
    } catch (const Failure&) {
        // A change that fails stops the opening midway; the values stored by then, and those the cells
        // held before, still keep within this creature's limits while it stays half open.
        creation.keepReadValuesWithin();
        throw;
    }
    // The cells' own handlers skip humour, confidence and power unless ativo holds yes, so the
    // limits are applied here in either case: a humour of 70 becomes 50.
    creation.keepReadValuesWithin();
    creation.setLevelsAfresh();
    file = std::move(path);
    // Taken from saved, not from the record, which the stores above may have changed. With ativo
    // at yes, strength 5 and practice 30, 30 exceeds 5 * 5, so the cell drops to 0 and the
    // record's strength rises to 6, while the file still holds 5 and 30.
    fileBytes = saved.toFileBytes();
    beginHistory();
}

void OpenCreature::begin(std::string path) {
    file = std::move(path);
    // Must precede the stores, whose handlers can change the record.
    fileBytes = record().toFileBytes();
    for (int line : kLiveLines) liveCell(line).store(record().line(line));
    creation.keepReadValuesWithin();
    creation.setLevelsAfresh();
    beginHistory();
}

void OpenCreature::beginHistory() {
    // Needs file set first; under the fallback name the history gets no path.
    life.begin(*this, hasOwnFile() ? std::optional(resolvedPath(game.workingFolder(), file)) : std::nullopt);
}

bool OpenCreature::hasOwnFile() const {
    return file != c::kFallbackFile;
}

LineRecord OpenCreature::recordToSave() {
    LineRecord saved = record();
    for (int line : kLiveLines) saved.setLine(line, liveCell(line).text());
    return saved;
}

void OpenCreature::save() {
    writeWholeFileIfChanged(resolvedPath(game.workingFolder(), file), recordToSave().toFileBytes(),
                            fileBytes);
}

void OpenCreature::saveAndClose() {
    life.end();
    record().copyFrom(recordToSave());
    record().save(resolvedPath(game.workingFolder(), file));
    file = c::kFallbackFile;
    fileBytes.reset();

    creation.bf.store("0");
    creation.bi.store("0");
    // Comes after both stores, since a change to either bonus restarts the timer.
    creation.bonustimer.stop();
    for (int line : kLiveLines) {
        // Owner confidence keeps its last value: its handler does not check ativo, so zeroing it
        // would also reset the relationship level and opinion.
        if (line != c::kOwnerConfidence) liveCell(line).store("0");
    }
}

ValueCell& OpenCreature::liveCell(int line) {
    switch (line) {
        case c::kAge:
            return creation.idade;
        case c::kConfidence:
            return creation.conf;
        case c::kOwnerConfidence:
            return creation.donoconf;
        case c::kHumour:
            return creation.humor;
        case c::kPower:
            return creation.poder;
        case c::kStrengthPractice:
            return creation.ifor;
        case c::kIntelligencePractice:
            return creation.iint;
        // Serves kPowerPractice, but any line outside the eight live ones would land here too.
        default:
            return creation.ipod;
    }
}

}  // namespace mrv
