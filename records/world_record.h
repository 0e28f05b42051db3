#pragma once

#include "records/line_record.h"

#include <array>
#include <cstdint>
#include <string_view>

// The world file "texto\info.dat": 63 numbered lines that outlive every creature.
namespace mrv::world {

inline constexpr int kLineCount = 63;
inline constexpr const char* kFile = "texto\\info.dat";

inline constexpr int kCaption = 0;
inline constexpr int kYear = 1;
inline constexpr int kSeason = 2;
inline constexpr int kMoonPhase = 3;
inline constexpr int kWeek = 4;
inline constexpr int kRulingElement = 5;
inline constexpr int kHighestElementScore = 6;
inline constexpr int kFirstElementScore = 7;
inline constexpr int kCode = 15;
inline constexpr int kName = 16;
// Line 17 is both the first field of the soul slot and its marker: "Nil" while the slot is empty.
inline constexpr int kSoulSlot = 17;
inline constexpr int kGoddess = 29;
inline constexpr int kGod = 30;
inline constexpr int kRulerName = 31;
inline constexpr int kRulerCode = 32;
inline constexpr int kRulerPicture = 33;
inline constexpr int kRulerElectionDate = 34;
inline constexpr int kRulerSky = 35;
inline constexpr int kRulerRace = 36;
inline constexpr int kRulerRepresentativeness = 37;
inline constexpr int kGodOfStrength = 38;
inline constexpr int kGodOfIntelligence = 39;
inline constexpr int kGodOfPower = 40;
inline constexpr int kYuleFamiliar = 41;
inline constexpr int kChampion = 48;
inline constexpr int kFirstGodPupilsTop = 49;
inline constexpr int kFirstGodLeftPupilLeft = 50;
inline constexpr int kSecondGodPupilsTop = 51;
inline constexpr int kSecondGodLeftPupilLeft = 52;

// Score lines 7 to 14 hold the elements in this order.
inline constexpr std::array<std::string_view, 8> kScoreOrder = {"Aura",  "Trevas", "Planta", "Lua",
                                                                "Terra", "Ar",     "Água",   "Fogo"};

// The score line of an element, or -1 for a name that is not an element.
int elementScoreLine(std::string_view element);

struct LinePair {
    int worldLine;
    int creatureLine;
};

struct SoulField {
    int worldLine;
    int fromDeadLine;
    int toNewbornLine;
};

// The 22 lines a death copies into the world and a rebirth copies into the newborn.
extern const std::array<SoulField, 22> kSoulFields;

// The familiar granted at Yule: world lines 41 to 47 into the creature's familiar lines.
extern const std::array<LinePair, 7> kYuleFamiliarFields;

// Copies the dead creature's soul into the slot, overwriting a full slot.
void keepSoul(LineRecord& world, const LineRecord& deadCreature);
// Copies the kept soul into a newborn, leaving it kept; does nothing while the slot is empty.
void inheritSoul(const LineRecord& world, LineRecord& newborn);

bool soulSlotEmpty(const LineRecord& world);

// Strength + intelligence + maximum power + generator bonus + highest humour - lowest humour + age in
// years, read from a creature record; raises the number failure on a line that is not a number.
std::int32_t representativeness(const LineRecord& creature);

}  // namespace mrv::world
