#pragma once

#include "records/line_record.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the build laid beside the program, read back as the game reads it.
namespace mrv::gamedata {

inline const std::string kProgramFolder = MRV_PROGRAM_FOLDER;
inline const std::string kTextSources = MRV_TEXT_SOURCES;

// A file of the program folder, named as the game names it ("texto\info.dat").
std::string shippedPath(std::string_view relative);
LineRecord loadShipped(std::string_view relative);
bool shippedFolderExists(std::string_view folder);

struct RaceEntry {
    const char* file;
    const char* name;
    const char* code;
    const char* sex;
    bool immortal;
};

inline constexpr RaceEntry kRaces[] = {
    {"racas\\lupino.rc3", "Lupino", "LP", "Masculino", false},
    {"racas\\draconte.rc3", "Draconte", "DC", "Masculino", false},
    {"racas\\gnomo.rc3", "Gnomo", "GN", "Masculino", false},
    {"racas\\sereia.rc3", "Sereia", "SR", "Feminino", false},
    {"racas\\fenix.rc3", "Fênix", "FX", "Feminino", true},
    {"racas\\driade.rc3", "Dríade", "DD", "Feminino", false},
};

inline constexpr const char* kSpellBook = "texto\\magia.mg3";
inline constexpr const char* kMusicSettings = "texto\\musica.dat";

// The elements in the order of the familiar page's list.
inline const std::set<std::string> kElements = {"Aura", "Trevas", "Lua",   "Planta",
                                                "Fogo", "Água",   "Terra", "Ar"};

// Relative paths ("dominios\bosque.dom") of every shipped domain.
std::vector<std::string> domainFiles();

struct Spell {
    int firstLine = 0;
    std::string name;
    std::string kind;
    int cost = 0;
    int permanentCost = 0;
    std::string picture;
    std::string text;
    std::string restriction;
    std::vector<std::pair<std::string, std::string>> pairs;

    std::set<std::string> keys() const;
    std::string value(std::string_view key) const;
};

// Reads the book block by block as the magic window does; throws std::runtime_error naming the line
// where a block breaks the format.
std::vector<Spell> readSpellBook(const LineRecord& book);

struct Familiar {
    std::string name;
    std::string picture;
    std::string blinkingPicture;
    int strength = 0;
    int intelligence = 0;
    int power = 0;
    std::string element;
};

// The familiar granted at Yule and every familiar the spell book can call.
std::vector<Familiar> shippedFamiliars();

}  // namespace mrv::gamedata
