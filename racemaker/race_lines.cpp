/*
 * Tells, for a race line counted from 0, what kind of value it holds, how to caption it and which
 * choices it allows. Blocks of lines are found by their first line and length, and the offset
 * within a block then picks words from the tables, whose order must therefore follow the order of
 * the lines. Single lines are matched by switches. kindOf is the base: choicesOf picks its list by
 * the kind, and captionOf asks it before treating a line as a phrase.
 */
#include "racemaker/race_lines.h"

#include "records/creature_record.h"
#include "records/race_record.h"

namespace mrv::workshop {
namespace {

// The end is left out: a first of 10 and a count of 3 take in 10, 11 and 12.
bool within(int line, int first, int count) {
    return line >= first && line < first + count;
}

// Each stage from newborn on shows four pictures, the superior the first two.
constexpr std::array<const char*, 5> kStages = {"do recém-nascido", "da criança", "do jovem", "do adulto",
                                                "do superior"};
// The length of this table is also the number of pictures per stage in stagePictureCaption, so an
// added mood would shift the captions of the stages after the first.
constexpr std::array<const char*, 4> kMoods = {"normal", "piscando", "feliz", "triste"};
constexpr std::array<const char*, 3> kConfidence = {"com pouca confiança", "com alguma confiança",
                                                    "com muita confiança"};
constexpr std::array<const char*, 10> kAttackFields = {"Nome", "Movimento", "Figura", "Atributo", "Cura",
                                                       "Dano", "+Int",      "-Int",   "+For",     "-For"};

// The three pictures before birth stand alone, then come groups of four. Index 9 gives shown = 6:
// 6 / 4 = 1 picks the child and 6 % 4 = 2 the happy mood, "Figura da criança, feliz". Index 20
// gives 17, so stage 4 and mood 1, the superior's second picture.
std::string stagePictureCaption(int index) {
    if (index == 0) return "Figura antes da primeira mudança";
    if (index == 1) return "Figura depois da primeira mudança";
    if (index == 2) return "Figura depois da segunda mudança";
    const auto shown = static_cast<std::size_t>(index - 3);
    return std::string("Figura ") + kStages[shown / kMoods.size()] + ", " + kMoods[shown % kMoods.size()];
}

// The remainder gives the field and the quotient the attack, counted from 1 for the reader. The
// line right after the first attack has an offset of attack::kLineCount, so remainder 0 and
// quotient 1 make "Nome do 2º ataque".
std::string attackCaption(int line) {
    const int offset = line - race::kAttacks;
    return attackFieldCaption(offset % attack::kLineCount) + " do " +
           std::to_string(offset / attack::kLineCount + 1) + "º ataque";
}

// Expects a line whose kind is Phrase: whatever matches nothing above ends in the default and is
// called a sad phrase, so captionOf tests the kind before it calls this.
std::string phraseCaption(int line) {
    const auto byConfidence = [line](int first, const char* what) {
        return std::string(what) + ", " + kConfidence[static_cast<std::size_t>(line - first)];
    };
    if (within(line, race::kGreetings, 3)) return byConfidence(race::kGreetings, "Cumprimento");
    if (within(line, race::kFarewells, 3)) return byConfidence(race::kFarewells, "Despedida");
    if (within(line, race::kHowItIs, 3)) return byConfidence(race::kHowItIs, "Como está");
    if (within(line, race::kRacePhrases, 3)) return byConfidence(race::kRacePhrases, "Sobre a raça");
    constexpr std::array<const char*, 3> kOwner = {"Sobre o dono, quando não gosta dele",
                                                   "Sobre o dono, sem preferência",
                                                   "Sobre o dono, quando gosta dele"};
    if (within(line, race::kOpinionsOfOwner, 3))
        return kOwner[static_cast<std::size_t>(line - race::kOpinionsOfOwner)];
    switch (line) {
        case race::kLeaveTaking:
            return "Despedida de um encontro";
        case race::kAgeAnswer:
            return "Resposta sobre a idade";
        case race::kBirthAnswer:
            return "Resposta sobre o nascimento";
        case race::kHappyPhrase:
            return "Frase feliz";
        default:
            return "Frase triste";
    }
}

}  // namespace

// The field is the offset within one attack, from 0 to 9; the table is indexed without a check, so
// the caller must keep to that range.
std::string attackFieldCaption(int field) {
    return kAttackFields[static_cast<std::size_t>(field)];
}

// The first match decides, from the whole range to blocks and then single lines. The bounds test
// has to lead, because the default at the end would take a line outside the race for a leader's
// text.
LineKind kindOf(int line) {
    if (line < 0 || line >= race::kLineCount) return LineKind::Beyond;
    // The count stops just short of kLifeSpan, which has its own kind because it may hold Imortal
    // instead of a number.
    if (within(line, race::kFirstChangeAge, race::kLifeSpan - race::kFirstChangeAge)) return LineKind::Age;
    if (within(line, race::kStagePictures, race::kStagePictureCount)) return LineKind::CreaturePicture;
    // Both runs are bounded by the line that follows them, so a line added inside either one
    // counts as a phrase without further change here.
    if (within(line, race::kGreetings, race::kStartingStrength - race::kGreetings) ||
        within(line, race::kHappyPhrase, race::kDomePicture - race::kHappyPhrase))
        return LineKind::Phrase;
    if (within(line, race::kStartingStrength, 3)) return LineKind::StartingValue;
    if (within(line, race::kAttacks, race::kAttackCount * attack::kLineCount)) {
        switch ((line - race::kAttacks) % attack::kLineCount) {
            case attack::kName:
                return LineKind::AttackName;
            case attack::kKind:
                return LineKind::AttackKind;
            case attack::kPicture:
                return LineKind::AttackPicture;
            case attack::kAttribute:
                return LineKind::AttackAttribute;
            // The fields not named above are the numeric ones, and checkLine holds them all to the
            // same range.
            default:
                return LineKind::AttackFactor;
        }
    }
    switch (line) {
        case race::kHeader:
            return LineKind::Header;
        case race::kName:
            return LineKind::Name;
        case race::kSex:
            return LineKind::Sex;
        case race::kLifeSpan:
            return LineKind::LifeSpan;
        case race::kChoicePicture:
        case race::kDomePicture:
            return LineKind::CreaturePicture;
        case race::kHighestHumourBase:
        case race::kLowestHumourBase:
            return LineKind::HumourBase;
        case race::kStagePowerGain:
            return LineKind::StagePowerGain;
        case race::kLeaderPicture:
            return LineKind::LeaderPicture;
        case race::kLeaderValue:
            return LineKind::LeaderValue;
        case race::kCode:
            return LineKind::Code;
        case race::kCriterion:
            return LineKind::Criterion;
        case race::kAdvisedAttackValue:
            return LineKind::Advice;
        // Takes each race line that nothing above claimed, such as the leader's name, phrase and
        // code. A new line without a case of its own would land here and be checked as free text.
        default:
            return LineKind::LeaderText;
    }
}

std::string captionOf(int line) {
    constexpr std::array<const char*, 11> kFirstLines = {"Cabeçalho",
                                                         "Nome da raça",
                                                         "Sexo",
                                                         "Primeira mudança antes de nascer",
                                                         "Segunda mudança antes de nascer",
                                                         "Nascimento",
                                                         "Infância",
                                                         "Juventude",
                                                         "Idade adulta",
                                                         "Superioridade",
                                                         "Tempo de vida"};
    // Testing for a negative line first matters, as the cast to an unsigned index would turn -1
    // into a huge number.
    if (line >= 0 && line < static_cast<int>(kFirstLines.size()))
        return kFirstLines[static_cast<std::size_t>(line)];
    if (within(line, race::kStagePictures, race::kStagePictureCount))
        return stagePictureCaption(line - race::kStagePictures);
    if (within(line, race::kAttacks, race::kAttackCount * attack::kLineCount)) return attackCaption(line);
    switch (line) {
        case race::kChoicePicture:
            return "Figura da janela Novo Morvelo";
        case race::kDomePicture:
            return "Figura do Domo de Raças";
        case race::kStartingStrength:
            return "Força inicial";
        case race::kStartingIntelligence:
            return "Inteligência inicial";
        case race::kStartingPower:
            return "Poder inicial";
        case race::kHighestHumourBase:
            return "Base do Humor Máximo";
        case race::kLowestHumourBase:
            return "Base do Humor Mínimo";
        case race::kStagePowerGain:
            return "Poder ganho por estágio";
        case race::kLeaderName:
            return "Nome do líder";
        case race::kLeaderPhrase:
            return "Frase do líder";
        case race::kLeaderPicture:
            return "Figura do líder";
        case race::kLeaderCode:
            return "Código do líder";
        case race::kCode:
            return "Código da raça";
        case race::kCriterion:
            return "Critério de liderança";
        case race::kLeaderValue:
            return "Valor do líder";
        case race::kAdvisedAttackValue:
            return "Conselho para ataques criados";
        default:
            break;
    }
    // Comes after the ranges and the switch, so what is neither captioned there nor a phrase gets
    // the text below; kLineCount, where the checks report surplus lines, is one such line.
    if (kindOf(line) == LineKind::Phrase) return phraseCaption(line);
    return "Linha além da raça";
}

// The span views a list without owning it. An empty one means that the line is not filled from a
// fixed list, not that no value is allowed.
std::span<const Choice> choicesOf(int line) {
    switch (kindOf(line)) {
        case LineKind::Sex:
            return kSexes;
        case LineKind::Criterion:
            return kCriteria;
        case LineKind::Advice:
            return kAdvice;
        case LineKind::AttackKind:
            return kAttackKinds;
        case LineKind::AttackAttribute:
            return kAttackAttributes;
        default:
            return {};
    }
}

}  // namespace mrv::workshop
