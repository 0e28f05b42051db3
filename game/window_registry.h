#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace mrv {

class Game;
class GameWindow;

// Every window of the game, in the order the game creates them.
enum class WindowId {
    Main,
    World,
    Creation,
    Opening,
    Sheet,
    Elements,
    School,
    Laboratory,
    ShadowsBook,
    Familiar,
    Oracle,
    Circle,
    Reproduction,
    Encounter,
    Colosseum,
    RaceDome,
    Ascension,
    Music,
    Magic,
    EventLog,
    About,
    Help,
    History,
};
inline constexpr std::size_t kWindowCount = 23;

constexpr std::size_t indexOf(WindowId id) {
    return static_cast<std::size_t>(id);
}

// The main window's window flags, named as the game names them: "n" until their window has been
// created, then "s".
enum class WindowFlag {
    mundo,
    novo,
    open,
    ficha,
    esc,
    glifo,
    lds,
    fam,
    taro,
    circ,
    enc,
    repro,
    luta,
    domo,
    asc,
    musi,
    magi,
    reg,
    sobre,
    ajuda,
    hist
};
inline constexpr std::size_t kWindowFlagCount = 21;

constexpr std::size_t indexOf(WindowFlag flag) {
    return static_cast<std::size_t>(flag);
}

// The two roads by which a creature stops being open.
enum class CreatureLeaves { Closed, Dead };

// What is the same for every window: the one place that says which windows exist and how the game
// treats each of them.
struct WindowEntry {
    WindowId id;
    // The name its view is registered and found under.
    std::string_view form;
    std::optional<WindowFlag> flag;
    // The main window's picture button that opens it; 0 for none.
    int button;
    // Its turn when the ruling element's theme goes round the windows; 0 when it is not in that round.
    int themeTurn;
    // Its turn when the open creature leaves, closed or dead, and every window that works on it runs its
    // closing; 0 for a window that does not work on the creature.
    int leaveTurn;
    // A death leaves it open: it goes on showing the dead creature until the creature is closed.
    bool outlivesDeath;
    std::unique_ptr<GameWindow> (*make)(Game&);
};

// In creation order, so that an entry's position is its id's.
const std::array<WindowEntry, kWindowCount>& windowRegistry();

inline const WindowEntry& registryEntry(WindowId id) {
    return windowRegistry()[indexOf(id)];
}

}  // namespace mrv
