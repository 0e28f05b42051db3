/*
 * Goes through a race's lines and gathers what is wrong with them as line numbers with Portuguese
 * sentences. problemsOf builds a Checker and calls run, which checks each present line by its
 * kind, then compares lines with each other (ages, humour bases) and with other races (name,
 * code), and then reports missing and surplus lines. The checks append to one shared list and a
 * problem does not end the run, so one pass can report many. A final sort by line mends the mixed
 * order.
 */
#include "racemaker/race_checks.h"

#include "racemaker/race_lines.h"
#include "records/codec.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/race_record.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace mrv::workshop {
namespace {

namespace c = creature;

// Each age as the text says what an age must come after.
constexpr std::array<const char*, race::kLifeSpan - race::kFirstChangeAge> kAfterAge = {
    "da primeira mudança", "da segunda mudança", "do nascimento",   "da infância",
    "da juventude",        "da idade adulta",    "da superioridade"};

// The creation window scales a creature's ages after birth by a factor of 50 to 200 percent.
constexpr std::int32_t kLeastAgeFactor = 50;

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Three choices A, B and C read "A, B ou C", two read "A ou B". A label that equals its code is
// left out.
std::string listed(std::span<const Choice> choices) {
    std::string list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) list += i + 1 == choices.size() ? " ou " : ", ";
        list += choices[i].code;
        if (choices[i].label != choices[i].code) list += " (" + std::string(choices[i].label) + ")";
    }
    return list;
}

// Lowers the name's ASCII capitals before comparing, so FIG.BMP passes like fig.bmp. The length
// test must come first: stepping back four characters from the end of a shorter name would leave
// the string.
bool namesABitmap(std::string_view name) {
    constexpr std::string_view kExtension = ".bmp";
    if (name.size() < kExtension.size()) return false;
    return std::equal(
        kExtension.begin(), kExtension.end(), name.end() - kExtension.size(),
        [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b); });
}

// Serves a single check: it refers to the race, the probe and the other races without copying
// them, so they must outlive it, and run moves the problems out, leaving nothing for a second
// call.
class Checker {
  public:
    Checker(const LineRecord& race, const PictureProbe& pictures, std::span<const KnownRace> others)
        : race(race), pictures(pictures), others(others), present(std::min(race.count(), race::kLineCount)) {}

