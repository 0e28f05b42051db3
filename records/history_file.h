#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mrv {

// A creature's values as its history keeps them once a week.
struct LifeSample {
    std::int32_t age = 0;
    std::int32_t humour = 0;
    std::int32_t lowestHumour = 0;
    std::int32_t highestHumour = 0;
    std::int32_t confidence = 0;
    std::int32_t ownerConfidence = 0;
    std::int32_t power = 0;
    std::int32_t maxPower = 0;
    std::int32_t strength = 0;
    std::int32_t intelligence = 0;
    std::int32_t strengthPractice = 0;
    std::int32_t intelligencePractice = 0;
    std::int32_t powerPractice = 0;

    bool operator==(const LifeSample&) const = default;
};

enum class LifeEventKind {
    Birth,
    Stage,
    Victory,
    Defeat,
    Spell,
    Sabbat,
    Oracle,
    Encounter,
    Child,
    Ascension,
    Reign,
    Death,
};

// Something that happened to the creature, at its age then, in the chronicle's words with their date.
struct LifeEvent {
    std::int32_t age = 0;
    LifeEventKind kind = LifeEventKind::Birth;
    std::string text;

    bool operator==(const LifeEvent&) const = default;
};

// The history of one creature's life: a file beside the creature's, of the same name with ".hst" for its
// ending, that travels with it. One record a line, Windows-1252, lines ending in CR LF: a first line
// naming the creature by its code, then a line a week ("S;" and thirteen numbers) and a line an event
// ("E;", its age, its kind and its words). A history never grows without bound: past its most weeks,
// every second week is let go (the life stays whole, drawn more coarsely), and past its most events the
// oldest of the frequent kinds is.
class LifeHistory {
  public:
    static constexpr std::size_t kMostSamples = 2000;
    static constexpr std::size_t kMostEvents = 1000;
    // Far more than the most weeks and events take; a longer file is read only this far.
    static constexpr std::size_t kLargestFileBytes = 1u << 20;
    static constexpr const char* kEnding = ".hst";

    // What reading a history's bytes found besides the history.
    struct Reading;

    LifeHistory() = default;
    explicit LifeHistory(std::string code) : creatureCode(std::move(code)) {}

    // The history the file's bytes hold for the creature of that code: whatever of it reads, and what did
    // not. It never raises.
    static Reading read(std::string_view bytes, std::string_view code);
    // The same from the file, read no further than a history can reach; nothing when there is no such file.
    // Raises the game's failure when the file is there and cannot be read.
    static std::optional<Reading> load(const std::string& path, std::string_view code);
    std::string toFileBytes() const;

    // The file beside a creature's file: its ending replaced.
    static std::string pathBeside(std::string_view creaturePath);

    const std::string& code() const { return creatureCode; }
    const std::vector<LifeSample>& samples() const { return weeks; }
    const std::vector<LifeEvent>& events() const { return happenings; }

    // A week at the age of the last one replaces it. True when the weeks had to be thinned to make room.
    bool addSample(const LifeSample& sample);
    // True when an older event had to be let go to make room.
    bool addEvent(LifeEvent event);

    bool operator==(const LifeHistory&) const = default;

  private:
    std::string creatureCode;
    std::vector<LifeSample> weeks;
    std::vector<LifeEvent> happenings;
};

struct LifeHistory::Reading {
    LifeHistory history;
    // Lines that were not records of a history, and whether the file was longer than a history can be.
    int linesSetAside = 0;
    bool cutShort = false;
    // The file's first line names another creature, or no creature at all: nothing of it was taken.
    bool someoneElses = false;

    bool damaged() const { return linesSetAside > 0 || cutShort || someoneElses; }
    // What was wrong with it, for the player.
    std::string damage() const;
};

// The word a kind is written with in the file, and the kind of a word.
std::string_view eventKindWord(LifeEventKind kind);
std::optional<LifeEventKind> eventKindOf(std::string_view word);

}  // namespace mrv
