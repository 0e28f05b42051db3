#pragma once

#include "kit/controls.h"
#include "kit/ports.h"
#include "kit/scheduler.h"
#include "kit/value_cell.h"
#include "records/line_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The colosseum's fight as data: the arena, the move scripts, the step codes and what one step does.
namespace mrv::colosseum {

struct Point {
    int left;
    int top;
};

// The arena, in pixels; the animation is drawn for these places.
inline constexpr int kFighterSide = 200;
inline constexpr int kFighterTop = 60;
inline constexpr int kPlayerRest = 56;
inline constexpr int kOpponentRest = 272;
inline constexpr int kShotSide = 89;
inline constexpr Point kShotOnPlayer{112, 116};
inline constexpr Point kShotOnOpponent{328, 116};

// The step timer's interval at each of the three speeds.
inline constexpr std::array<Millis, 3> kStepIntervals = {400, 100, 25};

// A move script: the step codes of one turn, 0 a pause; the slots after the last code are never reached.
inline constexpr int kScriptSlots = 10;
using Script = std::array<int, kScriptSlots>;

enum class Side { Player, Opponent };
enum class Attack { Physical, Psychic, Special };

struct MoveScript {
    Side side;
    Attack attack;
    // The special attack's kind, "1" to "4"; 0 for the other attacks.
    int kind;
    // Where the attack picture waits before the turn starts, for a special attack.
    std::optional<Point> shotStart;
    Script plain;
    Script champion;
};

// The script of an attack; nothing for a special attack of a kind other than 1 to 4.
const MoveScript* findScript(Side side, Attack attack, int kind = 0);

enum class Action {
    Pause,
    MoveFighter,
    PhysicalDamage,
    Hit,
    EndTurn,
    Blink,
    PsychicDamage,
    Unblink,
    ShowShot,
    MoveShot,
    SpecialEffect,
    SpecialHit,
};

struct StepCode {
    int code;
    Action action;
    // Where the attacker or the attack picture goes; -1 keeps that coordinate.
    int left = -1;
    int top = -1;
};

// The step of a code; an unknown code is a pause.
const StepCode& stepCode(int code);
// The opponent's codes are the player's plus 100.
Side sideOf(int code);

// A creature's special attack, read from its record (lines 70 to 79).
struct SpecialAttack {
    enum Value { Heal, Damage, OwnIntelligence, EnemyIntelligence, OwnStrength, EnemyStrength };
    static constexpr int kValues = 6;

    std::string name;
    int kind = 0;
    std::string picture;
    std::string type;
    std::array<std::int32_t, kValues> values{};

    bool present() const;
    std::int32_t value(Value which) const { return values[static_cast<std::size_t>(which)]; }
};

// Raises the number failure for a value that is not an integer and the range failure for a kind other
// than 1 to 4; a record without a special attack ("Nil") reads nothing more.
SpecialAttack readSpecialAttack(const LineRecord& creature);

// What a creature brings into the arena, read whole from its record before a fight starts so that a bad
// record stops the fight before anything changes.
struct Contender {
    std::string name;
    std::string sex;
    std::int32_t strength = 0;
    std::int32_t intelligence = 0;
    std::int32_t maxPower = 0;
    Picture normal;
    Picture blinking;
    SpecialAttack special;
    // The special attack's picture, empty until loadShot; none without a special attack.
    Picture shot;
    // The familiar, when it has one ("Nil" otherwise); its picture empty until loadFamiliar.
    std::string familiarName;
    std::string familiarElement;
    Picture familiar;
    std::int32_t familiarStrength = 0;
    std::int32_t familiarIntelligence = 0;

    bool hasFamiliar() const;
    // A fight may never show these two pictures, so a contender is read without them; each raises the
    // failures of pictures.
    void loadShot(Pictures& pictures);
    void loadFamiliar(Pictures& pictures);

    std::string shotPath;
    std::string familiarPath;
};

// Raises the failures of numbers and of the pictures it loads; pictures are looked up only inside their
// folders.
Contender readContender(const LineRecord& creature, Pictures& pictures, const std::string& programFolder);

// A fighter's strength, intelligence and vitality as the arena keeps them, each shown in its label:
// strength and intelligence that would fall below 0 read 0; vitality has no bound, and whenever it falls
// below 1 `morto` takes the fighter's mark.
class FighterValues {
  public:
    FighterValues(ValueCell& morto, const char* fallenMark, Label& strengthShown, Label& intelligenceShown,
                  Label& vitalityShown);
    FighterValues(const FighterValues&) = delete;
    FighterValues& operator=(const FighterValues&) = delete;

    ValueCell strength{"0"};
    ValueCell intelligence{"0"};
    ValueCell vitality{"0"};
};

// A fighter as a step sees it.
struct Fighter {
    FighterValues& values;
    bool champion;
    const SpecialAttack& special;
    PictureBox& picture;
    const Picture& normal;
    const Picture& blinking;
    // The labels over it.
    Label& damage;
    Label& heal;
};

// The attack picture, and the damage and heal that one step works out and a later one lands.
struct Blow {
    PictureBox& shot;
    std::int32_t damage = 0;
    std::int32_t heal = 0;
};

// Performs one step code, but for the end of a turn, which is the window's; `r` is the chance value of
// the moment, 5 to 20.
void performStep(int code, Fighter& attacker, Fighter& defender, Blow& blow, std::int32_t r);

}  // namespace mrv::colosseum