    std::vector<Problem> run() {
        for (int line = 0; line < present; ++line) checkLine(line);
        checkAges();
        checkHumourBases();
        checkClashes();
        for (int line = present; line < race::kLineCount; ++line)
            add(line, race.count() == 0 ? "falta: o arquivo está vazio"
                                        : "falta: o arquivo acaba na linha " + std::to_string(race.count()));
        if (race.count() > race::kLineCount)
            add(race::kLineCount, "o arquivo tem " + std::to_string(race.count()) +
                                      " linhas, mas uma raça tem " + std::to_string(race::kLineCount) +
                                      ": o jogo não lê as outras, e a oficina as deixa de fora ao salvar");
        // Stable, so problems of one line keep the order in which they were found: a name's
        // unstorable character comes before its clash with another race.
        std::stable_sort(problems.begin(), problems.end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
        return std::move(problems);
    }

  private:
    void add(int line, std::string text) { problems.push_back({line, std::move(text)}); }

    void checkLine(int line) {
        switch (kindOf(line)) {
            case LineKind::Header:
            case LineKind::Phrase:
            case LineKind::LeaderText:
                checkText(line);
                break;
            case LineKind::Name:
                checkText(line);
                if (race.line(line).empty()) add(line, "a raça precisa de um nome");
                break;
            case LineKind::Code:
                checkCode(line);
                break;
            case LineKind::Sex:
            case LineKind::Criterion:
            case LineKind::Advice:
            case LineKind::AttackKind:
            case LineKind::AttackAttribute:
                checkChoice(line);
                break;
            case LineKind::CreaturePicture:
            case LineKind::LeaderPicture:
            case LineKind::AttackPicture:
                checkPicture(line);
                break;
            case LineKind::StartingValue:
                checkRange(line, 0, kMostStartingValue);
                break;
            case LineKind::HumourBase:
                checkRange(line, 0, kMostHumour);
                break;
            case LineKind::AttackFactor:
                checkRange(line, 0, kMostAttackFactor);
                break;
            case LineKind::StagePowerGain:
                checkRange(line, 0, std::numeric_limits<std::int32_t>::max());
                break;
            case LineKind::LeaderValue:
                numberOf(line);
                break;
            case LineKind::AttackName:
                checkAttackName(line);
                break;
            // An age is judged against the ages before it, so checkAges reports on these, the life
            // span included. Beyond cannot come up, for run passes lines from 0 and below
            // kLineCount.
            case LineKind::Age:
            case LineKind::LifeSpan:
            case LineKind::Beyond:
                break;
        }
    }

    // The line's number, or none once the reason is reported.
    std::optional<std::int32_t> numberOf(int line, const char* alternative = "") {
        const std::string& text = race.line(line);
        if (text.empty()) {
            add(line, std::string("está vazia, mas precisa de um número") + alternative);
            return std::nullopt;
        }
        const std::optional<std::int32_t> value = numberIn(text);
        if (!value) {
            add(line, quoted(text) + " não é um número" + alternative);
            return std::nullopt;
        }
        // The game compares ages as text: "068" is never reached by an age that counts 67, 68.
        if (numberText(*value) != text) {
            add(line, quoted(text) + " precisa ser escrito " + numberText(*value) +
                          ", como o jogo escreve os números");
        }
        // A number written in an unusual way is reported and still returned, so the range and age
        // checks go on with it: "068" gives one problem here and the value 68.
        return value;
    }

    // Both bounds are allowed: with 0 and 20, 20 passes and 21 is reported. The largest int32 as
    // most means no upper limit, and the message then speaks of negative numbers, which fits a
    // least of 0.
    void checkRange(int line, std::int32_t least, std::int32_t most) {
        const std::optional<std::int32_t> value = numberOf(line);
        if (!value || (*value >= least && *value <= most)) return;
        if (most == std::numeric_limits<std::int32_t>::max()) {
            add(line, "não pode ser negativo, mas é " + numberText(*value));
        } else {
            add(line, "precisa ficar entre " + numberText(least) + " e " + numberText(most) + ", mas é " +
                          numberText(*value));
        }
    }

    void checkText(int line) {
        const std::string& text = race.line(line);
        if (!fitsWindows1252(text))
            add(line, "tem um caractere que o arquivo de uma raça não consegue guardar");
    }

    // The text must equal a code exactly, case included; a label does not count. Call it for kinds
    // that choicesOf has a list for, since with an empty list any text would be reported.
    void checkChoice(int line) {
        const std::span<const Choice> choices = choicesOf(line);
        const std::string& text = race.line(line);
        if (std::any_of(choices.begin(), choices.end(),
                        [&text](const Choice& choice) { return choice.code == text; }))
            return;
        if (text.empty()) {
            add(line, "está vazia, mas precisa ser " + listed(choices));
        } else {
            add(line, quoted(text) + " não é um dos valores que o jogo conhece: " + listed(choices));
        }
    }

    void checkCode(int line) {
        checkText(line);
        const std::string& code = race.line(line);
        if (code.empty()) add(line, "a raça precisa de um código");
        if (code.find(marker::kCodeMark) != std::string::npos)
            add(line, "não pode ter #: o jogo separa com # os códigos das raças amigas de um morvelo");
    }

    void checkAttackName(int line) {
        checkText(line);
        const std::string& name = race.line(line);
        if (name.empty()) add(line, "falta o nome do ataque");
        if (name == marker::kNil)
            add(line, "'Nil' quer dizer nenhum ataque: quem aprendesse este ficaria sem ataque especial");
    }

    // Each step needs the one before: the probe is asked only about a name that is not empty and
    // ends in .bmp, and the size is compared only for a readable picture. An unstorable character
    // is reported but stops nothing.
    void checkPicture(int line) {
        const int side = pictureSide(line);
        checkText(line);
        const std::string& name = race.line(line);
        if (name.empty()) {
            add(line, "falta o nome da figura");
            return;
        }
        if (!namesABitmap(name)) {
            add(line, quoted(name) + " não é um bitmap (.bmp)");
            return;
        }
        const PictureFacts facts = pictures(name);
        switch (facts.found) {
            case PictureFacts::Found::OutsideFolder:
                add(line, quoted(name) + " fica fora da pasta img1");
                break;
            case PictureFacts::Found::Missing:
                add(line, quoted(name) + " não está na pasta img1");
                break;
            case PictureFacts::Found::Unreadable:
                add(line, quoted(name) + " não é um bitmap que o jogo consiga ler");
                break;
            case PictureFacts::Found::Readable:
                if (facts.width != side || facts.height != side)
                    add(line, quoted(name) + " tem " + numberText(facts.width) + " por " +
                                  numberText(facts.height) + " pixels, mas o jogo a mostra em " +
                                  numberText(side) + " por " + numberText(side));
                break;
        }
    }

    // Each stage comes after the one before it, and the first after the start of life, at age 0: the life
    // clock takes a stage only when the age counts up to it.
    void checkAges() {
        const std::size_t before = problems.size();
        std::optional<std::pair<int, std::int32_t>> previous;
        for (int line = race::kFirstChangeAge; line <= race::kLifeSpan && line < present; ++line) {
            const bool lifeSpan = line == race::kLifeSpan;
            if (lifeSpan && race.line(line) == marker::kImmortal) continue;
            const std::optional<std::int32_t> age = numberOf(line, lifeSpan ? " nem Imortal" : "");
            if (!age) continue;
            if (*age <= 0) {
                add(line, "precisa ser maior que 0: o morvelo começa a vida com 0");
            } else if (previous && *age <= previous->second) {
                // previous is never the life span, which is the last line of the loop, so the
                // index stays within the seven entries of kAfterAge.
                add(line, std::string("precisa vir depois ") +
                              kAfterAge[static_cast<std::size_t>(previous->first - race::kFirstChangeAge)] +
                              " (" + ageInWords(previous->second) + "), mas vem com " + ageInWords(*age));
            }
            // An age out of order still becomes the one to compare with; one of zero or less does
            // not. So 10, 5, 7 gives one problem, for 5, while 10, 0, 5 gives two, for 0 and for
            // 5, which is held against 10.
            if (*age > 0) previous = {line, *age};
        }
        // The halved childhood means something only when birth and childhood are numbers in the
        // right order, so this waits until the loop above has added no problem.
        if (problems.size() == before) checkFastGrowth();
    }

    // Birth comes at the race's age and childhood at the creature's own, which the creation window scales
    // down to half for a creature that grows fast: even then a creature is born before it is a child.
    void checkFastGrowth() {
        if (present <= race::kChildhoodAge) return;
        const std::int32_t birth = race.number(race::kBirthAge);
        // With birth at 60, childhood at 121 gives 121 * 50 / 100 = 60 after truncation and is
        // reported, as equal ages are not enough; 122 gives 61 and passes. The product needs 64
        // bits, for a childhood above 42949672 times 50 no longer fits in 32.
        const auto earliestChildhood =
            static_cast<std::int32_t>(std::int64_t{race.number(race::kChildhoodAge)} * kLeastAgeFactor / 100);
        if (earliestChildhood > birth) return;
        add(race::kChildhoodAge, "um morvelo que cresce depressa vira criança com a metade desta idade, " +
                                     ageInWords(earliestChildhood) +
                                     ", e isso precisa vir depois do nascimento (" + ageInWords(birth) + ")");
    }

    void checkHumourBases() {
        if (present <= race::kLowestHumourBase) return;
        const auto highest = numberIn(race.line(race::kHighestHumourBase));
        const auto lowest = numberIn(race.line(race::kLowestHumourBase));
        // A base that is no number was already reported by checkLine, so it is passed over here.
        // Equal bases are accepted: with a highest of 30, a lowest of 30 passes and 31 is
        // reported.
        if (!highest || !lowest || *lowest <= *highest) return;
        add(race::kLowestHumourBase, "a base do Humor Mínimo (" + numberText(*lowest) +
                                         ") passa da base do Humor Máximo (" + numberText(*highest) + ")");
    }

    void checkClashes() {
        const std::string& name = race.line(race::kName);
        const std::string& code = race.line(race::kCode);
        // Names and codes are compared exactly, case included, and one other race can add a
        // problem for each. The checked race must not be among others, or it would clash with
        // itself.
        for (const KnownRace& other : others) {
            if (present > race::kName && !name.empty() && name == other.name)
                add(race::kName, "já é o nome da raça de " + other.file);
            if (present > race::kCode && !code.empty() && code == other.code)
                add(race::kCode, "já é o código da raça " + other.name + " (" + other.file + ")");
        }
    }

    const LineRecord& race;
    const PictureProbe& pictures;
    std::span<const KnownRace> others;
    // The lines the file has of those a race reads.
    int present;
    std::vector<Problem> problems;
};

}  // namespace

