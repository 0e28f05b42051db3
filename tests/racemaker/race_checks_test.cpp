/*
 * Checks problemsOf, which takes a race's lines, a probe that tells what is known of a picture by
 * its name, and the races already known, and gives back problems as pairs of line and text. One
 * test damages a fresh copy of a sound sample race in one way at a time and compares the whole
 * list, so a problem too many fails as surely as one too few. Another feeds it random bytes and
 * looks just at the shape of the result. The last two cover the helpers that turn ticks into words
 * and typed years and months into ticks.
 */
#include "racemaker/race_checks.h"

#include "game/activities/colosseum_fight.h"
#include "game/life/ascension_window.h"
#include "game/main/main_window.h"
#include "racemaker/race_workshop_window.h"
#include "records/creature_record.h"
#include "records/race_record.h"
#include "tests/racemaker/sample_race.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace mrv::workshop {

// GoogleTest finds this through the namespace of Problem, so it has to stay outside the unnamed
// namespace below; there, failed comparisons would not use it.
void PrintTo(const Problem& problem, std::ostream* out) {
    *out << "{" << problem.line << ", \"" << problem.text << "\"}";
}

namespace {

// The checks hold pictures to the sizes the game's windows show them at.
static_assert(kCreaturePictureSide == MainWindow::kPictureSize);
static_assert(kCreaturePictureSide == AscensionWindow::kPictureSide);
static_assert(kAttackPictureSide == colosseum::kShotSide);

using Found = PictureFacts::Found;
using testing::sampleRace;

// Every picture is there at the size its line needs, but those told otherwise.
PictureProbe folderWith(std::map<std::string, PictureFacts> told) {
    // The probe owns its map, because it is called after this function has returned. A name
    // beginning with slat is an attack picture in the sample race and gets the smaller size; other
    // names get the creature's size.
    return [told = std::move(told)](const std::string& name) {
        if (const auto known = told.find(name); known != told.end()) return known->second;
        const int side = name.starts_with("slat") ? kAttackPictureSide : kCreaturePictureSide;
        return PictureFacts{Found::Readable, side, side};
    };
}

// The sample race shares neither this name nor this code, so a clash appears just in the case that
// sets them.
const std::vector<KnownRace> kShipped = {{"draconte.rc3", "Draconte", "DC"}};

std::vector<Problem> missingFrom(int first, const std::string& text) {
    std::vector<Problem> missing;
    for (int line = first; line < race::kLineCount; ++line) missing.push_back({line, text});
    return missing;
}

// One way to spoil the sample race, with the complete list of problems it must give, in line
// order. The pictures hold what the probe answers for names that are not as they should be; a row
// may leave them out.
struct Damage {
    const char* name;
    std::function<void(LineRecord&)> apply;
    std::vector<Problem> expected;
    std::map<std::string, PictureFacts> pictures = {};
};

// Each line set to `text`.
std::function<void(LineRecord&)> setting(std::vector<std::pair<int, std::string>> lines) {
    // The lines move into the closure, so each row of the table keeps its own and can be applied
    // long after it was built.
    return [lines = std::move(lines)](LineRecord& race) {
        for (const auto& [line, text] : lines) race.setLine(line, text);
    };
}

TEST(RaceChecks, NameEachProblemOfABrokenRaceAtItsLine) {
    // Ages are in ticks, 68 to a month and 816 to a year. So 100 is 1 month and 32 ticks, and 6000
    // is 7 years (5712), 4 months (272) and 16 ticks. A childhood age of 500 passes the plain
    // order check against a birth at 272, but its half, 250 or 3 months and 46 ticks, does not,
    // and that is what gets reported. When two ages are out of order, the problem is put on the
    // one that should come later.
    const std::vector<Damage> damages = {
        {"none", setting({}), {}},
        {"an immortal race", setting({{race::kLifeSpan, "Imortal"}}), {}},
        {"a picture named in capitals", setting({{race::kStagePictures + 5, "SL6.BMP"}}), {}},
        {"ages out of order",
         setting({{race::kYouthAge, "4080"}, {race::kAdulthoodAge, "2448"}}),
         {{race::kAdulthoodAge, "precisa vir depois da juventude (5 anos), mas vem com 3 anos"}}},
        {"birth before the second change",
         setting({{race::kBirthAge, "100"}}),
         {{race::kBirthAge,
           "precisa vir depois da segunda mudança (2 meses), mas vem com 1 mês e 32 tiques"}}},
        {"a first change at the start of life",
         setting({{race::kFirstChangeAge, "0"}}),
         {{race::kFirstChangeAge, "precisa ser maior que 0: o morvelo começa a vida com 0"}}},
        {"a life shorter than the way to superiority",
         setting({{race::kLifeSpan, "6000"}}),
         {{race::kLifeSpan,
           "precisa vir depois da superioridade (8 anos), mas vem com 7 anos, 4 meses e 16 tiques"}}},
        {"a childhood that a fast-growing creature reaches before birth",
         setting({{race::kChildhoodAge, "500"}}),
         {{race::kChildhoodAge,
           "um morvelo que cresce depressa vira criança com a metade desta idade, 3 meses e "
           "46 tiques, e isso precisa vir depois do nascimento (4 meses)"}}},
        {"values that are not numbers",
         setting({{race::kFirstChangeAge, "068"},
                  {race::kChildhoodAge, "1 ano"},
                  {race::kLifeSpan, "sempre"},
                  {race::kStartingStrength, "dez"},
                  {74, ""}}),
         {{race::kFirstChangeAge, "'068' precisa ser escrito 68, como o jogo escreve os números"},
          {race::kChildhoodAge, "'1 ano' não é um número"},
          {race::kLifeSpan, "'sempre' não é um número nem Imortal"},
          {race::kStartingStrength, "'dez' não é um número"},
          {74, "está vazia, mas precisa de um número"}}},
        {"values out of their range",
         setting({{race::kStartingStrength, "25"},
                  {race::kStartingIntelligence, "-1"},
                  {race::kLowestHumourBase, "45"},
                  {race::kStagePowerGain, "-1"},
                  {65, "501"}}),
         {{race::kStartingStrength, "precisa ficar entre 0 e 20, mas é 25"},
          {race::kStartingIntelligence, "precisa ficar entre 0 e 20, mas é -1"},
          {race::kLowestHumourBase, "a base do Humor Mínimo (45) passa da base do Humor Máximo (40)"},
          {race::kStagePowerGain, "não pode ser negativo, mas é -1"},
          {65, "precisa ficar entre 0 e 500, mas é 501"}}},
        {"values outside their lists",
         setting({{race::kSex, "Macho"},
                  {61, "5"},
                  {83, ""},
                  {race::kCriterion, "Sorte"},
                  {race::kAdvisedAttackValue, "HP"}}),
         {{race::kSex, "'Macho' não é um dos valores que o jogo conhece: Masculino ou Feminino"},
          {61,
           "'5' não é um dos valores que o jogo conhece: 1 (Para frente), 2 (Para trás), 3 (Descendente) ou "
           "4 (Ascendente)"},
          {83, "está vazia, mas precisa ser For (Força) ou Int (Inteligência)"},
          {race::kCriterion,
           "'Sorte' não é um dos valores que o jogo conhece: Idade, Hmax (Humor Máximo), Hmin "
           "(Humor Mínimo), For (Força), Int (Inteligência) ou Pod (Poder)"},
          {race::kAdvisedAttackValue,
           "'HP' não é um dos valores que o jogo conhece: Dano, +HP (Cura), +Int, +For, -Int ou -For"}}},
        {"pictures the game cannot show",
         setting({{11, ""}, {12, "sl2.png"}, {13, "../sl3.bmp"}}),
         {{11, "falta o nome da figura"},
          {12, "'sl2.png' não é um bitmap (.bmp)"},
          {13, "'../sl3.bmp' fica fora da pasta img1"},
          {14, "'sl4.bmp' não está na pasta img1"},
          {15, "'sl5.bmp' não é um bitmap que o jogo consiga ler"},
          {race::kChoicePicture, "'slesc.bmp' tem 201 por 201 pixels, mas o jogo a mostra em 200 por 200"},
          {62, "'slat0.bmp' tem 200 por 200 pixels, mas o jogo a mostra em 89 por 89"}},
         {{"../sl3.bmp", {Found::OutsideFolder}},
          {"sl4.bmp", {Found::Missing}},
          {"sl5.bmp", {Found::Unreadable}},
          {"slesc.bmp", {Found::Readable, 201, 201}},
          {"slat0.bmp", {Found::Readable, 200, 200}}}},
        {"texts the file cannot hold",
         setting({{33, "Olá, ā"}, {34, "Ol\xC3"}, {35, "Custa 5 €"}}),
         {{33, "tem um caractere que o arquivo de uma raça não consegue guardar"},
          {34, "tem um caractere que o arquivo de uma raça não consegue guardar"}}},
        {"names missing or taken",
         setting({{race::kName, ""}, {race::kCode, "S#L"}, {60, ""}, {70, "Nil"}}),
         {{race::kName, "a raça precisa de um nome"},
          {60, "falta o nome do ataque"},
          {70, "'Nil' quer dizer nenhum ataque: quem aprendesse este ficaria sem ataque especial"},
          {race::kCode, "não pode ter #: o jogo separa com # os códigos das raças amigas de um morvelo"}}},
        {"a name and a code another race has",
         setting({{race::kName, "Draconte"}, {race::kCode, "DC"}}),
         {{race::kName, "já é o nome da raça de draconte.rc3"},
          {race::kCode, "já é o código da raça Draconte (draconte.rc3)"}}},
        {"no code", setting({{race::kCode, ""}}), {{race::kCode, "a raça precisa de um código"}}},
        {"a file cut short",
         [](LineRecord& race) {
             while (race.count() > 60) race.removeLine(race.count() - 1);
         },
         missingFrom(60, "falta: o arquivo acaba na linha 60")},
        {"an empty file", [](LineRecord& race) { race.clear(); },
         missingFrom(0, "falta: o arquivo está vazio")},
        {"a hundred thousand lines",
         [](LineRecord& race) {
             while (race.count() < 100000) race.append("0");
         },
         {{race::kLineCount,
           "o arquivo tem 100000 linhas, mas uma raça tem 98: o jogo não lê as outras, e a "
           "oficina as deixa de fora ao salvar"}}},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // A new copy for each row, so that no damage carries over into the next.
        LineRecord race = sampleRace();
        damage.apply(race);
        EXPECT_EQ(problemsOf(race, folderWith(damage.pictures), kShipped), damage.expected);
    }
}

// Whatever a stranger's file holds, the checks end with problems in the order of the lines they name.
TEST(RaceChecks, RandomBytesGiveProblemsInLineOrderAndNothingElse) {
    // The seed is fixed, so a failing round comes back on the next run with the same standard
    // library.
    std::mt19937 chance(20240611);
    const PictureProbe anything = [](const std::string& name) {
        // The length of the name picks one of four findings and the width, so the picture checks
        // take different paths while one name keeps getting the same answer.
        return PictureFacts{static_cast<Found>(name.size() % 4), static_cast<int>(name.size()), 200};
    };
    for (int round = 0; round < 300; ++round) {
        // Both ends of the range can be drawn, so an empty file may be among the rounds.
        std::string bytes(std::uniform_int_distribution(0, 3000)(chance), '\0');
        for (char& byte : bytes) {
            // Line ends and digits often enough for lines to be numbers and the file to have lines at all.
            const int pick = std::uniform_int_distribution(0, 9)(chance);
            // A pick of 0 or 1 gives a line end and 2 to 4 a digit, so one byte in five and three
            // in ten; the other half may be any byte, zero included.
            byte = pick < 2   ? '\n'
                   : pick < 5 ? static_cast<char>('0' + std::uniform_int_distribution(0, 9)(chance))
                              : static_cast<char>(std::uniform_int_distribution(0, 255)(chance));
        }
        const std::vector<Problem> problems =
            problemsOf(LineRecord::fromFileBytes(bytes), anything, kShipped);
        for (std::size_t i = 0; i < problems.size(); ++i) {
            ASSERT_GE(problems[i].line, 0);
            // kLineCount itself is allowed, though it is one past the last line: the problem of a
            // file that is too long is put there.
            ASSERT_LE(problems[i].line, race::kLineCount);
            ASSERT_FALSE(problems[i].text.empty());
            if (i > 0) {
                // Equal neighbours pass, as the order does not forbid two problems on one line.
                ASSERT_LE(problems[i - 1].line, problems[i].line);
            }
        }
    }
}

TEST(RaceAges, ReadInTheYearsMonthsAndTicksAPlayerCounts) {
    // 1225 is one year (816), six months (408) and one tick. Parts that are zero are left out,
    // except that an age of 0 still reads as 0 ticks, and a negative age is given in plain ticks.
    const std::vector<std::pair<std::int32_t, std::string>> ages = {
        {68, "1 mês"},
        {136, "2 meses"},
        {816, "1 ano"},
        {1224, "1 ano e 6 meses"},
        {1225, "1 ano, 6 meses e 1 tique"},
        {70, "1 mês e 2 tiques"},
        {0, "0 tiques"},
        {-5, "-5 tiques"},
    };
    for (const auto& [ticks, words] : ages) EXPECT_EQ(ageInWords(ticks), words) << ticks;
}

TEST(RaceAges, TypedInYearsAndMonthsAreKeptInTicks) {
    // The result is years times 816 plus months times 68, so 1 and 6 give 816 + 408 = 1224. One
    // empty box counts as 0 and two give an empty line. Months may pass 12: 14 give 952. A box
    // that holds no number is handed back as typed, for the checks to name. The product for
    // 9999999 years does not fit in 32 bits and must still come out exact.
    const struct {
        const char* years;
        const char* months;
        const char* line;
    } typed[] = {
        {"1", "6", "1224"},
        {"", "4", "272"},
        {"12", "", "9792"},
        {"0", "14", "952"},
        {"", "", ""},
        {"um", "6", "um"},
        {"1", "x", "x"},
        {"-1", "0", "-816"},
        // Past what the game reads: shown as the number it is, so that the checks refuse it.
        {"9999999", "0", "8159999184"},
    };
    for (const auto& age : typed)
        EXPECT_EQ(ageText(age.years, age.months), age.line) << age.years << "/" << age.months;
}

}  // namespace
}  // namespace mrv::workshop
