#pragma once

#include "kit/dispatcher.h"
#include "kit/one_box_at_a_time.h"
#include "kit/ports.h"
#include "ui/end_requests.h"
#include "ui/media/deferred_media_player.h"
#include "ui/media/sound_module.h"
#include "ui/qt_dialogs.h"
#include "ui/qt_file_dialogs.h"
#include "ui/qt_pictures.h"
#include "ui/qt_scheduler.h"
#include "ui/qt_shell.h"
#include "ui/qt_window_host.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace mrv::ui {

// Chooses how the game talks to the desktop, unless the player's environment already says: called
// before the QApplication is made.
void chooseGameBackEnds();

// Everything a program of ours needs from the desktop, made in the order it depends on: the clock,
// the message boxes (shown one at a time), the dispatcher every event goes through, and the other ports. Made
// after the QApplication; the views go before the rules' windows through releaseViews().
class Desktop {
  public:
    explicit Desktop(QString title);

    Ports ports() { return {boxes, files, pictures, media, shell, host, fonts}; }

    // Registers a view made by `build` and bound by name to its window; controls without a widget
    // are reported on the log, since they mean a view and its rules have drifted apart.
    void registerView(const std::string& windowName, std::function<std::unique_ptr<QWidget>()> build);

    // Runs the main loop until the program ends. The desktop can end it too (a signal, a logout): the loop
    // is left once what was under way has finished, with no box left waiting for a player who is not
    // there, and at once when the end was asked before the loop ran (while a box of the start-up showed).
    int exec();
    // Whether the desktop asked the program to end: what the player's "Sair" does is then still to do.
    bool endAsked() const { return ended; }

    QtScheduler scheduler;
    QtDialogs dialogs;
    OneBoxAtATime boxes{dialogs};
    Dispatcher dispatcher;
    QtWindowHost host;
    QtFileDialogs files;
    QtPictures pictures;
    QtShell shell;
    // Loads the sound back end once allowed to: a program allows it when its first window is up.
    DeferredMediaPlayer media{loadSoundBackEnd};
    QtFontDialogs fonts;

  private:
    void endForTheDesktop();

    bool ended = false;
    EndRequests ending{[this] { endForTheDesktop(); }};
};

}  // namespace mrv::ui