int pictureSide(int line) {
    switch (kindOf(line)) {
        case LineKind::CreaturePicture:
        case LineKind::LeaderPicture:
            return kCreaturePictureSide;
        case LineKind::AttackPicture:
            return kAttackPictureSide;
        default:
            return 0;
    }
}

std::vector<Problem> problemsOf(const LineRecord& race, const PictureProbe& pictures,
                                std::span<const KnownRace> others) {
    return Checker(race, pictures, others).run();
}

std::string ageInWords(std::int32_t ticks) {
    if (ticks <= 0) return numberText(ticks) + " tiques";
    const auto count = [](std::int32_t amount, const char* one, const char* many) {
        return numberText(amount) + (amount == 1 ? one : many);
    };
    std::vector<std::string> parts;
    if (const std::int32_t years = ticks / c::kTicksPerYear; years > 0)
        parts.push_back(count(years, " ano", " anos"));
    // The remainder is taken first, so these are the months left over from whole years. The rest
    // below comes straight from ticks, which agrees with this only while a year is a whole number
    // of months.
    if (const std::int32_t months = ticks % c::kTicksPerYear / c::kTicksPerMonth; months > 0)
        parts.push_back(count(months, " mês", " meses"));
    if (const std::int32_t rest = ticks % c::kTicksPerMonth; rest > 0)
        parts.push_back(count(rest, " tique", " tiques"));
    std::string words;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Parts of zero were left out above, so the joining depends on what remains: "1 ano, 2
        // meses e 3 tiques", or "1 ano e 6 meses".
        if (i > 0) words += i + 1 == parts.size() ? " e " : ", ";
        words += parts[i];
    }
    return words;
}

}  // namespace mrv::workshop
