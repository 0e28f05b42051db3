/*
 * Reads spells from the book, checks whether the open creature may cast them, and casts them on
 * the creature itself or on another creature's file. A spell is known by the number of its first
 * line, and its parts lie at fixed offsets from there. Button2Click puts the costs in the captions
 * `pod` and `podperm`; lowerCostsBy may reduce them there, and usarClick and payForSpell read them
 * back, so the captions are the price and not just a display. The window also trades maximum power
 * for counter magic, dismisses the familiar, and deletes, locates and merges spells in the loaded
 * book.
 */
#include "game/activities/magic_window.h"

#include "game/activities/familiar_window.h"
#include "game/activities/spell_effects.h"
#include "game/game.h"
#include "game/life/creation_window.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/text_search.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <algorithm>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kBackground = "img2\\magfundo.bmp";
constexpr const char* kSpellPictureFolder = "img3\\";
constexpr int kCounterMagicStep = 5;
constexpr const char* kCastHint = "Lança o feitiço escolhido no alvo escolhido";
constexpr const char* kChooseFirst = "Escolha um feitiço pelo número ou pelo nome e clique em OK";
constexpr const char* kRestricted = "Este feitiço é só para os morvelos que ele nomeia: ";

}  // namespace

MagicWindow::MagicWindow(Game& game)
    : GameWindow(game, kId, "Magia"),
      classButtons{Button(*this, "s1", "I"),  Button(*this, "s2", "II"), Button(*this, "s3", "III"),
                   Button(*this, "s4", "IV"), Button(*this, "s5", "V"),  Button(*this, "s6", "VI"),
                   Button(*this, "s7", "VII")},
      simplifyButtons{Button(*this, "h1", "Simplificar Feitiço"), Button(*this, "h2", "Simplificar Feitiço"),
                      Button(*this, "h3", "Simplificar Feitiço"), Button(*this, "h4", "Simplificar Feitiço"),
                      Button(*this, "h5", "Simplificar Feitiço"), Button(*this, "h6", "Simplificar Feitiço")},
      familiarButtons{Button(*this, "t1a", "Requisitar Auxílio do Familiar"),
                      Button(*this, "t2a", "Requisitar Auxílio do Familiar"),
                      Button(*this, "t3a", "Requisitar Auxílio do Familiar"),
                      Button(*this, "t4a", "Requisitar Auxílio do Familiar"),
                      Button(*this, "t5a", "Requisitar Auxílio do Familiar"),
                      Button(*this, "t6a", "Requisitar Auxílio do Familiar"),
                      Button(*this, "t7a", "Requisitar Auxílio do Familiar")},
      bookFile(dataPath(game.programFolder(), kBookFile)) {
    declareTheme({.panels = {&book},
                  .textFields = {&num, &craca, &cnome, &erase, &ctexto, &feitlocal, &crestri, &fnome, &felem},
                  .borders = {&borders}});
    wireCasting();
    wireCreation();
    explainCasting();
    explainCreation();
    onClose = [this] { FormClose(); };
}

void MagicWindow::explainCasting() {
    usar.setHint(kCastHint);
    num.setHint("O número da linha do livro em que o feitiço começa");
    feiticos.setHint("Os feitiços do livro pelo nome: escolha um para pôr o número dele em \"Número:\"");
    Button2.setHint("Lê no livro o feitiço desse número: nome, custos e se o seu morvelo pode usá-lo");
    si.setHint("O feitiço cai sobre o seu próprio morvelo");
    outro.setHint("O feitiço cai sobre o morvelo do arquivo aberto em \"Abrir\"");
    Button1.setHint("Escolhe o arquivo de outro morvelo para ser o alvo do feitiço");
    contrabar.setHint("Quantos pontos de Poder máximo guardar como contramágica");
    Button4.setHint("Troca Poder máximo por contramágica, que protege o seu morvelo de feitiços alheios");
    fambutton.setHint("Dispensa o familiar do seu morvelo");
    Button5.setHint("Abre o livro de feitiços para criar, apagar, localizar e juntar feitiços");
}

