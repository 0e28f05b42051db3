/*
 * Runs a conversation between the open creature and one loaded from a file. opbutClick loads and
 * checks the partner; okClick checks the password, fixes both sides' phrases and pictures and
 * starts the timer, whose ticks play the steps in playStep. ativo holds yes while the conversation
 * runs, and FormClose reads it to tell leaving early from reaching the end. Affinity is written to
 * the partner's file and to the open creature's record during the steps, not when the conversation
 * starts.
 */
#include "game/life/encounter_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/life/reproduction_window.h"
#include "game/main/main_window.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/markers.h"
#include "records/password.h"
#include "records/world_record.h"

#include <cstdint>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kPictureFolder = "img1\\";

// Low, middle and high humour choose among a creature's three phrases of each kind.
int humourLevel(std::int32_t humour) {
    // The limits belong to the middle level: 15 gives 0, 16 and 34 give 1, 35 gives 2. sideOf adds
    // the result to the first line of a group of phrases, so it must stay within 0 to 2.
    if (humour < 16) return 0;
    if (humour > 34) return 2;
    return 1;
}

// Far, near and close humours: 0, 1, 2. Wide humours from a stranger's file must not overflow.
int closeness(std::int32_t own, std::int32_t partner) {
    // Humours of 20 and 25 differ by 5 and give 2, 20 and 26 give 1, 10 and 40 give 0. The order
    // of the two does not matter, so one result serves both sides.
    const std::int64_t distance = std::int64_t{own} - std::int64_t{partner};
    const std::int64_t absolute = distance < 0 ? -distance : distance;
    if (absolute < 6) return 2;
    if (absolute < 30) return 1;
    return 0;
}

constexpr const char* kPartnerFirst = "Escolha um morvelo que possa encontrar o seu";
constexpr const char* kMeetingUnderWay = "Os dois morvelos já estão conversando";

// The sad, normal and happy pictures, by closeness.
constexpr int kMoodPictures[] = {c::kCurrentSadPicture, c::kCurrentPicture, c::kCurrentHappyPicture};

}  // namespace

EncounterWindow::EncounterWindow(Game& game)
    : GameWindow(game, kId, "Encontro"), fasetimer(game.scheduler(), kStepMs, false) {
    declareTheme({.panels = {&Panel1, &nomecap}, .textFields = {&senha, &falacap}, .borders = {&borders}});
    pic1.setStretch(true);
    pic2.setStretch(true);
    senha.setMasked(true);
    ok.setDefault(true);
    opbut.setHint("Escolha o morvelo que o seu vai encontrar");
    senha.setHint("A senha do morvelo escolhido");
    ok.setHint("Começa a conversa dos dois morvelos, se a senha estiver certa");
    repro.setHint("Leva seu morvelo a ter um filho");
    // The button stays disabled until opbutClick accepts a partner, because okClick reads parmemo
    // without checking that one was loaded.
    ok.disableFor(kPartnerFirst);
    opbut.setDisabledHint(kMeetingUnderWay);
    opbut.onClick = [this] { opbutClick(); };
    ok.onClick = [this] { okClick(); };
    repro.onClick = [this] { reproClick(); };
    fasetimer.setHandler([this] { fasetimerTimer(); });
    onClose = [this] { FormClose(); };
}

void EncounterWindow::FormCreate() {
    markCreated();
    ApplyTheme();
}

void EncounterWindow::ApplyTheme() {
    GameWindow::ApplyTheme();
    // Painted after the base theme so that this colour is the one that stays. When the combo has
    // no colour, the base painting is left as it is.
    if (const auto& field = game.main().falacombo.color()) paintWindow(*field);
}

void EncounterWindow::showFromMainWindow() {
    Prepare();
    show();
    // Paired with UncoverButtons in FormClose.
    game.main().CoverButtons();
}

void EncounterWindow::Prepare() {
    ok.disableFor(kPartnerFirst);
    opbut.setEnabled(true);
    nomecap.setCaption("");
    falacap.setCaption("");
    senha.store("");
    pic1.clear();
    pic2.clear();
    pode.store("p");
    ativo.store(marker::kNo);
    fasetimer.stop();
}

