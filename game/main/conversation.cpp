// Talking to the open creature: the player's phrase, the creature's answer pieced together from its own
// record, the face the player wears, and the one phrase that ends everything.
#include "game/activities/magic_window.h"
#include "game/activities/oracle_window.h"
#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "game/text_search.h"
#include "game/world/music_window.h"
#include "records/creature_record.h"
#include "records/numbers.h"

#include <initializer_list>

namespace mrv {
namespace {

namespace c = creature;

// Each sixth change of the phrase box trains intelligence once.
constexpr std::int32_t kPhrasesPerLesson = 5;
constexpr std::int32_t kConvincedAbove = 45;
constexpr std::int32_t kDoubtfulBelow = 6;
constexpr std::int32_t kConvictionGain = 3;
constexpr const char* kRealityPhrase = "Lvn plvn p ";
constexpr const char* kRealityMarker = "ERRO";
constexpr const char* kGodsPicture = "img2\\deuses.bmp";

bool holdsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (holds(text, part)) return true;
    }
    return false;
}

struct Emoticon {
    const char* text;
    char face;
};
// Tested in this order; the last one found wins.
constexpr Emoticon kEmoticons[] = {{":)", 'f'}, {":|", 'n'}, {":(", 't'},
                                   {";)", 'z'}, {":/", 's'}, {":\\", 's'}};

}  // namespace

// An emoticon in the phrase picks the player's face, and without one the face stays as it was. For
// ":) ;)" the loop first sets 'f' and then 'z', so 'z' is worn. Each change also counts in falas,
// whose handler gives the lesson.
void MainWindow::falacomboChange() {
    falas.addNumber(1);
    const std::string& text = falacombo.text().text();
    char face = 0;
    for (const Emoticon& emoticon : kEmoticons) {
        if (holds(text, emoticon.text)) face = emoticon.face;
    }
    if (face != 0) selectFace(face);
}

void MainWindow::falasChange() {
    if (falas.number() <= kPhrasesPerLesson) return;
    game.creature().practiseIntelligence(1);
    // This store calls the handler again, which returns at its first line because 0 is not above
    // kPhrasesPerLesson.
    falas.store("0");
}

// The tests do not exclude each other, and their pieces are added in the order of the tests. "Olá,
// que idade você tem?" draws the greeting, if Eitimer is off, and then the age.
void MainWindow::FalarClick() {
    OpenCreature& creature = game.creature();
    const std::string spoken = falacombo.text().text();
    const std::string& owner = creature.line(c::kCreator);

    seqtimer.stop();
    bt1.stop();
    bt2.stop();
    bt1.start();
    // The pieces below are appended to the caption, so the previous answer must be cleared before
    // them.
    Falacaption.setCaption("");
    falatimer.stop();
    falatimer.start();
    showCreature(creature.line(c::kCurrentPicture));

    if (holdsAny(spoken, {"Oi", "oi", "Olá", "olá"})) {
        // A creature still waiting for its greeting is content with it and does not answer.
        if (!Eitimer.enabled()) addToSpeech(creature.greeting() + owner + "! ");
        // Stopped only after the test above, which would otherwise always find it off and let the
        // creature answer.
        Eitimer.stop();
    }
    // Without its first letter the second part matches both "Como você está" and "como você está".
    if (holdsAny(spoken, {"vai você", "omo você está"})) addToSpeech(creature.howItIs());
    if (holds(spoken, "acha de mim")) addToSpeech(creature.opinionOfOwner());
    if (holdsAny(spoken, {"idade", "anos você tem"})) {
        // liveAge counts ticks of agetimer, so it is turned into years before it is told.
        const std::int32_t years = divide(creature.liveAge().number(), c::kTicksPerYear);
        addToSpeech(creature.line(c::kAgeAnswer) + numberText(years) + " anos. ");
    }
    if (holds(spoken, "você nasceu"))
        addToSpeech(creature.line(c::kBirthAnswer) + creature.line(c::kBirthYear) + ". ");
    if (holds(spoken, "pais"))
        addToSpeech(creature.line(c::kFather) + " e " + creature.line(c::kMother) + ". ");
    if (holdsAny(spoken, {"sua raça", creature.line(c::kRace)})) addToSpeech(creature.aboutItsRace());
    startMatchingSequences(spoken);
    if (holds(spoken, "chau")) addToSpeech(creature.farewell() + owner + "! ");

    // Comes after the answers, so that the happy or sad phrase follows them and the face's picture
    // can replace the one shown above.
    wearFace(spoken);

    // The phrase has to equal kRealityPhrase followed by the owner's name, with nothing before or
    // after it. While the book holds the marker that enterRealityMode appends, the phrase does not
    // start the mode.
    const bool realityBookOpen = !game.magi().bookHolds(kRealityMarker);
    if (spoken == kRealityPhrase + owner && realityBookOpen) enterRealityMode();
    falacombo.text().store("");
}

