/*
 * Keeps the open creature's weekly values and events in memory and, when the creature has a file,
 * in a history file beside it. begin clears the previous creature's state through end, reads or
 * starts the history and records a first week; recordWeek and recordEvent then add to that same
 * history and notify listeners. save writes it out. Trouble in reading becomes a warning and play
 * goes on, while a failed write leaves save as a failure.
 */
#include "game/life/creature_history.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/failure.h"
#include "records/file_io.h"
#include "records/numbers.h"

#include <filesystem>

namespace mrv {
namespace {

namespace c = creature;

// Text that is not a number counts as 0, so one malformed line in a record does not stop the week
// from being sampled.
std::int32_t numberOr0(std::string_view text) {
    return numberIn(text).value_or(0);
}

std::string fileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

CreatureHistory::CreatureHistory(Game& game) : game(game) {}

void CreatureHistory::begin(OpenCreature& creature, std::optional<std::string> creaturePath) {
    // Must come first: it also clears the two told flags, so a new creature gets its own limit
    // messages, and drops the old path, so a creature without a file cannot save into the previous
    // one's.
    end();
    creatureName = creature.name();
    kept = LifeHistory(creature.code());
    if (creaturePath) {
        file = LifeHistory::pathBeside(*creaturePath);
        try {
            if (auto reading = LifeHistory::load(*file, creature.code())) {
                kept = std::move(reading->history);
                const std::string named =
                    "O arquivo da história de " + creatureName + " (" + fileName(*file) + ")";
                if (reading->someoneElses) {
                    game.ports().dialogs.warning(named + " guarda a vida de outro morvelo: a história de " +
                                                 creatureName + " começa de novo, e o jogo continua.");
                } else if (reading->damaged()) {
                    game.ports().dialogs.warning(named + " estava danificado: " + reading->damage() +
                                                 ". O que pôde ser lido foi mantido, e o jogo continua.");
                }
            }
        } catch (const Failure& failed) {
            // kept is still the new history made above, as it is replaced only after a successful
            // load. file stays set, so the next save goes to that same path.
            game.ports().dialogs.warning(std::string(failed.what()) + " A história de " + creatureName +
                                         " começa de novo, e o jogo continua.");
        }
    }
    // Recorded after the loading, so the current values follow whatever was read; its notify also
    // tells listeners that the history was replaced.
    recordWeek(creature);
}

void CreatureHistory::recordWeek(OpenCreature& creature) {
    LifeSample week;
    week.age = numberOr0(creature.liveAge().text());
    week.humour = numberOr0(creature.liveHumour().text());
    week.lowestHumour = numberOr0(creature.line(c::kLowestHumour));
    week.highestHumour = numberOr0(creature.line(c::kHighestHumour));
    week.confidence = numberOr0(creature.liveConfidence().text());
    week.ownerConfidence = numberOr0(creature.liveOwnerConfidence().text());
    week.power = numberOr0(creature.livePower().text());
    week.maxPower = numberOr0(creature.line(c::kMaxPower));
    week.strength = numberOr0(creature.line(c::kStrength));
    week.intelligence = numberOr0(creature.line(c::kIntelligence));
    week.strengthPractice = numberOr0(creature.strengthPractice().text());
    week.intelligencePractice = numberOr0(creature.intelligencePractice().text());
    week.powerPractice = numberOr0(creature.powerPractice().text());
    if (kept.addSample(week)) {
        tellOnce(
            toldWeeksThinned,
            "A história de " + creatureName + " chegou a " + numberText(LifeHistory::kMostSamples) +
                " semanas: daqui em diante as semanas mais antigas ficam guardadas de duas em duas, e a vida "
                "inteira continua no gráfico.");
    }
    changes.notify();
}

void CreatureHistory::recordEvent(OpenCreature& creature, LifeEventKind kind, std::string_view words) {
    const std::int32_t age = numberOr0(creature.liveAge().text());
    if (kept.addEvent({age, kind, game.main().dateText() + std::string(words)})) {
        tellOnce(toldEventsDropped, "A história de " + creatureName + " chegou a " +
                                        numberText(LifeHistory::kMostEvents) +
                                        " acontecimentos: os mais antigos do dia a dia (lutas, feitiços, "
                                        "cartas, encontros e sabás) dão lugar aos novos.");
    }
    changes.notify();
}

void CreatureHistory::save() {
    // fileBytes is carried from one save to the next for the comparison, and begin empties it
    // through end. Without a path nothing is written.
    if (file) writeWholeFileIfChanged(*file, kept.toFileBytes(), fileBytes);
}

void CreatureHistory::end() {
    kept = LifeHistory();
    file.reset();
    fileBytes.reset();
    creatureName.clear();
    toldWeeksThinned = false;
    toldEventsDropped = false;
}

void CreatureHistory::tellOnce(bool& told, const std::string& text) {
    if (told) return;
    // Set before the dialog opens, so a call made while it is showing returns at once.
    told = true;
    game.ports().dialogs.information(text);
}

}  // namespace mrv