// Runs on closing, whether the player leaves or the last step closes the window. ativo still at
// yes means the conversation was cut short and costs 5 confidence; it is reset before the penalty,
// so closing again does not charge twice.
void EncounterWindow::FormClose() {
    game.main().UncoverButtons();
    fasetimer.stop();
    if (ativo.text() == marker::kYes) {
        ativo.store(marker::kNo);
        game.creature().changeConfidence(-kLeavingPenalty);
    }
    game.musi().returnToMainTheme();
}

void EncounterWindow::opbutClick() {
    const auto chosen = game.ports().files.openFile({c::kFileFilter, 1, game.main().dir.text(), "", ""});
    if (!chosen) return;
    // A partner refused (or unreadable) now cannot be met through the button an earlier one enabled.
    ok.disableFor(kPartnerFirst);
    nomecap.setCaption("");
    parmemo.load(*chosen);
    partnerFile = *chosen;
    pode.store("p");
    // The checks run in turn and a later one overwrites an earlier one: a partner both too young
    // and dead ends as "n3", and the player is told that it is dead.
    if (parmemo.line(c::kCode) == game.creature().code()) pode.store("n1");
    if (parmemo.number(c::kAge) < parmemo.number(c::kChildhoodAge)) pode.store("n2");
    if (parmemo.line(c::kLifeState) == marker::kDead) pode.store("n3");

    Dialogs& dialogs = game.ports().dialogs;
    if (pode.text() == "p") {
        nomecap.setCaption(parmemo.line(c::kName));
        dialogs.information(kAskPassword);
        ok.setEnabled(true);
    } else if (pode.text() == "n1") {
        dialogs.information(kItself);
    } else if (pode.text() == "n2") {
        dialogs.information(kTooYoung);
    } else {
        dialogs.information(kDead);
    }
}

void EncounterWindow::okClick() {
    // A wrong password changes nothing, so ok stays enabled and the player can try again.
    if (!verifyPassword(parmemo, senha.value())) {
        game.ports().dialogs.warning(kWrongPassword);
        return;
    }
    // Everything the stranger's file could fail on is read before the conversation starts, so that a
    // bad file leaves no conversation half begun.
    OpenCreature& creature = game.creature();
    const std::int32_t ownHumour = creature.liveHumour().number();
    const std::int32_t partnerHumour = parmemo.number(c::kHumour);
    const int ownLevel = humourLevel(ownHumour);
    const int partnerLevel = humourLevel(partnerHumour);
    const int near = closeness(ownHumour, partnerHumour);
    const std::string& dir = game.main().dir.text();
    Pictures& pictures = game.ports().pictures;
    auto pictureOf = [&](const std::string& name) {
        return pictures.load(pathInFolder(dir, kPictureFolder, name));
    };

    // Both sides are built in locals and moved into the members once all four pictures are loaded,
    // so a failure on the way leaves own and partner as they were.
    Side me = sideOf(creature.record(), ownLevel, near);
    me.normal = pictureOf(me.normalPicture);
    me.mood = pictureOf(me.moodPicture);
    Side other = sideOf(parmemo, partnerLevel, near);
    other.normal = pictureOf(other.normalPicture);
    other.mood = pictureOf(other.moodPicture);

    own = std::move(me);
    partner = std::move(other);
    affine = near == 2;
    creature.remember(LifeEventKind::Encounter,
                      ": " + creature.name() + " encontra " + parmemo.line(c::kName) + "!");
    // Both buttons stay disabled until Prepare runs again. Loading another partner in
    // mid-conversation would replace parmemo and partnerFile, which step 6 still writes to.
    ok.disableFor(kMeetingUnderWay);
    opbut.setEnabled(false);
    fase.storeNumber(1);
    ativo.store(marker::kYes);
    game.musi().playTheme(game.musi().enc.value());
    // The first phrase comes with the first tick; until then the two normal pictures stand without
    // words.
    fasetimer.start();
    pic1.setPicture(own.normal);
    pic2.setPicture(partner.normal);
}

void EncounterWindow::reproClick() {
    // Prepared and shown first: a reproduction window that cannot be prepared leaves the player in the
    // encounter.
    game.repro().Prepare();
    game.repro().show();
    // close runs FormClose, which uncovers the main window's buttons, so they are covered again
    // afterwards for the reproduction window. Going there while a conversation runs counts as
    // leaving it and costs the penalty.
    close();
    game.main().CoverButtons();
}