void MainWindow::addToSpeech(std::string_view piece) {
    Falacaption.setCaption(Falacaption.caption() + std::string(piece));
}

// Lets the chosen face act on the creature. An empty rosto counts as 'n', and 'n', like a code
// without a case, changes nothing. The other cases stop both blink timers before they change the
// picture and start bt1 afterwards, so a blink under way cannot overwrite it.
void MainWindow::wearFace(std::string_view spoken) {
    OpenCreature& creature = game.creature();
    const char face = rosto.text().empty() ? 'n' : rosto.text().front();
    switch (face) {
        case 'f':
        case 't': {
            const bool glad = face == 'f';
            const std::int32_t by = glad ? 1 : -1;
            bt1.stop();
            bt2.stop();
            showCreature(creature.line(glad ? c::kCurrentHappyPicture : c::kCurrentSadPicture));
            bt1.start();
            creature.changeHumour(by);
            creature.changeOwnerConfidence(by);
            creature.addToLine(c::kOwnerConfidence, by);
            addToSpeech(creature.line(glad ? c::kHappyPhrase : c::kSadPhrase));
            break;
        }
        case 's':
            bt1.stop();
            bt2.stop();
            showCreature(creature.line(c::kCurrentPicture));
            bt1.start();
            creature.changeConfidence(-1);
            creature.changeOwnerConfidence(-1);
            break;
        case 'z':
            bt1.stop();
            bt2.stop();
            // Both limits are strict: 46 convinces, 5 brings doubt, and from 6 to 45 the face
            // changes nothing. An empty phrase cannot convince but can still bring doubt.
            if (!spoken.empty() && creature.liveConfidence().number() > kConvincedAbove) {
                showCreature(creature.line(c::kCurrentHappyPicture));
                creature.changeConfidence(1);
                creature.changeOwnerConfidence(kConvictionGain);
            }
            if (creature.liveConfidence().number() < kDoubtfulBelow) {
                showCreature(creature.line(c::kCurrentSadPicture));
                creature.changeConfidence(-1);
                creature.changeOwnerConfidence(-kConvictionGain);
            }
            bt1.start();
            break;
        default:
            break;
    }
}

void MainWindow::enterRealityMode() {
    const std::string owner = game.creature().line(c::kCreator);
    game.magi().magimemo.append(kRealityMarker);

    DisableCreatureButtons();
    backpanel.show();
    for (MenuItem* menu : {&Morvelo1, &Janelas1, &Tempo1, &Ajuda1}) menu->setEnabled(false);

    // Taken before ampic gets kGodsPicture below, so that the season and border boxes show the
    // creature.
    const Picture creature = ampic.picture();
    for (PictureBox* box : {&sazonpic, &b(1), &b(2), &b(3), &b(4), &b(5)}) {
        box->setStretch(true);
        box->setPicture(creature);
    }
    maximise();

    game.musi().playFile(game.settings().realityTune);
    loadPicture(ampic, kGodsPicture);
    // falatimer would clear the caption set next, and bt1 would draw a blink over the new picture,
    // so both are stopped in this method.
    falatimer.stop();
    Falacaption.setCaption("Bem vindo ao modo REALIDADE, " + owner +
                           ". Por favor, toque a tela de seu computador.");
    game.taro().offtimer.start();
    bt1.stop();
}

}  // namespace mrv
