/*
 * Holds the colosseum's fight as tables and the functions that carry them out. A turn is a script
 * of step codes: findScript() picks it, stepCode() turns each code into an action, and
 * performStep() applies that action to the two fighters. Damage and healing are worked out in one
 * step and land in a later one, with Blow carrying them between. readContender() gathers a
 * creature's data beforehand, and FighterValues keeps the labels and the fallen mark in step with
 * the numbers.
 */
#include "game/activities/colosseum_fight.h"

#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <algorithm>

namespace mrv::colosseum {
namespace {

namespace c = creature;

constexpr int kOpponentCodes = 100;
constexpr const char* kCreaturePictures = "img1\\";
constexpr const char* kFamiliarPictures = "img3\\";

// Each entry ends with the plain script and the champion's. Player codes 1, 2, 3, 4, 5 step
// forward, work out damage, land it, step back and end the turn; the champion's version first adds
// a blink and a feint. A damage step must come before its hit (2 or 7 before 3, 13 before 14), or
// the hit lands whatever the Blow held before. Every script needs its 5 or 105, since the unused
// slots are 0 and read as pauses.
constexpr MoveScript kScripts[] = {
    {Side::Player, Attack::Physical, 0, std::nullopt, {1, 2, 3, 4, 5}, {6, 1, 4, 8, 1, 2, 3, 4, 5}},
    {Side::Player, Attack::Psychic, 0, std::nullopt, {6, 7, 3, 8, 5}, {6, 8, 6, 1, 7, 3, 8, 4, 5}},
    {Side::Player,
     Attack::Special,
     1,
     kShotOnPlayer,
     {9, 0, 10, 11, 12, 0, 13, 14, 5},
     {9, 0, 10, 11, 12, 0, 13, 14, 5}},
    {Side::Player,
     Attack::Special,
     2,
     kShotOnOpponent,
     {9, 0, 15, 11, 16, 0, 13, 14, 5},
     {9, 0, 15, 11, 16, 0, 13, 14, 5}},
    {Side::Player,
     Attack::Special,
     3,
     Point{112, 64},
     {9, 0, 17, 16, 0, 13, 14, 5},
     {9, 0, 17, 16, 0, 13, 14, 5}},
    {Side::Player,
     Attack::Special,
     4,
     Point{112, 168},
     {9, 0, 18, 16, 0, 13, 14, 5},
     {9, 0, 18, 16, 0, 13, 14, 5}},
    {Side::Opponent,
     Attack::Physical,
     0,
     std::nullopt,
     {101, 102, 103, 104, 105},
     {106, 101, 104, 108, 101, 102, 103, 104, 105}},
    {Side::Opponent,
     Attack::Psychic,
     0,
     std::nullopt,
     {106, 107, 103, 108, 105},
     {106, 108, 106, 101, 107, 103, 108, 104, 105}},
    {Side::Opponent,
     Attack::Special,
     1,
     kShotOnOpponent,
     {109, 0, 110, 111, 112, 0, 113, 114, 105},
     {109, 0, 110, 111, 112, 0, 113, 114, 105}},
    {Side::Opponent,
     Attack::Special,
     2,
     kShotOnPlayer,
     {109, 0, 115, 111, 116, 0, 113, 114, 105},
     {109, 0, 115, 111, 116, 0, 113, 114, 105}},
    {Side::Opponent,
     Attack::Special,
     3,
     Point{328, 64},
     {109, 0, 117, 116, 0, 113, 114, 105},
     {109, 0, 117, 116, 0, 113, 114, 105}},
    {Side::Opponent,
     Attack::Special,
     4,
     Point{328, 168},
     {109, 0, 118, 116, 0, 113, 114, 105},
     {109, 0, 118, 116, 0, 113, 114, 105}},
};

using A = Action;
// Most actions have one entry per side, the opponent's being the player's code plus 100. The pause
// must stay first, because stepCode() falls back on the first entry. An entry with one number sets
// only the left coordinate: code 10 moves the picture to 160 and keeps its height.
constexpr StepCode kStepCodes[] = {
    {0, A::Pause},
    {1, A::MoveFighter, 72},
    {101, A::MoveFighter, 256},
    {2, A::PhysicalDamage},
    {102, A::PhysicalDamage},
    {3, A::Hit},
    {103, A::Hit},
    {4, A::MoveFighter, kPlayerRest},
    {104, A::MoveFighter, kOpponentRest},
    {5, A::EndTurn},
    {105, A::EndTurn},
    {6, A::Blink},
    {106, A::Blink},
    {7, A::PsychicDamage},
    {107, A::PsychicDamage},
    {8, A::Unblink},
    {108, A::Unblink},
    {9, A::ShowShot},
    {109, A::ShowShot},
    {10, A::MoveShot, 160},
    {110, A::MoveShot, 280},
    {11, A::MoveShot, 216},
    {111, A::MoveShot, 216},
    {12, A::MoveShot, kShotOnOpponent.left, kShotOnOpponent.top},
    {112, A::MoveShot, kShotOnPlayer.left, kShotOnPlayer.top},
    {13, A::SpecialEffect},
    {113, A::SpecialEffect},
    {14, A::SpecialHit},
    {114, A::SpecialHit},
    {15, A::MoveShot, 280},
    {115, A::MoveShot, 160},
    {16, A::MoveShot, kShotOnPlayer.left, kShotOnPlayer.top},
    {116, A::MoveShot, kShotOnOpponent.left, kShotOnOpponent.top},
    {17, A::MoveShot, -1, 80},
    {117, A::MoveShot, -1, 80},
    {18, A::MoveShot, -1, 152},
    {118, A::MoveShot, -1, 152},
};

// Damage is score times chance over the divisor. With a score of 40 and a chance of 15, a physical
// attack does 40 * 15 / 10 = 60 and a psychic one 40 * 15 / 30 = 20; a champion does 120 and 40.
constexpr int kPhysicalDivisor = 10;
constexpr int kPsychicDivisor = 30;
constexpr int kSpecialDivisor = 10;

std::int32_t championDoubled(std::int32_t damage, bool champion) {
    return champion ? multiply(damage, 2) : damage;
}

void showNumber(Label& label, std::int32_t value) {
    label.setCaption(numberText(value));
    label.show();
}

// Sets no lower bound itself; the change handlers in FighterValues do that for strength and
// intelligence. A negative amount raises the cell.
void takeFrom(ValueCell& cell, std::int32_t amount) {
    cell.storeNumber(subtract(cell.number(), amount));
}

// Runs inside the cell's own change handler, so its store may call that handler again. The second
// pass finds 0, which is not below 0, and stops there.
void keepAtLeastZero(ValueCell& cell) {
    if (cell.number() < 0) cell.store("0");
}

}  // namespace

// `kind` counts only for special attacks; for the others it is ignored. The pointer leads into the
// static table and stays valid.
const MoveScript* findScript(Side side, Attack attack, int kind) {
    for (const MoveScript& script : kScripts) {
        if (script.side == side && script.attack == attack &&
            (attack != Attack::Special || script.kind == kind))
            return &script;
    }
    return nullptr;
}

const StepCode& stepCode(int code) {
    for (const StepCode& step : kStepCodes) {
        if (step.code == code) return step;
    }
    return kStepCodes[0];
}

// The pause is 0 in both sides' scripts, so it reads as the player's even in the middle of the
// opponent's turn.
Side sideOf(int code) {
    return code >= kOpponentCodes ? Side::Opponent : Side::Player;
}

bool SpecialAttack::present() const {
    return name != marker::kNil;
}

SpecialAttack readSpecialAttack(const LineRecord& creature) {
    SpecialAttack special;
    special.name = creature.line(c::kSpecialAttack);
    if (!special.present()) return special;
    special.kind = creature.number(c::kSpecialAttack + attack::kKind);
    // Asking for the player's script is enough, because the table holds the same four kinds for
    // both sides. A kind that passes here therefore has a script whoever uses it.
    if (!findScript(Side::Player, Attack::Special, special.kind)) throw Failure(failure_text::rangeCheck());
    special.picture = creature.line(c::kSpecialAttack + attack::kPicture);
    special.type = creature.line(c::kSpecialAttack + attack::kAttribute);
    // The six numbers lie on consecutive lines from the healing one, in the order of
    // SpecialAttack::Value. Reordering that enum would give the numbers the wrong meaning.
    for (int i = 0; i < SpecialAttack::kValues; ++i)
        special.values[static_cast<std::size_t>(i)] =
            creature.number(c::kSpecialAttack + attack::kHealing + i);
    return special;
}

bool Contender::hasFamiliar() const {
    return familiarName != marker::kNil;
}

// Loads at most once: a picture already held is kept. If loading throws, `shot` stays empty and a
// later call tries again.
void Contender::loadShot(Pictures& pictures) {
    if (special.present() && shot.empty()) shot = pictures.load(shotPath);
}

void Contender::loadFamiliar(Pictures& pictures) {
    if (hasFamiliar() && familiar.empty()) familiar = pictures.load(familiarPath);
}

// Builds a local Contender, so a failure part way leaves the caller with nothing half read. The
// two creature pictures are loaded at once; for the attack and the familiar only the paths are
// worked out, for loadShot() and loadFamiliar() to use.
Contender readContender(const LineRecord& creature, Pictures& pictures, const std::string& programFolder) {
    const auto path = [&](const char* folder, int line) {
        return pathInFolder(programFolder, folder, creature.line(line));
    };
    const auto picture = [&](const char* folder, int line) { return pictures.load(path(folder, line)); };
    Contender contender;
    contender.name = creature.line(c::kName);
    contender.sex = creature.line(c::kSex);
    contender.strength = creature.number(c::kStrength);
    contender.intelligence = creature.number(c::kIntelligence);
    contender.maxPower = creature.number(c::kMaxPower);
    contender.normal = picture(kCreaturePictures, c::kCurrentPicture);
    contender.blinking = picture(kCreaturePictures, c::kCurrentBlinkingPicture);
    contender.special = readSpecialAttack(creature);
    if (contender.special.present())
        contender.shotPath = path(kCreaturePictures, c::kSpecialAttack + attack::kPicture);
    contender.familiarName = creature.line(c::kFamiliarName);
    // Without a familiar its lines are not parsed, and its numbers stay 0.
    if (contender.hasFamiliar()) {
        contender.familiarElement = creature.line(c::kFamiliarElement);
        contender.familiarPath = path(kFamiliarPictures, c::kFamiliarPicture);
        contender.familiarStrength = creature.number(c::kFamiliarStrength);
        contender.familiarIntelligence = creature.number(c::kFamiliarIntelligence);
    }
    return contender;
}

// The handlers capture `this`, the labels, `morto` and the bare `fallenMark` pointer, so all of
// these must outlive the cells' use.
FighterValues::FighterValues(ValueCell& morto, const char* fallenMark, Label& strengthShown,
                             Label& intelligenceShown, Label& vitalityShown) {
    strength.setOnChange([this, &strengthShown] {
        // The bound comes before the caption, so strength 5 less 8 shows 0 and never -3.
        keepAtLeastZero(strength);
        strengthShown.setCaption(strength.text());
    });
    intelligence.setOnChange([this, &intelligenceShown] {
        keepAtLeastZero(intelligence);
        intelligenceShown.setCaption(intelligence.text());
    });
    vitality.setOnChange([this, &morto, fallenMark, &vitalityShown] {
        vitalityShown.setCaption(vitality.text());
        // Only sets the mark: vitality healed back above 0 later does not clear it.
        if (vitality.number() < 1) morto.store(fallenMark);
    });
}

// Works on whichever fighter is passed as attacker; the code's side is not checked, so the caller
// must choose the pair, for instance with sideOf().
void performStep(int code, Fighter& attacker, Fighter& defender, Blow& blow, std::int32_t r) {
    const StepCode& step = stepCode(code);
    switch (step.action) {
        case Action::Pause:
        case Action::EndTurn:
            return;
        case Action::MoveFighter:
            attacker.picture.moveTo(step.left, kFighterTop);
            return;
        case Action::PhysicalDamage:
            // Only works out and shows the damage. The defender's vitality changes at the Hit
            // step, which reads the same Blow.
            blow.damage = championDoubled(
                divide(multiply(attacker.values.strength.number(), r), kPhysicalDivisor), attacker.champion);
            showNumber(defender.damage, blow.damage);
            return;
        case Action::PsychicDamage:
            blow.damage =
                championDoubled(divide(multiply(attacker.values.intelligence.number(), r), kPsychicDivisor),
                                attacker.champion);
            showNumber(defender.damage, blow.damage);
            return;
        case Action::Hit:
            takeFrom(defender.values.vitality, blow.damage);
            return;
        case Action::Blink:
            attacker.picture.setPicture(attacker.blinking);
            return;
        case Action::Unblink:
            attacker.picture.setPicture(attacker.normal);
            return;
        case Action::ShowShot:
            blow.shot.show();
            return;
        case Action::MoveShot: {
            // A coordinate of -1 is filled from where the picture is now. Code 17 takes a picture
            // at (112, 64) to (112, 80). A picture without a geometry counts as being at
            // Geometry's default place.
            const Geometry at = blow.shot.geometry().value_or(Geometry{});
            blow.shot.moveTo(step.left < 0 ? at.left : step.left, step.top < 0 ? at.top : step.top);
            return;
        }
        case Action::SpecialEffect: {
            using V = SpecialAttack::Value;
            // One chance value scales both numbers: damage 30 and healing 10 at chance 8 give 24
            // and 8. Being a champion doubles neither.
            blow.damage = divide(multiply(attacker.special.value(V::Damage), r), kSpecialDivisor);
            blow.heal = divide(multiply(attacker.special.value(V::Heal), r), kSpecialDivisor);
            showNumber(defender.damage, blow.damage);
            showNumber(attacker.heal, blow.heal);
            return;
        }
        case Action::SpecialHit: {
            using V = SpecialAttack::Value;
            const SpecialAttack& special = attacker.special;
            // The vitality changes use the scaled numbers from the SpecialEffect step, while
            // strength and intelligence change by the record's plain values, without chance.
            takeFrom(defender.values.vitality, blow.damage);
            attacker.values.vitality.addNumber(blow.heal);
            attacker.values.strength.addNumber(special.value(V::OwnStrength));
            takeFrom(defender.values.strength, special.value(V::EnemyStrength));
            attacker.values.intelligence.addNumber(special.value(V::OwnIntelligence));
            takeFrom(defender.values.intelligence, special.value(V::EnemyIntelligence));
            return;
        }
    }
}

}  // namespace mrv::colosseum
