/*
 * Runs the dome from one race record held in memory: opening a race file reads, measures and shows
 * it, and the later button handlers act on that copy. Standing towards the race is worked out on
 * opening and kept afterwards as which buttons are enabled, so a handler may rely on its button's
 * state for a condition it does not test itself. Leadership and the weakening of a leader change a
 * copy of the record, save it and then redraw, while friendship, learning and creation write to
 * the open creature. The six factor bars feed their text fields, and a change in a field
 * recomputes the price that creation later charges.
 */
#include "game/activities/race_dome_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/race_record.h"
#include "records/world_record.h"

#include <optional>
#include <string_view>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kPictureFolder = "img1\\";
// The lowest comfortable humour a leader's value is raised to at most.
constexpr std::int32_t kHighestLowHumour = 50;
// Every factor but the damage costs five times as much.
constexpr std::int32_t kFactorWeight = 5;

// A leadership criterion: what it compares, and how the dome names it.
struct Criterion {
    // Matched letter for letter against the race file's criterion line, so changing a code here
    // cuts off the race files that use it.
    std::string_view code;
    const char* label;
    // The leader's value reads: before, the leader's name, between, the value, after.
    const char* before;
    const char* between;
    const char* after;
    // The line of the creature's record that is measured. The value kAge also tells valueUnder to
    // turn ticks into years.
    int creatureLine;
    // Under the lowest comfortable humour the lower value leads.
    bool lowerLeads;
};

// The flag at the end is true for "Hmin" alone, the one measure where less is better. befriends,
// outranks and weakened all take their direction from it, so a new criterion needs no change in
// them.
constexpr Criterion kCriteria[] = {
    {"Idade", "Idade", "", " tem ", " anos.", c::kAge, false},
    {"Hmax", "Humor Máximo", "O Humor Máximo de ", " é ", ".", c::kHighestHumour, false},
    {"Hmin", "Humor Mínimo", "O Humor Mínimo de ", " é ", ".", c::kLowestHumour, true},
    {"For", "Força", "A Força de ", " é ", ".", c::kStrength, false},
    {"Int", "Inteligência", "A Inteligência de ", " é ", ".", c::kIntelligence, false},
    {"Pod", "Poder", "O Poder de ", " é ", ".", c::kMaxPower, false},
};

// Returns a pointer into the constant table, or null when the race names a criterion that is not
// in it. Callers must handle null: the challenges are then refused, and the captions stay blank.
const Criterion* criterionOf(const LineRecord& race) {
    for (const Criterion& criterion : kCriteria) {
        if (criterion.code == race.line(race::kCriterion)) return &criterion;
    }
    return nullptr;
}

// The age counts in whole years of the age the creature was opened with.
std::int32_t valueUnder(const Criterion& criterion, const OpenCreature& creature) {
    const std::int32_t value = creature.number(criterion.creatureLine);
    return criterion.creatureLine == c::kAge ? divide(value, c::kTicksPerYear) : value;
}

// A tie is enough for friendship but not for leadership. Against a leader of Strength 40, a
// creature with 40 befriends the race and needs 41 to lead it; under "Hmin" with a leader at 20,
// 20 befriends and 19 leads.
bool befriends(const Criterion& criterion, std::int32_t value, std::int32_t leader) {
    return criterion.lowerLeads ? value <= leader : value >= leader;
}

bool outranks(const Criterion& criterion, std::int32_t value, std::int32_t leader) {
    return criterion.lowerLeads ? value < leader : value > leader;
}

// A step towards the weaker end, never past it; a value a stranger's file put beyond it stays where it is
// rather than being pulled back, which would strengthen the leader.
std::int32_t weakened(const Criterion* criterion, std::int32_t leader) {
    // Under "Hmin" weaker means higher, so 49 becomes 50 and 50 stays. Under the other criteria,
    // and when the criterion is unknown, 1 becomes 0 and 0 stays.
    if (criterion && criterion->lowerLeads) return leader < kHighestLowHumour ? leader + 1 : leader;
    return leader > 0 ? leader - 1 : leader;
}

