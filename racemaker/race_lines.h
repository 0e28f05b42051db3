#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

// What each line of a race file holds, named as the race workshop shows it to the player, and the few
// values some lines may take.
namespace mrv::workshop {

enum class LineKind {
    Header,
    Name,
    Sex,
    // The ages of the growth stages, in the order they come.
    Age,
    // An age, or "Imortal".
    LifeSpan,
    // A picture shown where a creature is shown, at kCreaturePictureSide.
    CreaturePicture,
    Phrase,
    StartingValue,
    HumourBase,
    StagePowerGain,
    AttackName,
    AttackKind,
    // A picture flown across the colosseum, at kAttackPictureSide.
    AttackPicture,
    AttackAttribute,
    AttackFactor,
    // The leader's lines, which the race dome writes.
    LeaderText,
    LeaderPicture,
    LeaderValue,
    Code,
    Criterion,
    Advice,
    // Past the race's last line.
    Beyond,
};

LineKind kindOf(int line);

// The caption of race line `line` (counted from 0): "Nome da raça", "Infância", "Figura do jovem, feliz".
std::string captionOf(int line);
// The caption of line `field` of an attack block ("Nome", "Dano"), which captionOf follows with the attack.
std::string attackFieldCaption(int field);

// A value a line may hold, as the file writes it and as the player reads it.
struct Choice {
    std::string_view code;
    std::string_view label;
};

inline constexpr std::array<Choice, 2> kSexes = {{{"Masculino", "Masculino"}, {"Feminino", "Feminino"}}};
// As the race dome names them.
inline constexpr std::array<Choice, 6> kCriteria = {{{"Idade", "Idade"},
                                                     {"Hmax", "Humor Máximo"},
                                                     {"Hmin", "Humor Mínimo"},
                                                     {"For", "Força"},
                                                     {"Int", "Inteligência"},
                                                     {"Pod", "Poder"}}};
inline constexpr std::array<Choice, 6> kAdvice = {{{"Dano", "Dano"},
                                                   {"+HP", "Cura"},
                                                   {"+Int", "+Int"},
                                                   {"+For", "+For"},
                                                   {"-Int", "-Int"},
                                                   {"-For", "-For"}}};
// As the race dome's attack designer names them.
inline constexpr std::array<Choice, 4> kAttackKinds = {
    {{"1", "Para frente"}, {"2", "Para trás"}, {"3", "Descendente"}, {"4", "Ascendente"}}};
inline constexpr std::array<Choice, 2> kAttackAttributes = {{{"For", "Força"}, {"Int", "Inteligência"}}};

// The values a line of a kind that takes one of a list may hold; none for any other line.
std::span<const Choice> choicesOf(int line);

}  // namespace mrv::workshop
