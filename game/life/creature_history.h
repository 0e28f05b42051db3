#pragma once

#include "kit/signal.h"
#include "records/history_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class Game;
class OpenCreature;

// The open creature's history, kept while it lives: its values at every week of the calendar and what
// happens to it, in the file beside its own, written when play is saved. A history that cannot be read
// whole is told once and play goes on with what of it could be; so is one that outgrows its limits.
class CreatureHistory {
  public:
    explicit CreatureHistory(Game& game);
    CreatureHistory(const CreatureHistory&) = delete;
    CreatureHistory& operator=(const CreatureHistory&) = delete;

    // The history beside the creature's file, read, or a new one; it starts at the creature's values
    // now. With no file of its own (nothing beside which to keep it) the history lives only in memory.
    void begin(OpenCreature& creature, std::optional<std::string> creaturePath);
    // The creature's live values as they are now, as the week's record.
    void recordWeek(OpenCreature& creature);
    // `words` as the chronicle writes them after the date, from their ": ".
    void recordEvent(OpenCreature& creature, LifeEventKind kind, std::string_view words);
    // Written whole when it changed since it was last read or written; raises the failure of the write.
    void save();
    // Nothing is open any more: the next creature starts its own.
    void end();

    const LifeHistory& history() const { return kept; }
    // Whether it has a file, and where.
    const std::optional<std::string>& path() const { return file; }
    // Runs after every change, for a window that shows it.
    Signal& changed() { return changes; }

  private:
    void tellOnce(bool& told, const std::string& text);

    Game& game;
    LifeHistory kept;
    std::optional<std::string> file;
    std::optional<std::string> fileBytes;
    std::string creatureName;
    bool toldWeeksThinned = false;
    bool toldEventsDropped = false;
    Signal changes;
};

}  // namespace mrv