void MagicWindow::wireCasting() {
    Button2.onClick = [this] { Button2Click(); };
    Button1.onClick = [this] { Button1Click(); };
    usar.onClick = [this] { usarClick(); };
    feiticos.onSelect = [this] { feiticosSelect(); };
    Button4.onClick = [this] { Button4Click(); };
    fambutton.onClick = [this] { fambuttonClick(); };
    Button10.onClick = [this] { Button10Click(); };
    Button8.onClick = [this] { Button8Click(); };
    Button9.onClick = [this] { Button9Click(); };
    BitBtn1.onClick = [this] { bok.setPage("local"); };
    BitBtn2.onClick = [this] { bok.setPage("Intro"); };
    book.onChange = [this] { updateDefaultButton(); };
    bok.onChange = [this] { updateDefaultButton(); };
    updateDefaultButton();
    si.check();
    // The other target cannot be picked by hand; Button1Click checks it once a creature's file has
    // been chosen.
    outro.setEnabled(false);
    allowCasting(false);
    contrabar.setLargeChange(kCounterMagicStep);
    // Moving the bar changes the caption and nothing else. Button4Click takes the wanted amount
    // from that caption, so the two have to agree.
    contrabar.onChange = [this] { contracount.setCaption(numberText(contrabar.position())); };
}

void MagicWindow::FormCreate() {
    book.setPage("Magia");
    markCreated();
    Image1.setPicture(game.ports().pictures.load(dataPath(game.programFolder(), kBackground)));
    // From here on the window works on this copy of the book in memory.
    magimemo = bookFile.load();
}

void MagicWindow::showFromMainWindow() {
    game.main().CoverButtons();
    Prepare();
    show();
    game.musi().playTheme(game.musi().magia.value());
}

// Puts the window back to no spell and the creature itself as target. The number of the last spell
// read is not cleared, but it cannot be cast, because casting stays disabled until Button2Click
// approves a spell again.
void MagicWindow::Prepare() {
    const OpenCreature& creature = game.creature();
    erase.store("0");
    CountSpells();
    game.fam().Button1.setEnabled(true);
    book.setPage("Magia");
    fambutton.setEnabled(creature.line(c::kFamiliarName) != marker::kNil);
    si.check();
    ApplyTheme();
    allowCasting(false);
    magitxt.setCaption("");
    magipic.clear();
    nomefeit.setCaption("");
    nomealvo.setCaption("");
    num.store("0");
    pod.setCaption("0");
    podperm.setCaption("0");
    // The bar starts at the counter magic the creature already has, so pressing the button without
    // moving it trades nothing.
    const std::int32_t counterMagic = creature.number(c::kCounterMagic);
    contracount.setCaption(numberText(counterMagic));
    contrabar.setPosition(counterMagic);
}

void MagicWindow::FormClose() {
    game.main().UncoverButtons();
    game.musi().returnToMainTheme();
}

// Rebuilds the list of names and, beside it, the line numbers in `listedSpells`; entry i of one
// belongs to entry i of the other. It has to run after each change to the spells of the book, or a
// choice in the list would give an outdated number.
void MagicWindow::CountSpells() {
    quantfeit.setCaption(numberText(spell::countSpells(magimemo)));
    listedSpells.clear();
    std::vector<std::string> names;
    for (auto& [first, name] : spell::spellNames(magimemo)) {
        listedSpells.push_back(first);
        names.push_back(std::move(name));
    }
    feiticos.setItems(std::move(names));
}

void MagicWindow::feiticosSelect() {
    const int index = feiticos.itemIndex();
    // Without this check an index outside the list, such as a negative one for no choice, would
    // read past the line numbers.
    if (index < 0 || index >= static_cast<int>(listedSpells.size())) return;
    // Fills in the number only; the spell is not read or checked until Button2Click runs.
    num.store(numberText(listedSpells[static_cast<std::size_t>(index)]));
}

void MagicWindow::allowCasting(bool allowed, const std::string& reason) {
    if (allowed) {
        usar.setEnabled(true);
        return;
    }
    // An empty reason stands for no spell chosen yet and gets the general hint.
    usar.disableFor(reason.empty() ? kChooseFirst : reason);
}

bool MagicWindow::bookHolds(std::string_view word) const {
    // Stops at the first line that holds the word; an empty book gives false.
    return std::ranges::any_of(magimemo.lines(),
                               [word](const std::string& line) { return holds(line, word); });
}

void MagicWindow::saveBook() {
    saveKept(bookFile, magimemo);
}

