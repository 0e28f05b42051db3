/*
 * Lets the player rewrite a creature's phrases and pictures, then applies the whole ascension at
 * one confirmation. Prepare copies the creature's lines into the edits, the picture buttons change
 * only those edits, and Button6Click writes them back together with the power and bonus gains. A
 * new picture first goes into the hidden `teste`, where its size is checked, and only then can it
 * be given a role. Closing without confirming leaves the creature's lines as they were.
 */
#include "game/life/ascension_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/world/event_log_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/numbers.h"

#include <map>
#include <string>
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
    // Expands to one Edit per line number, named after it: 37 becomes "L37". The fields therefore
    // come out in the order of `lines`, which lets one index serve both arrays.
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
    // The theme keeps these pointers, which lead into the member arrays and so stay valid as long
    // as the window does.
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
    wireHints();

    Button1.onClick = [this] { Button1Click(); };
    for (std::size_t role = 0; role < kPictureLines.size(); ++role) {
        roleButtons()[role]->onClick = [this, role] { assignPicture(role); };
    }
    Button6.setDefault(true);
    Button6.onClick = [this] { Button6Click(); };
    onClose = [this] { FormClose(); };
}

void AscensionWindow::wireHints() {
    const std::map<int, const char*> said = {
        {c::kGreetings, "Como seu morvelo cumprimenta quando tem pouca confiança"},
        {c::kGreetings + 1, "Como seu morvelo cumprimenta quando tem alguma confiança"},
        {c::kGreetings + 2, "Como seu morvelo cumprimenta quando tem muita confiança"},
        {c::kFarewells, "Como seu morvelo se despede quando tem pouca confiança"},
        {c::kFarewells + 1, "Como seu morvelo se despede quando tem alguma confiança"},
        {c::kFarewells + 2, "Como seu morvelo se despede quando tem muita confiança"},
        {c::kLeaveTaking, "O que seu morvelo diz ao se despedir num encontro"},
        {c::kHowItIs, "Como seu morvelo diz como está quando tem pouca confiança"},
        {c::kHowItIs + 1, "Como seu morvelo diz como está quando tem alguma confiança"},
        {c::kHowItIs + 2, "Como seu morvelo diz como está quando tem muita confiança"},
        {c::kOpinionsOfOwner, "O que seu morvelo diz de você quando não gosta de você"},
        {c::kOpinionsOfOwner + 1, "O que seu morvelo diz de você quando não tem preferência"},
        {c::kOpinionsOfOwner + 2, "O que seu morvelo diz de você quando gosta de você"},
        {c::kAgeAnswer, "Como seu morvelo responde quando lhe perguntam a idade"},
        {c::kBirthAnswer, "Como seu morvelo responde quando lhe perguntam do nascimento"},
        {c::kHappyPhrase, "O que seu morvelo diz quando está feliz"},
        {c::kSadPhrase, "O que seu morvelo diz quando está triste"},
        {c::kRacePhrases, "O que seu morvelo diz da sua raça quando tem pouca confiança"},
        {c::kRacePhrases + 1, "O que seu morvelo diz da sua raça quando tem alguma confiança"},
        {c::kRacePhrases + 2, "O que seu morvelo diz da sua raça quando tem muita confiança"},
    };
    // at() throws for a line without a hint, so a line added to kPhraseLines needs an entry in the
    // map too, or the window cannot be constructed.
    for (std::size_t i = 0; i < phrases.size(); ++i) phrases[i].setHint(said.at(kPhraseLines[i]));
    const std::array<const char*, 4> roles = {"normal", "piscando", "feliz", "triste"};
    for (std::size_t role = 0; role < roles.size(); ++role) {
        pictures[role].setHint(std::string("A figura do seu morvelo ") + roles[role]);
        roleButtons()[role]->setHint(std::string("Usa a figura aberta como a do seu morvelo ") + roles[role]);
        roleButtons()[role]->setDisabledHint("Abra uma figura de 200 por 200 pixels primeiro");
    }
    Button1.setHint("Escolha uma figura nova de 200 por 200 pixels");
    Button6.setHint("Ascende o seu morvelo com estas frases e figuras, uma vez só");
}

// The fields are refilled at each opening, so edits abandoned last time do not return.
// CoverButtons is matched by UncoverButtons in FormClose.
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
    // The roles stay disabled until Button1Click accepts a picture, so assignPicture has a chosen
    // file to name.
    for (Button* role : roleButtons()) role->setEnabled(false);
}

void AscensionWindow::FormClose() {
    game.main().UncoverButtons();
}

void AscensionWindow::Button1Click() {
    // Disabled before the dialog, so the early return below leaves no role button usable after a
    // picture of the wrong size.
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
    // Both sides must match exactly: 200 by 201 is refused. After a cancelled dialog the test runs
    // on the picture tried before, so an earlier good one enables the roles again and an earlier
    // bad one repeats the message.
    if (tried.width != kPictureSide || tried.height != kPictureSide) {
        game.ports().dialogs.information(kWrongSize);
        return;
    }
    ampic.setPicture(tried);
    for (Button* role : roleButtons()) role->setEnabled(true);
}

// Stores the bare file name, without its folder, in the edit; the creature's own line changes only
// in Button6Click.
void AscensionWindow::assignPicture(std::size_t role) {
    pictures[role].store(fileNameOf(chosenPicture));
}

void AscensionWindow::Button6Click() {
    // Declining returns before anything is written and leaves the window open with its edits.
    if (!game.ports().dialogs.confirm(kConfirmation)) return;
    OpenCreature& creature = game.creature();
    // The maximum rises by twice the stage gain: a maximum of 40 with a gain of 5 becomes 40 + 2 *
    // 5 = 50.
    creature.writeNumber(
        c::kMaxPower, add(creature.number(c::kMaxPower), multiply(2, creature.number(c::kStagePowerGain))));
    // Reads the line just written, so it must follow it; the live power is thereby set to the new
    // maximum.
    creature.livePower().store(creature.line(c::kMaxPower));
    creature.writeLine(c::kAscended, marker::kYes);
    creature.addToLine(c::kGeneratorBonus, kGeneratorBonusGain);
    for (std::size_t i = 0; i < phrases.size(); ++i) creature.writeLine(kPhraseLines[i], phrases[i].value());
    for (std::size_t i = 0; i < pictures.size(); ++i)
        creature.writeLine(kPictureLines[i], pictures[i].value());
    // Called once the phrase lines are written, so that it works from the new phrases and not the
    // old ones.
    creature.refreshConfidencePhrases();
    game.main().DisableAscension();
    // The same text goes to the event log and to the creature's own memories.
    const std::string ascended = ": " + creature.name() + " foi ascensionado!";
    game.reg().recordFact(EventLogWindow::Fact::Ascensions, ascended);
    creature.remember(LifeEventKind::Ascension, ascended);
    close();
}

}  // namespace mrv
