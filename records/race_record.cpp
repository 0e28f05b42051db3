/*
 * Works on the numbered lines of a race record: two tables pair race lines with the creature lines
 * they fill, scaleAgesInto goes through the scaled one, and description words the race as a
 * Portuguese paragraph. Both functions only read the race. The creature is written line by line,
 * so an age that is not a number leaves the ages before it already set.
 */
#include "records/race_record.h"

#include "records/markers.h"
#include "records/numbers.h"

#include <string_view>

namespace mrv::race {

namespace c = mrv::creature;

namespace {

// The words that follow the race's sex.
struct Wording {
    // The pieces carry their own spaces, and sex opens with the plural s that joins straight onto
    // the race's name. They are split wherever a value from the record goes in.
    const char* article;
    const char* sex;
    const char* children;
    const char* adults;
    const char* leader;
};

constexpr Wording kMasculine = {"Os ", "s são uma raça do sexo Masculino que vivem ",
                                " mêses, tornam-se meninos com ", " anos, tornam-se adultos com ",
                                ", e o líder atual é "};
constexpr Wording kFeminine = {"As ", "s são uma raça do sexo Feminino que vivem ",
                               " mêses, tornam-se meninas com ", " anos, tornam-se adultas com ",
                               ", e a líder atual é "};

// Each leadership criterion as the description words it.
constexpr std::pair<std::string_view, const char*> kCriterionPhrases[] = {
    {"Idade", "a idade"}, {"Hmax", "o Humor Máximo"}, {"Hmin", "o Humor Mínimo"},
    {"For", "a Força"},   {"Int", "a Inteligência"},  {"Pod", "o Poder"},
};

const char* criterionPhrase(const LineRecord& race) {
    for (const auto& [code, phrase] : kCriterionPhrases) {
        if (code == race.line(kCriterion)) return phrase;
    }
    // An unknown code leaves the phrase empty instead of failing, and the sentence goes on without
    // it.
    return "";
}

}  // namespace

const std::array<LineCopy, 47> kCopiedIntoCreature = [] {
    std::array<LineCopy, 47> copies{};
    std::size_t next = 0;
    auto copy = [&](int raceLine, int creatureLine, int count) {
        for (int i = 0; i < count; ++i) copies[next++] = {raceLine + i, creatureLine + i};
    };
    // A count takes in neighbouring lines too: three from kFirstChangeAge also cover
    // kSecondChangeAge and kBirthAge. The counts must add up to exactly 47: fewer would leave
    // pairs of zeros at the end, and more would write past the array.
    copy(kName, c::kRace, 1);
    copy(kFirstChangeAge, c::kFirstChangeAge, 3);
    copy(kStagePictures, c::kPictureBeforeFirstChange, kStagePictureCount);
    copy(kGreetings, c::kGreetings, 3);
    copy(kFarewells, c::kFarewells, 3);
    copy(kLeaveTaking, c::kLeaveTaking, 1);
    copy(kHowItIs, c::kHowItIs, 3);
    copy(kOpinionsOfOwner, c::kOpinionsOfOwner, 3);
    copy(kAgeAnswer, c::kAgeAnswer, 2);
    copy(kStagePowerGain, c::kStagePowerGain, 1);
    copy(kHappyPhrase, c::kHappyPhrase, 2);
    copy(kRacePhrases, c::kRacePhrases, 3);
    copy(kSex, c::kSex, 1);
    return copies;
}();

const std::array<LineCopy, 5> kScaledIntoCreature = {{
    {kChildhoodAge, c::kChildhoodAge},
    {kYouthAge, c::kYouthAge},
    {kAdulthoodAge, c::kAdulthoodAge},
    {kSuperiorAge, c::kSuperiorAge},
    {kLifeSpan, c::kLifeSpan},
}};

void scaleAgesInto(const LineRecord& race, LineRecord& creature, std::int32_t ageFactor,
                   std::int32_t stageDivisor) {
    for (const LineCopy& scaled : kScaledIntoCreature) {
        const std::string& value = race.line(scaled.raceLine);
        // The immortal marker is a word, so it must be passed on before race.number tries to read
        // the line as a number.
        if (scaled.raceLine == kLifeSpan && value == marker::kImmortal) {
            creature.setLine(scaled.creatureLine, value);
            continue;
        }
        const std::int32_t divisor = scaled.raceLine == kLifeSpan ? 100 : stageDivisor;
        // Multiplying first keeps the fraction: age 50, factor 150 and divisor 100 give 7500 / 100
        // = 75, where dividing first would give 0. The product wraps to 32 bits before the
        // division.
        creature.setNumber(scaled.creatureLine,
                           divide(multiply(race.number(scaled.raceLine), ageFactor), divisor));
    }
}

std::string description(const LineRecord& race) {
    const Wording* words = race.line(kSex) == marker::kMale     ? &kMasculine
                           : race.line(kSex) == marker::kFemale ? &kFeminine
                                                                : nullptr;
    // Returns before any age is read, so a race of neither sex raises nothing even when its ages
    // are not numbers.
    if (!words) return {};
    const auto years = [&race](int line) { return numberText(divide(race.number(line), c::kTicksPerYear)); };
    const std::string lifeSpan = race.line(kLifeSpan) == marker::kImmortal
                                     ? std::string("indefinidamente. ")
                                     : "em média " + years(kLifeSpan) + " anos. ";
    const auto attackName = [&race](int number) {
        return race.line(kAttacks + number * attack::kLineCount + attack::kName);
    };
    return words->article + race.line(kName) + words->sex + lifeSpan + "Nascem com " +
           numberText(divide(race.number(kBirthAge), c::kTicksPerMonth)) + words->children +
           years(kChildhoodAge) + " anos, tornam-se jovens com " + years(kYouthAge) + words->adults +
           years(kAdulthoodAge) + " anos, e tornam-se superiores com " + years(kSuperiorAge) +
           " anos, em média. Cada vez que avançam um estágio de crescimento ganham " +
           race.line(kStagePowerGain) + " pontos em Poder. Seus ataques são " + attackName(0) + ", " +
           attackName(1) + " e " + attackName(2) + ". O critério de liderança é " + criterionPhrase(race) +
           words->leader + race.line(kLeaderName) + ", com um valor de " + race.line(kLeaderValue) + ".";
}

}  // namespace mrv::race
