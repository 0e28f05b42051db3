#include "game/life/ascension_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <utility>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kPictureFolder = "img1\\";
constexpr const char* kBitmapFilter = "Arquivos de bitmap (*.bmp)|*.bmp";
constexpr std::int32_t kGeneratorBonusGain = 3;

template <std::size_t Count, std::size_t... Index>
std::array<Edit, Count> makeFields(Window& owner, const std::array<int, Count>& lines,
                                   std::index_sequence<Index...>) {
    return {Edit(owner, "L" + std::to_string(lines[Index]))...};
}

template <std::size_t Count>
std::array<Edit, Count> makeFields(Window& owner, const std::array<int, Count>& lines) {
    return makeFields(owner, lines, std::make_index_sequence<Count>());
}

}  // namespace

AscensionWindow::AscensionWindow(Game& game)
    : GameWindow(game, kId, "Ascensão"),
      phrases(makeFields(*this, kPhraseLines)),
      pictures(makeFields(*this, kPictureLines)) {
    std::vector<Control*> fields;
    for (Edit& field : phrases) fields.push_back(&field);
    for (Edit& field : pictures) {
        field.setReadOnly(true);
        fields.push_back(&field);
    }
    declareTheme({.panels = {&book}, .textFields = fields, .borders = {&borders}});
    book.setCaption("Ascensão");
    ampic.setStretch(true);
    teste.hide();

    Button1.onClick = [this] { Button1Click(); };
    for (std::size_t role = 0; role < kPictureLines.size(); ++role) {
        roleButtons()[role]->onClick = [this, role] { assignPicture(role); };
    }
    Button6.setDefault(true);
    Button6.onClick = [this] { Button6Click(); };
    onClose = [this] { FormClose(); };
}

void AscensionWindow::showFromMainWindow() {
    ApplyTheme();
    Prepare();
    show();
    game.main().CoverButtons();
}

void AscensionWindow::Prepare() {
    const OpenCreature& creature = game.creature();
    ampic.setPicture(game.ports().pictures.load(
        pathInFolder(game.programFolder(), kPictureFolder, creature.line(c::kCurrentPicture))));
    for (std::size_t i = 0; i < phrases.size(); ++i) phrases[i].store(creature.line(kPhraseLines[i]));
    for (std::size_t i = 0; i < pictures.size(); ++i) pictures[i].store(creature.line(kPictureLines[i]));
    for (Button* role : roleButtons()) role->setEnabled(false);
}

void AscensionWindow::FormClose() {
    game.main().UncoverButtons();
}

void AscensionWindow::Button1Click() {
    for (Button* role : roleButtons()) role->setEnabled(false);
    const auto chosen = game.ports().files.openPicture(
        {kBitmapFilter, 1, dataPath(game.programFolder(), kPictureFolder), "", ""});
    if (chosen) {
        // Taken only once it reads: a later cancel re-checks the picture in `teste`, and the roles give
        // the name of the one it shows.
        teste.setPicture(game.ports().pictures.load(*chosen));
        chosenPicture = *chosen;
    }
    const Picture& tried = teste.picture();
    if (tried.width != kPictureSide || tried.height != kPictureSide) {
        game.ports().dialogs.information(kWrongSize);
        return;
    }
    ampic.setPicture(tried);
    for (Button* role : roleButtons()) role->setEnabled(true);
}

void AscensionWindow::assignPicture(std::size_t role) {
    pictures[role].store(fileNameOf(chosenPicture));
}

void AscensionWindow::Button6Click() {
    if (!game.ports().dialogs.confirm(kConfirmation)) return;
    OpenCreature& creature = game.creature();
    creature.writeNumber(
        c::kMaxPower, add(creature.number(c::kMaxPower), multiply(2, creature.number(c::kStagePowerGain))));
    creature.livePower().store(creature.line(c::kMaxPower));
    creature.writeLine(c::kAscended, marker::kYes);
    creature.addToLine(c::kGeneratorBonus, kGeneratorBonusGain);
    for (std::size_t i = 0; i < phrases.size(); ++i) creature.writeLine(kPhraseLines[i], phrases[i].value());
    for (std::size_t i = 0; i < pictures.size(); ++i)
        creature.writeLine(kPictureLines[i], pictures[i].value());
    creature.refreshConfidencePhrases();
    game.main().DisableAscension();
    game.reg().recordFact(EventLogWindow::Fact::Ascensions, ": " + creature.name() + " foi ascensionado!");
    close();
}

}  // namespace mrv