// The Enter key belongs to one button at a time. The two conditions name different pages of
// `book`, so both cannot be true, and on the remaining pages neither button has it. The second
// depends on both page controls, which is why each of them calls this when it changes.
void MagicWindow::updateDefaultButton() {
    Button2.setDefault(book.page() == "Magia");
    Button8.setDefault(book.page() == "Criar" && bok.page() == "local");
}

// Reads the spell and tests, in this order, permanent cost, power, restriction and intelligence.
// The first test that fails disables casting and gives its reason as the hint, so the player sees
// one reason at a time.
void MagicWindow::Button2Click() {
    const std::int32_t first = parseNumber(num.value());
    // A number at which no spell starts leaves the spell read before, its costs and its permission
    // as they were.
    if (!spell::isSpell(magimemo, first)) {
        game.ports().dialogs.information("A linha " + numberText(first) + " não corresponde a um feitiço!");
        return;
    }
    // Withdrawn before the captions change, so that the old permission cannot serve the new spell.
    allowCasting(false);
    nomefeit.setCaption(magimemo.line(first + spell::kName));
    pod.setCaption(magimemo.line(first + spell::kCost));
    podperm.setCaption(magimemo.line(first + spell::kPermanentCost));

    OpenCreature& creature = game.creature();
    const std::int32_t cost = parseNumber(pod.caption());
    const std::int32_t permanentCost = parseNumber(podperm.caption());
    // Having exactly the cost is enough, here and for the live power below.
    if (creature.number(c::kMaxPower) < permanentCost) {
        return allowCasting(false, "Este feitiço custa " + numberText(permanentCost) +
                                       " de Poder Permanente, e o Poder máximo do seu morvelo é " +
                                       creature.line(c::kMaxPower) + ".");
    }
    if (creature.livePower().number() < cost) {
        return allowCasting(false, "Este feitiço custa " + numberText(cost) +
                                       " de Poder, e o seu morvelo tem " + creature.livePower().text() +
                                       " agora.");
    }
    // This, and not the number field, is what usarClick casts, so typing another number after the
    // check does not change the spell.
    selectedSpell = first;
    const std::string& restriction = magimemo.line(first + spell::kRestriction);
    // Being named by code or by race is enough; the spell is refused when the restriction holds
    // neither.
    if (restriction != marker::kNil && !holds(restriction, creature.code()) &&
        !holds(restriction, creature.line(c::kRace)))
        return allowCasting(false, kRestricted + restriction);
    // The live bonus counts too, so the laboratory's "ME" mixture can bring a spell within reach.
    const std::int32_t intelligence =
        add(creature.number(c::kIntelligence), creature.intelligenceBonus().number());
    // A spell that costs 10 and 2 permanent asks for an intelligence of 10 + 2 x 2 = 14.
    const std::int32_t needed = add(cost, multiply(2, permanentCost));
    if (intelligence < needed) {
        return allowCasting(false, "Este feitiço pede Inteligência " + numberText(needed) +
                                       " (o custo em Poder mais o dobro do Permanente); a do seu morvelo é " +
                                       numberText(intelligence) + ".");
    }
    allowCasting(true);
}

void MagicWindow::Button1Click() {
    const OpenCreature& creature = game.creature();
    // If the choice is cancelled, the target loaded earlier stays, and the tests below run on it
    // again.
    if (const auto chosen = game.ports().files.openFile({c::kFileFilter, 1, game.programFolder(), "", ""})) {
        alvomemo.load(*chosen);
        // Kept because usarClick writes the changed target back to this same file.
        targetFile = *chosen;
        nomealvo.setCaption(alvomemo.line(c::kName));
        outro.check();
    }
    // The creature's own file is no other target: the choice returns to the creature itself, which
    // is changed through its live values and not through a file.
    if (alvomemo.line(c::kCode) == creature.code()) {
        nomealvo.setCaption("");
        si.check();
    } else if (alvomemo.line(c::kAscended) == marker::kYes && creature.line(c::kAscended) == marker::kNo) {
        nomealvo.setCaption("");
        si.check();
        game.ports().dialogs.information(creature.name() + " não pode usar magia em morvelos ascensionados!");
    }
}

