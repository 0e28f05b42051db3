// The life clock: what the open creature's live values do when they change. Growth stages and
// pictures follow the age; humour, confidence and power stay within their limits, move the bars and
// choose the creature's phrases; practice turns into points; the temporary bonuses fade.
#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <algorithm>
#include <array>

namespace mrv {
namespace {

namespace c = creature;

constexpr std::int32_t kMostOfAnyValue = 50;
constexpr std::int32_t kBarPixelsPerPoint = 4;
constexpr std::int32_t kPowerBarPixels = 200;
constexpr std::int32_t kPracticePerPoint = 5;
constexpr std::int32_t kAscensionPowerMargin = 20;
constexpr std::int32_t kStagesOfPowerGain = 3;

// What reaching each age of the record does: the picture lines that become the four current ones
// (-1 leaves that one as it is) and what follows.
enum class Then { Nothing, CareButtons, ActivityButtons, PowerGain, Death };
struct Stage {
    int ageLine;
    std::array<int, 4> pictures;
    Then then;
    // What its history says of the creature then, after its name.
    const char* reached;
};
constexpr std::array<Stage, 8> kStages = {{
    {c::kFirstChangeAge, {17, 17, -1, -1}, Then::Nothing, " muda antes de nascer!"},
    {c::kSecondChangeAge, {18, 18, -1, -1}, Then::Nothing, " muda outra vez antes de nascer!"},
    {c::kBirthAge, {19, 20, 21, 22}, Then::CareButtons, " vem ao mundo!"},
    {c::kChildhoodAge, {23, 24, 25, 26}, Then::ActivityButtons, " chega à infância!"},
    {c::kYouthAge, {27, 28, 29, 30}, Then::PowerGain, " chega à juventude!"},
    {c::kAdulthoodAge, {31, 32, 33, 34}, Then::PowerGain, " chega à idade adulta!"},
    {c::kSuperiorAge, {35, 36, 35, 35}, Then::PowerGain, " chega à fase superior!"},
    {c::kLifeSpan, {-1, -1, -1, -1}, Then::Death, ""},
}};

struct LevelPhrases {
    const char* level;
    int greeting, farewell, howItIs, race;
};
constexpr std::array<LevelPhrases, 3> kLevelPhrases = {{
    {"1", c::kGreetings, c::kFarewells, c::kHowItIs, c::kRacePhrases},
    {"2", c::kGreetings + 1, c::kFarewells + 1, c::kHowItIs + 1, c::kRacePhrases + 1},
    {"3", c::kGreetings + 2, c::kFarewells + 2, c::kHowItIs + 2, c::kRacePhrases + 2},
}};

// Stores the value within 0..most into the cell when it strays, and gives the value kept. A most below
// zero, from a damaged or a stranger's file, keeps the value at 0: storing it would set the cell's own
// change going again, below zero, without end.
std::int32_t keepWithin(ValueCell& cell, std::int32_t value, std::int32_t most) {
    most = std::max<std::int32_t>(most, 0);
    if (value > most) {
        cell.storeNumber(most);
        value = most;
    }
    if (value < 0) {
        cell.store("0");
        value = 0;
    }
    return value;
}

}  // namespace

void CreationWindow::wireLifeClock() {
    idade.setOnChange([this] { idadeChange(); });
    humor.setOnChange([this] { humorChange(); });
    conf.setOnChange([this] { confChange(); });
    poder.setOnChange([this] { poderChange(); });
    donoconf.setOnChange([this] { donoconfChange(); });
    confnum.setOnChange([this] { confnumChange(); });
    difnum.setOnChange([this] { difnumChange(); });
    ifor.setOnChange([this] { practiceChange(ifor, c::kStrength); });
    iint.setOnChange([this] { practiceChange(iint, c::kIntelligence); });
    ipod.setOnChange([this] { practiceChange(ipod, c::kMaxPower); });
    bf.setOnChange([this] { bonusChange(); });
    bi.setOnChange([this] { bonusChange(); });
    bonustimer.setHandler([this] { bonustimerTimer(); });
}

void CreationWindow::idadeChange() {
    MainWindow& main = game.main();
    if (main.ativo.text() != marker::kYes) return;
    for (const Stage& stage : kStages) {
        // Compared as text: an age that jumps past a stage never takes it.
        if (idade.text() != CharMemo.line(stage.ageLine)) continue;
        if (stage.then == Then::Death) {
            main.CreatureDies();
            continue;
        }
        const std::array<int, 4> current = {c::kCurrentPicture, c::kCurrentBlinkingPicture,
                                            c::kCurrentHappyPicture, c::kCurrentSadPicture};
        for (std::size_t i = 0; i < current.size(); ++i) {
            if (stage.pictures[i] >= 0) CharMemo.setLine(current[i], CharMemo.line(stage.pictures[i]));
        }
        if (stage.then == Then::CareButtons) main.EnableCareButtons();
        if (stage.then == Then::ActivityButtons) main.EnableActivityButtons();
        if (stage.then == Then::PowerGain) {
            CharMemo.addNumber(c::kMaxPower, CharMemo.number(c::kStagePowerGain));
            poder.store(CharMemo.line(c::kMaxPower));
        }
        main.showCreature(CharMemo.line(c::kCurrentPicture));
        creature.remember(LifeEventKind::Stage, ": " + creature.name() + stage.reached);
        main.SavePlay();
    }
    if (mayAscend()) main.EnableAscension();
}

bool CreationWindow::mayAscend() const {
    const std::int32_t gain = CharMemo.number(c::kStagePowerGain);
    // A creature that died of age on this very tick stays dead, and the dead do not ascend.
    return CharMemo.line(c::kLifeState) != marker::kDead &&
           idade.number() > CharMemo.number(c::kSuperiorAge) &&
           CharMemo.number(c::kMaxPower) >= add(multiply(kStagesOfPowerGain, gain), kAscensionPowerMargin) &&
           CharMemo.line(c::kAscended) == marker::kNo;
}

void CreationWindow::humorChange() {
    if (game.main().ativo.text() != marker::kYes) return;
    const std::int32_t value = keepWithin(humor, humor.number(), kMostOfAnyValue);
    if (value > CharMemo.number(c::kHighestHumour) || value < CharMemo.number(c::kLowestHumour)) {
        conf.addNumber(-1);
    }
    refreshBars();
}

void CreationWindow::confChange() {
    if (game.main().ativo.text() != marker::kYes) return;
    std::int32_t value = conf.number();
    if (value > kMostOfAnyValue) {
        conf.storeNumber(kMostOfAnyValue);
        value = kMostOfAnyValue;
    }
    if (value < 0) {
        conf.store("0");
        value = 0;
        if (CharMemo.line(c::kLifeState) == marker::kAlive) game.main().CreatureDies();
    }
    refreshBars();
    confnum.store("1");
    if (value > 15) confnum.store("2");
    if (value > 34) confnum.store("3");
}

void CreationWindow::poderChange() {
    if (game.main().ativo.text() != marker::kYes) return;
    keepWithin(poder, poder.number(), CharMemo.number(c::kMaxPower));
    refreshBars();
}

void CreationWindow::donoconfChange() {
    const std::int32_t value = keepWithin(donoconf, donoconf.number(), kMostOfAnyValue);
    difnum.store("1");
    if (value > 6) difnum.store("2");
    if (value > 45) difnum.store("3");
}

void CreationWindow::confnumChange() {
    for (const LevelPhrases& level : kLevelPhrases) {
        if (confnum.text() != level.level) continue;
        oinum.store(CharMemo.line(level.greeting));
        tchaunum.store(CharMemo.line(level.farewell));
        estanum.store(CharMemo.line(level.howItIs));
        racanum.store(CharMemo.line(level.race));
    }
}

void CreationWindow::difnumChange() {
    for (int level = 1; level <= 3; ++level) {
        if (difnum.text() == numberText(level)) achanum.store(CharMemo.line(c::kOpinionsOfOwner + level - 1));
    }
}

void CreationWindow::practiceChange(ValueCell& count, int attributeLine) {
    if (game.main().ativo.text() != marker::kYes) return;
    if (count.number() <= multiply(kPracticePerPoint, CharMemo.number(attributeLine))) return;
    count.store("0");
    CharMemo.addNumber(attributeLine, 1);
}

void CreationWindow::bonusChange() {
    bonustimer.stop();
    bonustimer.start();
}

void CreationWindow::bonustimerTimer() {
    bf.store("0");
    bi.store("0");
    bonustimer.stop();
}

// A text that is no number is left for the clock to report when it first counts with it.
void CreationWindow::keepReadValuesWithin() {
    for (ValueCell* cell : {&humor, &conf, &donoconf}) {
        if (const auto value = numberIn(cell->text())) keepWithin(*cell, *value, kMostOfAnyValue);
    }
    const auto value = numberIn(poder.text());
    const auto most = numberIn(CharMemo.line(c::kMaxPower));
    if (value && most) keepWithin(poder, *value, *most);
}

void CreationWindow::setLevelsAfresh() {
    confnum.storeNumber(creature::confidenceLevel(conf.number()));
    confnumChange();
    difnum.storeNumber(creature::relationshipLevel(donoconf.number()));
    difnumChange();
}

void CreationWindow::refreshBars() {
    MainWindow& main = game.main();
    const std::int32_t maxPower = CharMemo.number(c::kMaxPower);
    const std::int32_t powerHeight =
        maxPower <= 0 ? 0 : divide(multiply(poder.number(), kPowerBarPixels), maxPower);
    main.setBarHeight(main.hbar, multiply(humor.number(), kBarPixelsPerPoint));
    main.setBarHeight(main.cbar, multiply(conf.number(), kBarPixelsPerPoint));
    main.setBarHeight(main.pbar, powerHeight);
    const std::string legend =
        "Humor " + humor.text() + "/Confiança " + conf.text() + "/Poder " + poder.text();
    main.hcp1.setHint(legend);
    main.hcp2.setHint(legend);
}

}  // namespace mrv