// Whether the affinity list holds the race's code as a whole entry: "#DRA" is no friendship with "DR".
bool befriended(std::string_view affinities, std::string_view code) {
    const std::string entry = marker::kCodeMark + std::string(code);
    // The search goes on after a partial match, because a longer code may stand before the right
    // one. For "DR" in "#DRA#DR", the match at 0 is followed by "A" and rejected; the next, at 4,
    // ends the list and is accepted.
    for (std::size_t at = affinities.find(entry); at != std::string_view::npos;
         at = affinities.find(entry, at + 1)) {
        const std::size_t end = at + entry.size();
        if (end == affinities.size() || affinities.substr(end).starts_with(marker::kCodeMark)) return true;
    }
    return false;
}

// The chronicle's words that follow the race's sex.
struct Wording {
    const char* befriended;
    const char* led;
};

constexpr Wording kMasculine = {" fez amizade com os ", " tomou a liderança dos "};
constexpr Wording kFeminine = {" fez amizade com as ", " tomou a liderança das "};

// Null means the race's sex is neither of the two markers, which leaves the choice of a fallback
// to the caller.
const Wording* wordingOf(const LineRecord& race) {
    if (race.line(race::kSex) == marker::kMale) return &kMasculine;
    if (race.line(race::kSex) == marker::kFemale) return &kFeminine;
    return nullptr;
}

// The chronicle speaks of a race of neither sex as of a masculine one.
const Wording& chronicleWording(const LineRecord& race) {
    const Wording* words = wordingOf(race);
    return words ? *words : kMasculine;
}

constexpr std::pair<std::string_view, const char*> kAdvice[] = {
    {"Dano", "O maior valor deve ser o Dano."}, {"+HP", "O maior valor deve ser a Cura."},
    {"+Int", "O maior valor deve ser +Int."},   {"+For", "O maior valor deve ser +For."},
    {"-Int", "O maior valor deve ser -Int."},   {"-For", "O maior valor deve ser -For."},
};

// A value outside the table gives an empty string, so the caption it fills goes blank instead of
// keeping the last race's advice.
const char* adviceOf(const LineRecord& race) {
    for (const auto& [value, advice] : kAdvice) {
        if (value == race.line(race::kAdvisedAttackValue)) return advice;
    }
    return "";
}

// The attacks lie one after another in the race record, each kLineCount lines long. Attack 1
// starts at kAttacks itself and attack 3 at kAttacks plus twice kLineCount; adding an attack::
// offset then reaches a single line.
int attackLine(int number) {
    return race::kAttacks + (number - 1) * attack::kLineCount;
}

// Why a button of the dome is off.
constexpr const char* kRaceFirst = "Abra uma raça primeiro";
constexpr const char* kAlreadyFriend = "Seu morvelo já é amigo desta raça";
constexpr const char* kOwnRace = "Seu morvelo é desta raça";
constexpr const char* kOnlyMembersLead = "Só membros desta raça podem liderá-la";
constexpr const char* kAlreadyLeads = "Seu morvelo já é o líder desta raça";
constexpr const char* kOnlyRelatedLearn = "Só amigos e membros desta raça aprendem seus ataques";
constexpr const char* kOpenAgainToLearn = "Abra a raça de novo para aprender seus ataques";

// The stage whose age a creature must pass to learn race attack 1, 2 or 3.
constexpr std::array<const char*, race::kAttackCount> kLearningStages = {"jovem", "adulto", "superior"};

// An age in the years and months the game counts.
std::string ageInWords(std::int32_t ticks) {
    const std::int32_t years = divide(ticks, c::kTicksPerYear);
    // The whole years are taken off first, so the months are what remains of the last, unfinished
    // year. Ticks short of a whole month are dropped.
    const std::int32_t months = divide(subtract(ticks, multiply(years, c::kTicksPerYear)), c::kTicksPerMonth);
    const auto count = [](std::int32_t amount, const char* one, const char* many) {
        return numberText(amount) + (amount == 1 ? one : many);
    };
    // A zero part is left out, and testing the years first makes an age of nothing read "0 meses"
    // rather than an empty text. Two years and one month read "2 anos e 1 mês".
    if (years == 0) return count(months, " mês", " meses");
    if (months == 0) return count(years, " ano", " anos");
    return count(years, " ano", " anos") + " e " + count(months, " mês", " meses");
}

