/*
 * Keeps the world's chronicle as a list in memory, loaded from its file in FormCreate and written
 * back whole by save. The game adds facts through recordFact, which asks the category boxes first,
 * while the player's own entries go straight to addEntry. Reading, deleting and clearing act on
 * the list alone, so they reach the file only at the next save.
 */
#include "game/world/event_log_window.h"

#include "game/game.h"
#include "game/main/main_window.h"
#include "records/data_path.h"
#include "records/failure.h"
#include "records/line_record.h"
#include "records/markers.h"

#include <initializer_list>
#include <string>

namespace mrv {
namespace {

// The narrow width goes with the hidden category panel; Button2Click widens the window when it
// shows the panel.
constexpr int kNarrowWidth = 412;
constexpr int kWideWidth = 617;
constexpr Color kEntryText{255, 255, 0};

}  // namespace

EventLogWindow::EventLogWindow(Game& game)
    : GameWindow(game, kId, "Registro"), chronicle(dataPath(game.programFolder(), kFile)) {
    declareTheme({.textFields = {&Edit1, &Panel1}, .ownText = {{&lista, kEntryText}}, .borders = {&borders}});
    // Every kind of fact starts out recorded.
    for (CheckBox& category : categories) {
        category.setChecked(true);
    }

    Button1.setDefault(true);
    datar.setChecked(true);
    Panel1.hide();

    lista.setHint("O registro do mundo; o botão direito lê, apaga ou limpa os itens");
    Edit1.setHint("Um item seu para o registro");
    Button1.setHint("Põe o item no fim do registro");
    datar.setHint("Começa o item com a data de hoje no jogo");
    Button2.setHint("Mostra os fatos que o jogo pode registrar sozinho");
    for (CheckBox& category : categories) category.setHint("Marque para registrar estes fatos");

    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    LerItem.onClick = [this] { LerItemClick(); };
    ApagarItem.onClick = [this] { ApagarItemClick(); };
    Limpar.onClick = [this] { LimparClick(); };
}

void EventLogWindow::FormCreate() {
    // The flag and the theme come before the file: a chronicle that cannot be read must not also
    // leave the window out of every later change of the ruling element.
    markCreated();
    ApplyTheme();
    lista.setItems(chronicle.load().lines());
}

void EventLogWindow::addEntry(std::string_view entry) {
    lista.addItem(entry);
}

// The fact's number is the index of its box: Births is 0 and reads i1, Ascensions is 9 and reads
// i10. A new kind needs a box at the same position.
bool EventLogWindow::records(Fact fact) const {
    return categories[static_cast<std::size_t>(fact)].checked();
}

void EventLogWindow::recordFact(Fact fact, std::string_view text) {
    if (records(fact)) addEntry(game.main().dateText() + std::string(text));
}

void EventLogWindow::save() {
    saveKept(chronicle, LineRecord(lista.items()));
}

void EventLogWindow::showFromMainWindow() {
    Prepare();
    show();
}

// The width is set before centring, so that the window is centred at its final size. The category
// ticks are left as the player set them.
void EventLogWindow::Prepare() {
    Panel1.hide();
    Edit1.store("");
    setWidth(kNarrowWidth);
    centre();
}

void EventLogWindow::Button1Click() {
    // The ": " is added here because the player's text has none, whereas the text given to
    // recordFact brings its own.
    addEntry(datar.checked() ? game.main().dateText() + ": " + Edit1.value() : Edit1.value());
    Edit1.store("");
}

void EventLogWindow::Button2Click() {
    setWidth(kWideWidth);
    Panel1.show();
    centre();
}

// Copies the entry into the text field and leaves it in the list. With nothing selected it raises
// a Failure before the list is read, and the field keeps its text.
void EventLogWindow::LerItemClick() {
    const int selected = lista.itemIndex();
    if (selected < 0) throw Failure("List index out of bounds (" + std::to_string(selected) + ")");
    Edit1.store(lista.item(selected));
}

void EventLogWindow::ApagarItemClick() {
    lista.removeItem(lista.itemIndex());
}

void EventLogWindow::LimparClick() {
    lista.clearItems();
}

}  // namespace mrv
