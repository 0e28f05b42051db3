/*
 * Lets the open creature spend power on one of eight elements and keeps the world's record of
 * counts, lead and ruling element in step. The table kElements ties each name to its edit, button
 * and opposite, so one set of handlers serves all eight. A click goes through strengthen and
 * addToCount to the count's text, whose change handler, countChange, applies the lead rule and
 * writes to the world. Loading the counts runs that same handler, so the order in which max and
 * the counts are stored decides whether a lead changes hands.
 */
#include "game/activities/elements_window.h"

#include "game/game.h"
#include "game/life/open_creature.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "records/numbers.h"
#include "records/world_record.h"

#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;

constexpr const char* kPicture = "img2\\elementos.bmp";

}  // namespace

// In the order the world's score lines hold them, which is the order counts are loaded in.
const std::array<ElementsWindow::Element, 8> ElementsWindow::kElements = {{
    {"Aura", &ElementsWindow::aura, &ElementsWindow::aubut, "Trevas"},
    {"Trevas", &ElementsWindow::trevas, &ElementsWindow::trbut, "Aura"},
    {"Planta", &ElementsWindow::planta, &ElementsWindow::plbut, "Lua"},
    {"Lua", &ElementsWindow::lua, &ElementsWindow::lubut, "Planta"},
    {"Terra", &ElementsWindow::terra, &ElementsWindow::tebut, "Ar"},
    {"Ar", &ElementsWindow::ar, &ElementsWindow::arbut, "Terra"},
    {"Água", &ElementsWindow::agua, &ElementsWindow::agbut, "Fogo"},
    {"Fogo", &ElementsWindow::fogo, &ElementsWindow::fobut, "Água"},
}};

ElementsWindow::ElementsWindow(Game& game) : GameWindow(game, kId, "Elementos") {
    std::vector<Control*> counts;
    for (const Element& element : kElements) {
        Edit& count = this->*element.count;
        count.setReadOnly(true);
        count.setHint(std::string("Pontos de ") + element.name + ": o Elemento com mais pontos rege o mundo");
        // The handlers keep a reference to the table entry, which is sound because kElements is
        // static and outlives the window.
        count.text().setOnChange([this, &element] { countChange(element); });
        Button& plus = this->*element.button;
        plus.setHint(std::string("Fortalecer ") + element.name);
        plus.onClick = [this, &element] { strengthen(element); };
        counts.push_back(&count);
    }
    declareTheme({.textFields = counts});
    // This hidden field holds the leading count, and its handler copies each change into the
    // world's record, so code that moves the lead has just this field to store.
    max.setReadOnly(true);
    max.hide();
    max.text().setOnChange(
        [this] { this->game.main().info.setLine(world::kHighestElementScore, max.value()); });
    onClose = [this] { FormClose(); };
}

void ElementsWindow::FormCreate() {
    ApplyTheme();
    elepic.setPicture(game.ports().pictures.load(dataPath(game.main().dir.text(), kPicture)));
    // Loaded while the leading count is still 0, so that the highest stored count takes the lead, the
    // earliest of equal ones.
    const LineRecord& world = game.main().info;
    for (const Element& element : kElements)
        (this->*element.count).store(world.line(world::elementScoreLine(element.name)));
    // If a count topped 0 while loading, the handler of max has already written this line;
    // otherwise the stored value is taken over here.
    max.store(world.line(world::kHighestElementScore));
}

void ElementsWindow::showFromMainWindow() {
    Prepare();
    show();
    // Paired with UncoverButtons in FormClose.
    game.main().CoverButtons();
}

void ElementsWindow::Prepare() {
    ApplyTheme();
    // The leading count first: the counts then come back without taking any lead.
    const LineRecord& world = game.main().info;
    max.store(world.line(world::kHighestElementScore));
    for (const Element& element : kElements)
        (this->*element.count).store(world.line(world::elementScoreLine(element.name)));

    const std::string& own = game.creature().line(c::kBirthElement);
    for (const Element& element : kElements) {
        Button& plus = this->*element.button;
        // A creature of Lua finds the button of Planta off, because Planta's entry names Lua as
        // its opposite.
        plus.setEnabled(own != element.opposed);
        plus.setDisabledHint(std::string("Um morvelo de ") + own + " não pode fortalecer " + element.name +
                             ", o Elemento oposto ao seu");
    }
}

void ElementsWindow::FormClose() {
    game.main().UncoverButtons();
}

void ElementsWindow::strengthen(const Element& element) {
    OpenCreature& creature = game.creature();
    if (creature.livePower().number() < 1) {
        game.ports().dialogs.warning(creature.name() + " não tem poder suficiente!");
        return;
    }
    creature.spendPower(1);
    // The gains go in one by one, and the lead rule runs after each. For a ruler strengthening its
    // own element, leading at 99, the count goes to 100, then to 102, which becomes 1 with the
    // lead at 1, and then to 8.
    addToCount(element, 1);
    if (creature.line(c::kBirthElement) == element.name) addToCount(element, kOwnElementGain);
    if (game.main().info.line(world::kRulerCode) == creature.code()) addToCount(element, kRulerGain);
}

void ElementsWindow::addToCount(const Element& element, std::int32_t amount) {
    (this->*element.count).text().addNumber(amount);
}

void ElementsWindow::countChange(const Element& element) {
    Edit& count = this->*element.count;
    MainWindow& main = game.main();
    // A tie leaves the ruling element in place: with the lead at 40, a count must reach 41.
    if (count.text().number() > max.text().number()) {
        // The reset comes before max is stored, so the lead falls to 1 along with the count and
        // the other elements can pass it again.
        if (count.text().number() > kHighestCount) count.store("1");
        max.store(count.value());
        main.info.setLine(world::kRulingElement, element.name);
        main.elem.store(element.name);
        ApplyTheme();
    }
    // Written for a count that takes no lead too, and after the reset, so the world gets 1 and not
    // the number above 100.
    main.info.setLine(world::elementScoreLine(element.name), count.value());
}

}  // namespace mrv
