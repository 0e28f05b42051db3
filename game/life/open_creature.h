#pragma once

#include "game/life/creature_history.h"
#include "kit/value_cell.h"
#include "records/creature_record.h"
#include "records/line_record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mrv {

class CreationWindow;
class Game;

// The creature the player has open, seen by every window: the creation window's record and the live
// cells that hold its changing values while it is open. A live value (a cell, whose changes run the
// life clock) and the value the record saved for it (read when it was opened, written back only at the
// close) are named apart: liveAge() against savedAge(), and so on.
class OpenCreature {
  public:
    OpenCreature(Game& game, CreationWindow& owner);
    OpenCreature(const OpenCreature&) = delete;
    OpenCreature& operator=(const OpenCreature&) = delete;

    // The record; live values reach it only at the close (a save while it is open writes them to the file
    // alone).
    LineRecord& record();
    const LineRecord& record() const;
    const std::string& line(int number) const;
    // Raises the number failure when the line is not an integer.
    std::int32_t number(int number) const;
    void writeLine(int number, std::string_view text);
    void writeNumber(int number, std::int32_t value);
    void addToLine(int number, std::int32_t by);

    const std::string& name() const;
    const std::string& code() const;
    const std::string& creator() const;
    bool dead() const;
    bool alive() const;

    ValueCell& liveAge() { return liveCell(creature::kAge); }
    ValueCell& liveConfidence() { return liveCell(creature::kConfidence); }
    ValueCell& liveOwnerConfidence() { return liveCell(creature::kOwnerConfidence); }
    ValueCell& liveHumour() { return liveCell(creature::kHumour); }
    ValueCell& livePower() { return liveCell(creature::kPower); }
    ValueCell& strengthPractice() { return liveCell(creature::kStrengthPractice); }
    ValueCell& intelligencePractice() { return liveCell(creature::kIntelligencePractice); }
    ValueCell& powerPractice() { return liveCell(creature::kPowerPractice); }
    // The temporary bonuses of strength and intelligence, which fade 10 s after the last one.
    ValueCell& strengthBonus();
    ValueCell& intelligenceBonus();
    std::int32_t savedAge() const;

    // What it says at its confidence level, and its opinion of its owner at their relationship level.
    const std::string& greeting() const;
    const std::string& farewell() const;
    const std::string& howItIs() const;
    const std::string& aboutItsRace() const;
    const std::string& opinionOfOwner() const;

    // The relationship with its owner, "1" to "3". Setting it chooses the opinion it says; the next
    // change of its owner confidence sets it again from that.
    const std::string& relationshipLevel() const;
    void setRelationshipLevel(std::string_view level);
    // Alive, past superiority with enough power, and not yet ascended.
    bool mayAscend() const;
    // Its phrases of the current confidence level, read again from the record after it was rewritten.
    void refreshConfidencePhrases();

    // The changes the activities make; each runs the life clock as a store into the cell does.
    void changeHumour(std::int32_t by) { liveHumour().addNumber(by); }
    void changeConfidence(std::int32_t by) { liveConfidence().addNumber(by); }
    void changeOwnerConfidence(std::int32_t by) { liveOwnerConfidence().addNumber(by); }
    void changePower(std::int32_t by) { livePower().addNumber(by); }
    void spendPower(std::int32_t amount) { changePower(-amount); }
    void practiseStrength(std::int32_t times) { strengthPractice().addNumber(times); }
    void practiseIntelligence(std::int32_t times) { intelligencePractice().addNumber(times); }
    void practisePower(std::int32_t times) { powerPractice().addNumber(times); }

    // Where the creature is saved; a bare name, relative to the game's working folder, while none is open.
    const std::string& fileName() const { return file; }
    // Makes `saved` the open creature, to be saved to `path`: its live values and then its confidence and
    // relationship levels with their phrases are set from it, even where a cell already holds the same
    // text for the creature before.
    void open(const LineRecord& saved, std::string path);
    // Makes the record the creation window has just filled and saved to `path` the open creature.
    void begin(std::string path);
    // Whether it has a file of its own: one it was opened from or made in, not the fallback.
    bool hasOwnFile() const;
    // Its life week by week and what happened in it, kept beside its file.
    CreatureHistory& history() { return life; }
    // Something that happened to it, in the chronicle's words after the date (from their ": ").
    void remember(LifeEventKind kind, std::string_view words) { life.recordEvent(*this, kind, words); }
    // The record with its live values written to its file, as a close writes it, while the record keeps
    // the values saved at the opening; nothing is written when the file already holds it.
    void save();
    // The live values written into the record, the record saved to its file, and the creature closed:
    // the file name back to the fallback, the bonuses gone and the live values back to "0".
    void saveAndClose();

  private:
    // The cell that holds the live value of one of the record's live lines.
    ValueCell& liveCell(int line);
    // The record as its file is to hold it: with the live values.
    LineRecord recordToSave();
    void beginHistory();

    Game& game;
    CreationWindow& creation;
    std::string file;
    // What its file holds as the game last read or wrote it.
    std::optional<std::string> fileBytes;
    CreatureHistory life;
};

}  // namespace mrv