// The words "mais de" match the strict comparison in Button1Click: at exactly the stage's age the
// attack is still closed. Number must be 1 to 3, since it indexes the stage names.
std::string tooYoungToLearn(int number, std::int32_t stageAge) {
    return std::string("Seu morvelo aprende este ataque depois de se tornar ") +
           kLearningStages[static_cast<std::size_t>(number - 1)] + ", com mais de " + ageInWords(stageAge);
}

std::string attackControl(int number, const char* part) {
    return "at" + std::to_string(number) + part;
}

}  // namespace

// The factor labels must stay in the order of the attack's factor lines, because Button1Click
// fills them by counting up from the healing line. The names are built from the number, so attack
// 2's healing label is "at2cura".
RaceDomeWindow::RaceAttack::RaceAttack(Window& owner, int number)
    : picture(owner, attackControl(number, "pic")),
      name(owner, attackControl(number, "nome")),
      factors{Label(owner, attackControl(number, "cura")), Label(owner, attackControl(number, "dano")),
              Label(owner, attackControl(number, "bint")), Label(owner, attackControl(number, "int")),
              Label(owner, attackControl(number, "bfor")), Label(owner, attackControl(number, "for"))},
      learn(owner, "apr" + std::to_string(number), "Aprender") {}

RaceDomeWindow::RaceDomeWindow(Game& game) : GameWindow(game, kId, "Domo de Raças") {
    wireHints();
    declareTheme({.panels = {&Panel1, &book},
                  .textFields = {&infomemo, &atnnome, &picnome, &atndano, &atncura, &atnbint, &atnint,
                                 &atnbfor, &atnfor, &atntipo},
                  .borders = {&borders, &leaderBorders, &attackBorders}});
    infomemo.setReadOnly(true);
    infomemo.setHint(kNarrowHint);
    picnome.setReadOnly(true);
    for (PictureBox* picture : {&domopic, &liderpic, &atnpic}) picture->setStretch(true);
    for (RaceAttack& attack : attacks) attack.picture.setStretch(true);
    // Button5Click reads this list by position, index 0 as "For" and anything else as "Int", so
    // the order of the two items carries meaning.
    atntipo.setItems({"Força", "Inteligência"});
    r1.check();
    total.setCaption("0");
    Button5.setDefault(true);
    // These three act on the opened race, so they stay off until Button1Click has loaded one.
    for (Button* button : {&Button2, &Button3, &Button6}) button->setEnabled(false);

    TabControl1.onChange = [this] { TabControl1Change(); };
    Button1.onClick = [this] { Button1Click(); };
    infomemo.onDoubleClick = [this] { infomemoDblClick(); };
    Button3.onClick = [this] { Button3Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button2.onClick = [this] { Button2Click(); };
    for (int number = 1; number <= race::kAttackCount; ++number) {
        RaceAttack& attack = attacks[static_cast<std::size_t>(number - 1)];
        attack.learn.setEnabled(false);
        // The number is captured by value because the loop variable is gone by the time the button
        // is clicked.
        attack.learn.onClick = [this, number] { aprClick(number); };
    }
    Button4.onClick = [this] { Button4Click(); };
    Button5.onClick = [this] { Button5Click(); };
    for (const Factor& factor : factors()) {
        factor.bar.setLargeChange(kFactorStep);
        factor.field.setReadOnly(true);
        // The captures bind to the window's own bar and field, not to the Factor, which is a
        // temporary that dies with this loop. Capturing the Factor by reference would leave the
        // handler dangling.
        factor.bar.onChange = [&bar = factor.bar, &field = factor.field] {
            field.store(numberText(bar.position()));
        };
        // The price hangs on the field's text, not on the bar, so a value stored straight into the
        // field, as ResetDome does, is priced too.
        factor.field.text().setOnChange([this] { UpdateCost(); });
    }
    onClose = [this] { FormClose(); };
}

void RaceDomeWindow::wireHints() {
    Button1.setHint("Escolha uma raça para conhecer");
    Button3.setHint("Seu morvelo tenta a amizade da raça, medido pelo critério de liderança");
    Button6.setHint("O rei ou a rainha do mundo baixa o valor do líder, pagando 1 de Poder");
    Button2.setHint("Seu morvelo ascensionado disputa a liderança pelo critério da raça");
    for (Button* button : {&Button3, &Button6, &Button2}) button->setDisabledHint(kRaceFirst);
    for (RaceAttack& attack : attacks) {
        attack.learn.setHint("Seu morvelo aprende este ataque no lugar do ataque especial que tiver");
        attack.learn.setDisabledHint(kRaceFirst);
    }
    atnnome.setHint("O nome do ataque que seu morvelo vai criar");
    picnome.setHint("A figura do ataque, escolhida em Abrir Figura...");
    Button4.setHint("Escolha a figura do ataque");
    r1.setHint("A figura do ataque se move para frente");
    r2.setHint("A figura do ataque se move para trás");
    r3.setHint("A figura do ataque se move de cima para baixo");
    r4.setHint("A figura do ataque se move de baixo para cima");
    atntipo.setHint("Se o ataque usa a Força ou a Inteligência do seu morvelo");
    const std::pair<Factor, const char*> described[] = {
        {{curabar, atncura}, "Quanto o ataque cura seu morvelo"},
        {{danobar, atndano}, "O dano que o ataque causa ao oponente"},
        {{bintbar, atnbint}, "Quanta Inteligência seu morvelo ganha com o ataque"},
        {{intbar, atnint}, "Quanta Inteligência o oponente perde com o ataque"},
        {{bforbar, atnbfor}, "Quanta Força seu morvelo ganha com o ataque"},
        {{forbar, atnfor}, "Quanta Força o oponente perde com o ataque"},
    };
    for (const auto& [factor, hint] : described) {
        factor.bar.setHint(hint);
        factor.field.setHint(hint);
    }
    Button5.setHint("Cria o ataque especial do seu morvelo, pago com Poder permanente");
}

// Builds the pairs afresh on each call. They hold references to the window's controls, so a copy
// stays usable for as long as the window lives.
std::array<RaceDomeWindow::Factor, 6> RaceDomeWindow::factors() {
    // In the order of an attack's factor lines.
    return {{{curabar, atncura},
             {danobar, atndano},
             {bintbar, atnbint},
             {intbar, atnint},
             {bforbar, atnbfor},
             {forbar, atnfor}}};
}

void RaceDomeWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

// Covering the main window's buttons is paired with the uncovering in FormClose. The reset comes
// with each showing, so a visit does not start with the captions of the one before.
void RaceDomeWindow::showFromMainWindow() {
    show();
    game.main().CoverButtons();
    ResetDome();
}

void RaceDomeWindow::ResetDome() {
    related = false;
    for (PictureBox* picture : {&liderpic, &domopic, &atnpic}) picture->clear();
    for (Label* label : {&nomelider, &falalider, &valor, &criter, &status, &racanome, &vmax})
        label->setCaption("");
    atnnome.store("");
    picnome.store("");
    for (RaceAttack& attack : attacks) {
        attack.picture.clear();
        attack.name.setCaption("");
        for (Label& factor : attack.factors) factor.setCaption("");
        attack.learn.disableFor(kRaceFirst);
    }
    infomemo.setText("");
    infomemo.setHint(kNarrowHint);
    // The panel may have been hidden by a double click on the description. Showing it again agrees
    // with the narrow hint set just above.
    Panel1.show();
    book.setPageIndex(0);
    TabControl1.setPageIndex(0);
    for (Button* button : {&Button2, &Button6, &Button3}) button->disableFor(kRaceFirst);
    // The bars go back with their values, so that what they show is what the attack would be made of.
    for (const Factor& factor : factors()) {
        factor.bar.setPosition(0);
        factor.field.store("0");
    }
    r1.check();
}

void RaceDomeWindow::FormClose() {
    game.main().UncoverButtons();
    game.musi().returnToMainTheme();
}

// The tabs and the pages are separate controls joined by index alone, so both must list their
// titles in the same order.
void RaceDomeWindow::TabControl1Change() {
    book.setPageIndex(TabControl1.pageIndex());
}

void RaceDomeWindow::Button1Click() {
    const std::string& dir = game.main().dir.text();
    const auto chosen = game.ports().files.openFile({race::kFileFilter, 1, dir, "", ""});
    // A cancelled dialog leaves the race on show, its file and the buttons as they were.
    if (!chosen) return;
    // Everything a stranger's file could fail on is read, and the leader's value written back, before any
    // of it is shown: a bad file leaves the dome on the race it showed.
    LineRecord race;
    race.load(*chosen);
    OpenCreature& creature = game.creature();
    Pictures& pictures = game.ports().pictures;
    // The lambda reads the local record by reference, so it has to be used before that record is
    // moved into racamemo further down.
    const auto pictureOf = [&](int line) {
        return pictures.load(pathInFolder(dir, kPictureFolder, race.line(line)));
    };
    const Picture dome = pictureOf(race::kDomePicture);
    const Picture leader = pictureOf(race::kLeaderPicture);
    std::array<Picture, race::kAttackCount> attackPictures;
    for (int number = 1; number <= race::kAttackCount; ++number)
        attackPictures[static_cast<std::size_t>(number - 1)] =
            pictureOf(attackLine(number) + attack::kPicture);

    // The three standings rest on different lines: friendship on the race's code in the creature's
    // affinities, membership on the race's name, leadership on the creature's own code. They can
    // hold together, which is why the captions below are applied in a fixed order.
    const bool friendOf = befriended(creature.line(c::kAffinities), race.line(race::kCode));
    const bool member = creature.line(c::kRace) == race.line(race::kName);
    const bool leads = creature.code() == race.line(race::kLeaderCode);
    const bool relatedNow = friendOf || member;
    std::array<bool, race::kAttackCount> learnable{};
    std::array<std::string, race::kAttackCount> notLearnable;
    for (int number = 1; number <= race::kAttackCount; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        // The limit is the stage line that lies `number` lines after the childhood age, so attack
        // 1 uses the first stage after childhood. It is compared with the live age, whereas an age
        // criterion uses the recorded one.
        learnable[index] =
            relatedNow && creature.number(c::kChildhoodAge + number) < creature.liveAge().number();
        notLearnable[index] = !relatedNow
                                  ? std::string(kOnlyRelatedLearn)
                                  : tooYoungToLearn(number, creature.number(c::kChildhoodAge + number));
    }
    const Criterion* criterion = criterionOf(race);
    // A leader visiting its own race brings the recorded value up to date in either direction:
    // recorded at Strength 40 and now at 55, it must from then on be beaten at 55. Without a known
    // criterion there is nothing to measure, and the file is left alone.
    if (leads && criterion) race.setNumber(race::kLeaderValue, valueUnder(*criterion, creature));
    // The description is made after the leader's value is set, so that it is built from the new
    // value, and before the save, so that a record it fails on is not written.
    const std::string described = race::description(race);
    if (leads && criterion) race.save(*chosen);

    // The local record is empty of meaning from here on. Everything below, including showLeader
    // and showCriterion, reads racamemo instead.
    racamemo = std::move(race);
    raceFile = *chosen;
    domopic.setPicture(dome);
    racanome.setCaption(racamemo.line(race::kName) + "s");
    Button2.disableFor(kOnlyMembersLead);
    Button3.setEnabled(true);
    Button6.setEnabled(true);
    showLeader(leader);
    vmax.setCaption(adviceOf(racamemo));

    status.setCaption(kNeutral);
    // Later standings override earlier ones. A member that also leads has Button2 turned on by the
    // member block and off again by the leader block, and ends with the leader's caption.
    if (friendOf) {
        status.setCaption(kFriend);
        Button3.disableFor(kAlreadyFriend);
    }
    if (member) {
        Button2.setEnabled(true);
        status.setCaption(kMember);
        Button3.disableFor(kOwnRace);
    }
    if (leads) {
        status.setCaption(kLeader);
        Button2.disableFor(kAlreadyLeads);
        Button3.disableFor(kAlreadyLeads);
    }
    related = relatedNow;

    for (int number = 1; number <= race::kAttackCount; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        RaceAttack& attack = attacks[index];
        const int first = attackLine(number);
        attack.picture.setPicture(attackPictures[index]);
        attack.name.setCaption(racamemo.line(first + attack::kName));
        for (std::size_t factor = 0; factor < attack.factors.size(); ++factor)
            attack.factors[factor].setCaption(
                racamemo.line(first + attack::kHealing + static_cast<int>(factor)));
        attack.learn.setDisabledHint(notLearnable[index]);
        attack.learn.setEnabled(learnable[index]);
    }
    showCriterion();
    // Another race's description must not stay under this one's name.
    infomemo.setText(described);

    // A race without a theme of its own leaves the current music playing. FormClose brings the
    // main theme back.
    if (const auto theme = game.musi().LookUpTheme(racamemo.line(race::kName))) game.musi().playTheme(*theme);
}

void RaceDomeWindow::showLeader(Picture picture) {
    liderpic.setPicture(std::move(picture));
    nomelider.setCaption(racamemo.line(race::kLeaderName));
    falalider.setCaption("\"" + racamemo.line(race::kLeaderPhrase) + "\"");
}

// Joins the table's pieces around the name and value. A leader called Rex aged 12 reads "Rex tem
// 12 anos.", and with Strength 40 "A Força de Rex é 40."
void RaceDomeWindow::showCriterion() {
    const Criterion* criterion = criterionOf(racamemo);
    criter.setCaption(criterion ? criterion->label : "");
    valor.setCaption(criterion ? criterion->before + racamemo.line(race::kLeaderName) + criterion->between +
                                     racamemo.line(race::kLeaderValue) + criterion->after
                               : std::string());
}

// The path is the one Button1Click last accepted. The argument is taken by value so that callers
// can edit a copy of racamemo and hand it over while the old record is still intact.
void RaceDomeWindow::writeRace(LineRecord changed) {
    changed.save(raceFile);
    racamemo = std::move(changed);
}

// The panel's visibility is itself the state: hidden means the description is wide. No separate
// flag has to be kept in step.
void RaceDomeWindow::infomemoDblClick() {
    const bool widening = Panel1.visible();
    Panel1.setVisible(!widening);
    infomemo.setHint(widening ? kWideHint : kNarrowHint);
}

void RaceDomeWindow::Button3Click() {
    OpenCreature& creature = game.creature();
    const Criterion* criterion = criterionOf(racamemo);
    if (!criterion ||
        !befriends(*criterion, valueUnder(*criterion, creature), racamemo.number(race::kLeaderValue))) {
        game.ports().dialogs.information(creature.name() + " não conseguiu fazer amizade!");
        return;
    }
    // The entry is the mark followed by the code, the form befriended looks for when the race is
    // next opened. Duplicates are avoided by the button, which is off for races already in the
    // list.
    creature.writeLine(c::kAffinities,
                       creature.line(c::kAffinities) + marker::kCodeMark + racamemo.line(race::kCode));
    game.ports().dialogs.information(creature.name() + " fez amizade com a raça!");
    game.reg().recordFact(
        EventLogWindow::Fact::RaceFriendships,
        ": " + creature.name() + chronicleWording(racamemo).befriended + racamemo.line(race::kName) + "s!");
    status.setCaption(kFriend);
    related = true;
    Button3.disableFor(kAlreadyFriend);
    // This button is on just for creatures that were neither friend nor member, so the attacks are
    // all still closed here. Ages are weighed in Button1Click alone, hence the request to open the
    // race again.
    for (RaceAttack& attack : attacks) attack.learn.setDisabledHint(kOpenAgainToLearn);
}

void RaceDomeWindow::Button2Click() {
    OpenCreature& creature = game.creature();
    // Membership is not tested here, since Button1Click enables the button for members and nobody
    // else. Ascension is tested on the click so that the player is told the reason.
    if (creature.line(c::kAscended) != marker::kYes) {
        game.ports().dialogs.information(kOnlyAscendedLead);
        return;
    }
    const Criterion* criterion = criterionOf(racamemo);
    const std::optional<std::int32_t> value =
        criterion ? std::optional(valueUnder(*criterion, creature)) : std::nullopt;
    // The value is empty exactly when the criterion is null, so testing it first keeps the null
    // pointer from being followed.
    if (!value || !outranks(*criterion, *value, racamemo.number(race::kLeaderValue))) {
        game.ports().dialogs.information(creature.name() + " não conseguiu tomar a liderança!");
        return;
    }
    TakeLeadership(*value);
}

void RaceDomeWindow::TakeLeadership(std::int32_t value) {
    OpenCreature& creature = game.creature();
    LineRecord changed = racamemo;
    changed.setLine(race::kLeaderName, creature.name());
    changed.setLine(race::kLeaderPhrase, creature.line(c::kRacePhrases + 2));
    changed.setLine(race::kLeaderPicture, creature.line(c::kCurrentPicture));
    changed.setLine(race::kLeaderCode, creature.code());
    changed.setNumber(race::kLeaderValue, value);
    // Loaded before the race is written, so a portrait that cannot be read stops the change while
    // the file still names the old leader.
    Picture picture = game.ports().pictures.load(
        pathInFolder(game.main().dir.text(), kPictureFolder, changed.line(race::kLeaderPicture)));
    writeRace(std::move(changed));

    showLeader(std::move(picture));
    Button2.disableFor(kAlreadyLeads);
    game.ports().dialogs.information(creature.name() + " tomou a liderança da raça!");
    game.reg().recordFact(
        EventLogWindow::Fact::RaceLeaderships,
        ": " + creature.name() + chronicleWording(racamemo).led + racamemo.line(race::kName) + "s!");
    showCriterion();
}

void RaceDomeWindow::Button6Click() {
    OpenCreature& creature = game.creature();
    // The button is on for any opened race, so the right to use it is decided here, by comparing
    // the ruler's code in the world record with the creature's.
    if (game.main().info.line(world::kRulerCode) != creature.code()) {
        game.ports().dialogs.information(kOnlyRuler);
        return;
    }
    if (creature.number(c::kMaxPower) < 1) {
        game.ports().dialogs.information(creature.name() + " não tem poder suficiente!");
        return;
    }
    LineRecord changed = racamemo;
    changed.setNumber(race::kLeaderValue,
                      weakened(criterionOf(racamemo), racamemo.number(race::kLeaderValue)));
    // Paid for only once the race file holds it.
    writeRace(std::move(changed));
    // The point leaves both the permanent maximum and, through spendPower, the power at hand. The
    // check above for at least 1 keeps the maximum from going below zero.
    creature.addToLine(c::kMaxPower, -1);
    creature.spendPower(1);
    showCriterion();
}

void RaceDomeWindow::aprClick(int number) {
    const int first = attackLine(number);
    // A stranger's attack whose factors are no numbers would fail every fight; it is refused before the
    // creature forgets its own.
    for (int factor = attack::kHealing; factor <= attack::kLowersOpponentStrength; ++factor)
        racamemo.number(first + factor);
    OpenCreature& creature = game.creature();
    // Copies the whole block line by line, which works because an attack is laid out alike in the
    // race and in the creature. The creature has a single special attack, so the former one is
    // overwritten.
    for (int line = 0; line < attack::kLineCount; ++line)
        creature.writeLine(c::kSpecialAttack + line, racamemo.line(first + line));
    game.ports().dialogs.information(attacks[static_cast<std::size_t>(number - 1)].name.caption() +
                                     " aprendido!");
}

void RaceDomeWindow::Button4Click() {
    const std::string folder = dataPath(game.main().dir.text(), kPictureFolder);
    const auto chosen = game.ports().files.openPicture({kPictureFilter, 1, folder, "", ""});
    if (!chosen) return;
    // The picture is loaded before the name is stored, so the name field does not come to hold a
    // file that failed to load.
    atnpic.setPicture(game.ports().pictures.load(*chosen));
    picnome.store(fileNameOf(*chosen));
}

void RaceDomeWindow::UpdateCost() {
    // Damage is counted once and the other five factors five times each, and the sum is halved.
    // Damage 100 with healing 20 gives 100 + 100 = 200, a cost of 100; all six bars at 500 give
    // 13000, a cost of 6500.
    std::int32_t sum = atndano.text().number();
    for (const Factor& factor : factors()) {
        // The damage field is recognised by its address, which works because a Factor refers to
        // the window's own field and is not a copy of it.
        if (&factor.field != &atndano) sum = add(sum, multiply(kFactorWeight, factor.field.text().number()));
    }
    cost = divide(sum, 2);
    total.setCaption(numberText(cost));
}

void RaceDomeWindow::Button5Click() {
    OpenCreature& creature = game.creature();
    Dialogs& dialogs = game.ports().dialogs;
    if (racamemo.line(race::kName) != creature.line(c::kRace)) {
        dialogs.information(kOnlyOwnRace);
        return;
    }
    if (atnnome.value().empty() || picnome.value().empty() || atntipo.itemIndex() < 0) {
        dialogs.information(kMissingFields);
        return;
    }
    if (creature.line(c::kAscended) != marker::kYes) {
        dialogs.information(kOnlyAscendedCreate);
        return;
    }
    const std::int32_t power = creature.number(c::kMaxPower);
    // At least one point of permanent power must remain: with 100 power a cost of 99 is accepted
    // and leaves 1, while 100 is refused.
    if (cost >= power) {
        dialogs.information(creature.name() + " não tem poder para criar " + atnnome.value() + "!");
        return;
    }
    const std::int32_t left = subtract(power, cost);
    creature.writeNumber(c::kMaxPower, left);
    // The live power is set to the new maximum, whatever it was before, so the two agree after the
    // payment.
    creature.livePower().storeNumber(left);

    // The kind is the checked button's place in the group, counted from 1, so the third direction
    // is stored as 3. With none checked it stays 1.
    int kind = 1;
    for (std::size_t i = 0; i < sentido.size(); ++i) {
        if (sentido[i]->checked()) kind = static_cast<int>(i) + 1;
    }
    creature.writeLine(c::kSpecialAttack + attack::kName, atnnome.value());
    creature.writeNumber(c::kSpecialAttack + attack::kKind, kind);
    creature.writeLine(c::kSpecialAttack + attack::kPicture, picnome.value());
    creature.writeLine(c::kSpecialAttack + attack::kAttribute, atntipo.itemIndex() == 0 ? "For" : "Int");
    const auto values = factors();
    // The fields come in the order of the attack's factor lines, so index 1, the damage, lands on
    // the line after healing. Reordering factors() would store values under the wrong factor.
    for (std::size_t i = 0; i < values.size(); ++i)
        creature.writeLine(c::kSpecialAttack + attack::kHealing + static_cast<int>(i),
                           values[i].field.value());
    dialogs.information(atnnome.value() + " criado!");
    game.reg().recordFact(EventLogWindow::Fact::Attacks,
                          ": " + atnnome.value() + " criado por " + creature.name() + "!");
}

}  // namespace mrv