// Shows the spell's text and picture and gives the caster its practice. A repelled spell does not
// come here, so it teaches nothing.
void MagicWindow::showSpellCast(int first) {
    OpenCreature& creature = game.creature();
    game.ports().dialogs.information(kCast);
    magitxt.setCaption(magimemo.line(first + spell::kText));
    const std::string& picture = magimemo.line(first + spell::kPicture);
    if (picture != marker::kNil)
        magipic.setPicture(
            game.ports().pictures.load(pathInFolder(game.programFolder(), kSpellPictureFolder, picture)));
    // Taken from the book and not from the captions, so a price lowered by lowerCostsBy does not
    // lower the practice. A spell of 10 and 3 permanent gives 3 x 3 + 10 = 19 to intelligence and
    // the same to power.
    const std::int32_t permanentCost = magimemo.number(first + spell::kPermanentCost);
    const std::int32_t gain =
        add(multiply(permanentCost, permanentCost), magimemo.number(first + spell::kCost));
    creature.practiseIntelligence(gain);
    creature.practisePower(gain);
}

// Casts the spell that Button2Click approved. On the creature itself the effects come first and
// the payment after; on another creature the target's file is written before the caster pays. Both
// ways end by recording the event and saving the play.
void MagicWindow::usarClick() {
    const int first = selectedSpell;
    // One approval is good for one cast: the spell must be read again, against what the creature
    // has left, before the next.
    allowCasting(false);
    game.fam().Button1.setEnabled(true);
    // A reference into the book, so the book must not change until the pairs have been applied.
    const std::string& kind = magimemo.line(first + spell::kKind);
    const std::vector<spell::Pair> pairs = spell::pairs(magimemo, first);

    if (si.checked()) {
        showSpellCast(first);
        OpenCreature& caster = game.creature();
        for (const auto& [key, value] : pairs) castOnCaster(caster, kind, key, value);
        payForSpell();
        caster.remember(LifeEventKind::Spell,
                        ": " + caster.name() + " lança " + magimemo.line(first + spell::kName) + " em si!");
        game.main().SavePlay();
        return;
    }
    const std::int32_t cost = parseNumber(pod.caption());
    const std::int32_t permanentCost = parseNumber(podperm.caption());
    // Worked on a copy and written before anything else: a pair that fails or a file that cannot be
    // written leaves the target as its file holds it, and the caster neither pays nor gains.
    LineRecord target = alvomemo;
    // The target needs at least the whole price the caster pays: against 10 and 3 permanent, 13
    // repels the spell and 12 does not.
    const bool countered = target.number(c::kCounterMagic) >= add(cost, permanentCost);
    if (countered) {
        // Repelling uses up the permanent part alone, so 13 falls to 10. As the test above asked
        // for both parts, what remains is at least the power cost.
        target.addNumber(c::kCounterMagic, -permanentCost);
    } else {
        for (const auto& [key, value] : pairs) castOnTarget(target, kind, key, value);
    }
    target.save(targetFile);
    // The loaded target follows the file, so a second spell on the same creature starts from the
    // result of this one. `target` must not be read after the move.
    alvomemo = std::move(target);
    // The caster pays for a repelled spell as well.
    payForSpell();
    OpenCreature& caster = game.creature();
    caster.remember(LifeEventKind::Spell,
                    ": " + caster.name() + " lança " + magimemo.line(first + spell::kName) + " em " +
                        alvomemo.line(c::kName) + (countered ? ", que o repele!" : "!"));
    if (countered) {
        game.ports().dialogs.information(kCounterMagicUsed);
    } else {
        showSpellCast(first);
    }
    game.main().SavePlay();
}

// Takes the permanent cost from the maximum power and the other from the live power. Both come
// from the captions, so they must still hold the price of the spell being cast.
void MagicWindow::payForSpell() {
    OpenCreature& creature = game.creature();
    creature.addToLine(c::kMaxPower, -parseNumber(podperm.caption()));
    creature.spendPower(parseNumber(pod.caption()));
}

