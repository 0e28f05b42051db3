#include "game/life/open_creature.h"

#include "game/game.h"
#include "game/life/creation_window.h"
#include "records/creature_record.h"
#include "records/markers.h"

#include <filesystem>
#include <utility>

namespace mrv {
namespace {

namespace c = creature;

std::string resolvedPath(const std::string& folder, const std::string& path) {
    return std::filesystem::path(path).is_absolute() ? path : folder + path;
}

}  // namespace

OpenCreature::OpenCreature(Game& game, CreationWindow& owner)
    : game(game), creation(owner), file(c::kFallbackFile) {}

LineRecord& OpenCreature::record() {
    return creation.CharMemo;
}

const LineRecord& OpenCreature::record() const {
    return creation.CharMemo;
}

const std::string& OpenCreature::line(int number) const {
    return record().line(number);
}

std::int32_t OpenCreature::number(int number) const {
    return record().number(number);
}

void OpenCreature::writeLine(int number, std::string_view text) {
    record().setLine(number, text);
}

void OpenCreature::writeNumber(int number, std::int32_t value) {
    record().setNumber(number, value);
}

void OpenCreature::addToLine(int number, std::int32_t by) {
    record().addNumber(number, by);
}

const std::string& OpenCreature::name() const {
    return line(c::kName);
}

const std::string& OpenCreature::code() const {
    return line(c::kCode);
}

const std::string& OpenCreature::creator() const {
    return line(c::kCreator);
}

bool OpenCreature::dead() const {
    return line(c::kLifeState) == marker::kDead;
}

bool OpenCreature::alive() const {
    return line(c::kLifeState) == marker::kAlive;
}

ValueCell& OpenCreature::liveAge() {
    return creation.idade;
}

ValueCell& OpenCreature::liveConfidence() {
    return creation.conf;
}

ValueCell& OpenCreature::liveOwnerConfidence() {
    return creation.donoconf;
}

ValueCell& OpenCreature::liveHumour() {
    return creation.humor;
}

ValueCell& OpenCreature::livePower() {
    return creation.poder;
}

ValueCell& OpenCreature::strengthPractice() {
    return creation.ifor;
}

ValueCell& OpenCreature::intelligencePractice() {
    return creation.iint;
}

ValueCell& OpenCreature::powerPractice() {
    return creation.ipod;
}

ValueCell& OpenCreature::strengthBonus() {
    return creation.bf;
}

ValueCell& OpenCreature::intelligenceBonus() {
    return creation.bi;
}

std::int32_t OpenCreature::savedAge() const {
    return number(c::kAge);
}

const std::string& OpenCreature::greeting() const {
    return creation.oinum.text();
}

const std::string& OpenCreature::farewell() const {
    return creation.tchaunum.text();
}

const std::string& OpenCreature::howItIs() const {
    return creation.estanum.text();
}

const std::string& OpenCreature::aboutItsRace() const {
    return creation.racanum.text();
}

const std::string& OpenCreature::opinionOfOwner() const {
    return creation.achanum.text();
}

void OpenCreature::changeHumour(std::int32_t by) {
    creation.humor.addNumber(by);
}

void OpenCreature::changeConfidence(std::int32_t by) {
    creation.conf.addNumber(by);
}

void OpenCreature::changeOwnerConfidence(std::int32_t by) {
    creation.donoconf.addNumber(by);
}

void OpenCreature::changePower(std::int32_t by) {
    creation.poder.addNumber(by);
}

void OpenCreature::practiseStrength(std::int32_t times) {
    creation.ifor.addNumber(times);
}

void OpenCreature::practiseIntelligence(std::int32_t times) {
    creation.iint.addNumber(times);
}

void OpenCreature::practisePower(std::int32_t times) {
    creation.ipod.addNumber(times);
}

void OpenCreature::open(const LineRecord& saved, std::string path) {
    record().copyFrom(saved);
    const std::pair<ValueCell*, int> inOrder[] = {
        {&creation.idade, c::kAge},
        {&creation.donoconf, c::kOwnerConfidence},
        {&creation.conf, c::kConfidence},
        {&creation.humor, c::kHumour},
        {&creation.poder, c::kPower},
        {&creation.ifor, c::kStrengthPractice},
        {&creation.iint, c::kIntelligencePractice},
        {&creation.ipod, c::kPowerPractice},
    };
    for (const auto& [cell, line] : inOrder) cell->store(record().line(line));
    creation.setLevelsAfresh();
    file = std::move(path);
}

void OpenCreature::begin(std::string path) {
    file = std::move(path);
    const std::pair<ValueCell*, int> inOrder[] = {
        {&creation.idade, c::kAge},
        {&creation.conf, c::kConfidence},
        {&creation.donoconf, c::kOwnerConfidence},
        {&creation.humor, c::kHumour},
        {&creation.poder, c::kPower},
        {&creation.ifor, c::kStrengthPractice},
        {&creation.iint, c::kIntelligencePractice},
        {&creation.ipod, c::kPowerPractice},
    };
    for (const auto& [cell, line] : inOrder) cell->store(record().line(line));
    creation.setLevelsAfresh();
}

void OpenCreature::saveAndClose() {
    const std::pair<int, ValueCell*> mirrored[] = {
        {c::kAge, &creation.idade},
        {c::kOwnerConfidence, &creation.donoconf},
        {c::kConfidence, &creation.conf},
        {c::kHumour, &creation.humor},
        {c::kPower, &creation.poder},
        {c::kStrengthPractice, &creation.ifor},
        {c::kIntelligencePractice, &creation.iint},
        {c::kPowerPractice, &creation.ipod},
    };
    for (const auto& [line, cell] : mirrored) record().setLine(line, cell->text());
    record().save(resolvedPath(game.workingFolder(), file));
    file = c::kFallbackFile;

    creation.bf.store("0");
    creation.bi.store("0");
    creation.bonustimer.stop();
    for (ValueCell* cell : {&creation.idade, &creation.conf, &creation.humor, &creation.poder, &creation.ifor,
                            &creation.iint, &creation.ipod}) {
        cell->store("0");
    }
}

}  // namespace mrv