void EncounterWindow::fasetimerTimer() {
    const int step = fase.number();
    // Counted before it plays, so that a step that fails is not played again every 5 seconds.
    fase.storeNumber(step + 1);
    playStep(step);
}

// Phrases of one kind lie on consecutive lines, so level 2 takes the third greeting, farewell and
// so on. The opinion and the mood picture follow closeness instead, and the values are copied, so
// later changes to the record do not alter the conversation.
EncounterWindow::Side EncounterWindow::sideOf(const LineRecord& record, int level, int near) {
    Side side;
    side.name = record.line(c::kName);
    side.code = record.line(c::kCode);
    side.greeting = record.line(c::kGreetings + level);
    side.farewell = record.line(c::kFarewells + level);
    side.howItIs = record.line(c::kHowItIs + level);
    side.aboutItsRace = record.line(c::kRacePhrases + level);
    side.opinion = record.line(c::kOpinionsOfOwner + near);
    side.thanks = record.line(c::kHappyPhrase);
    side.leaveTaking = record.line(c::kLeaveTaking);
    side.father = record.line(c::kFather);
    side.mother = record.line(c::kMother);
    side.normalPicture = record.line(c::kCurrentPicture);
    side.moodPicture = record.line(kMoodPictures[near]);
    return side;
}

// Parents are recognised by name, not by code. The mother is tested last, so her word wins when
// both parents bear the same name.
std::string EncounterWindow::addressed(const Side& speaker, const Side& other) {
    std::string address = other.name + ".";
    if (speaker.father == other.name) address = "pai.";
    if (speaker.mother == other.name) address = "mãe.";
    return address;
}

void EncounterWindow::say(const Side& speaker, const std::string& words) {
    falacap.setCaption(speaker.name + ": " + words);
}

// Compares identity codes with the ruler's in the world record. In steps 7 and 8 a ruler says its
// thanks in place of its usual phrase.
bool EncounterWindow::reigns(const Side& side) const {
    return side.code == game.main().info.line(world::kRulerCode);
}

// The open creature speaks on odd steps and the partner on even ones, up to step 10. Step 11 falls
// to the default case, which ends the conversation.
void EncounterWindow::playStep(int step) {
    switch (step) {
        case 1:
            say(own, own.greeting + addressed(own, partner));
            break;
        case 2:
            say(partner, partner.greeting + addressed(partner, own));
            break;
        case 3:
            say(own, own.leaveTaking);
            break;
        case 4:
            say(partner, partner.howItIs + partner.leaveTaking);
            break;
        case 5:
            say(own, own.howItIs);
            break;
        case 6: {
            say(partner, partner.opinion);
            pic2.setPicture(partner.mood);
            // A copy, because setLine changes the record and the old text is needed afterwards to
            // see whether the change took hold. Codes are appended with no separator and looked up
            // as substrings, so a code already present is not added again.
            const std::string affinities = parmemo.line(c::kAffinities);
            if (affine && affinities.find(own.code) == std::string::npos) {
                parmemo.setLine(c::kAffinities, affinities + own.code);
                // A file too short to hold the line is left alone.
                if (parmemo.line(c::kAffinities) != affinities) parmemo.save(partnerFile);
            }
            break;
        }
        case 7: {
            say(own, reigns(own) ? own.thanks : own.opinion);
            pic1.setPicture(own.mood);
            OpenCreature& creature = game.creature();
            const std::string& affinities = creature.line(c::kAffinities);
            // The missing code is also the condition for the 10 points of confidence: meeting the
            // same affine partner again gives nothing more.
            if (affine && affinities.find(partner.code) == std::string::npos) {
                creature.writeLine(c::kAffinities, affinities + partner.code);
                creature.changeConfidence(kAffinityGain);
            }
            break;
        }
        case 8:
            say(partner, reigns(partner) ? partner.thanks : partner.aboutItsRace);
            pic2.setPicture(partner.normal);
            break;
        case 9:
            pic1.setPicture(own.normal);
            say(own, own.farewell + addressed(own, partner));
            break;
        case 10:
            say(partner, partner.farewell + addressed(partner, own));
            break;
        default:
            // Cleared before close, since FormClose would otherwise take the finished conversation
            // for one left early and charge the penalty.
            ativo.store(marker::kNo);
            close();
            break;
    }
}

}  // namespace mrv