// Sets the counter magic to the wanted amount and pays for an increase out of maximum power. With
// a maximum of 20 and 5 already stored, asking for 12 costs 7 and leaves a maximum of 13.
void MagicWindow::Button4Click() {
    OpenCreature& creature = game.creature();
    const std::int32_t maximum = creature.number(c::kMaxPower);
    const std::int32_t current = creature.number(c::kCounterMagic);
    const std::int32_t wanted = parseNumber(contracount.caption());
    // Only the difference has to be covered, and spending the whole maximum is allowed. On refusal
    // the caption and the bar return to the stored amount.
    if (maximum < subtract(wanted, current)) {
        game.ports().dialogs.information(creature.name() + " não tem poder suficiente!");
        contracount.setCaption(numberText(current));
        contrabar.setPosition(current);
        return;
    }
    // Lowering the counter magic gives no maximum power back: going from 5 to 3 leaves the maximum
    // as it was.
    if (wanted > current) creature.writeNumber(c::kMaxPower, subtract(add(maximum, current), wanted));
    const std::int32_t newMaximum = creature.number(c::kMaxPower);
    // Live power may not stay above the maximum that has just been lowered.
    if (newMaximum < creature.livePower().number()) creature.livePower().storeNumber(newMaximum);
    game.novo().refreshBars();
    creature.writeNumber(c::kCounterMagic, wanted);
    game.ports().dialogs.information(kCounterMagicReady);
}

// Asks first, since the familiar's name is overwritten. The creature gains one point of maximum
// power and keeps a fifth of its live confidence: 50 becomes 10.
void MagicWindow::fambuttonClick() {
    if (!game.ports().dialogs.confirm(kDismissQuestion)) return;
    OpenCreature& creature = game.creature();
    creature.writeLine(c::kFamiliarName, marker::kNil);
    creature.addToLine(c::kMaxPower, 1);
    creature.liveConfidence().storeNumber(divide(creature.liveConfidence().number(), 5));
    game.ports().dialogs.information(kDismissed);
    // There is no familiar left to dismiss; Prepare decides again from the creature's record at
    // the next opening.
    fambutton.setEnabled(false);
}

// Reduces the price in the captions, which is what will be paid. A familiar's power of 20 turns 30
// and 3 permanent into 10 and 1, because the permanent cost falls by a tenth of that power.
// Neither goes below 0, as a negative price would give power to the caster. A second call lowers
// the price further.
void MagicWindow::lowerCostsBy(std::int32_t familiarPower) {
    pod.setCaption(numberText(std::max(0, subtract(parseNumber(pod.caption()), familiarPower))));
    podperm.setCaption(
        numberText(std::max(0, subtract(parseNumber(podperm.caption()), divide(familiarPower, 10)))));
}

void MagicWindow::Button10Click() {
    OpenCreature& creature = game.creature();
    Dialogs& dialogs = game.ports().dialogs;
    // The right to delete belongs to the creature whose code the world record holds as ruler. This
    // refusal and the next come before the penalty, so they cost nothing.
    if (game.main().info.line(world::kRulerCode) != creature.code()) {
        dialogs.information(kOnlyTheRulerDeletes);
        return;
    }
    const std::int32_t first = parseNumber(erase.value());
    if (!spell::isSpell(magimemo, first)) {
        dialogs.information(kNotASpellToDelete);
        return;
    }
    // The first line is overwritten and no line is removed, so the spells after it keep their
    // numbers.
    magimemo.setLine(first, spell::kDeleted);
    dialogs.information(magimemo.line(first + spell::kName) + " apagado!");
    // The penalty is taken from the maximum power, which stops at 0.
    creature.writeNumber(c::kMaxPower,
                         std::max(0, subtract(creature.number(c::kMaxPower), kDeletionPenalty)));
    CountSpells();
}

void MagicWindow::Button8Click() {
    // The result may be empty and is read only in the branch where a spell was found. The search
    // field is cleared either way.
    const auto found = spell::locate(magimemo, feitlocal.value());
    Label41.setCaption(found ? "Feitiço número " + numberText(*found) + "." : kNotLocated);
    feitlocal.store("");
}

// Adds the pages of another file to the end of the loaded book, so the numbers of the spells
// already there do not change. Nothing is compared on the way: merging the same file twice puts
// its spells in twice.
void MagicWindow::Button9Click() {
    const auto chosen = game.ports().files.openFile({spell::kFileFilter, 1, game.programFolder(), "", ""});
    if (!chosen) return;
    // Loaded into a record of its own first, so the book is not touched until the file has been
    // read.
    LineRecord pages;
    pages.load(*chosen);
    for (const std::string& line : pages.lines()) magimemo.append(line);
    CountSpells();
    bok.setPage("Intro");
}

}  // namespace mrv
