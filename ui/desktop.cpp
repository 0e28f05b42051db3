#include "ui/desktop.h"

#include "kit/log.h"
#include "records/failure.h"
#include "ui/binder.h"
#include "ui/focus_style.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>

namespace mrv::ui {
namespace {

// The style's grey for disabled captions all but vanishes on its own pale buttons; this one still
// reads on them and on the windows, and still looks disabled next to black.
void makeDisabledTextReadable() {
    QPalette palette = QApplication::palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x70, 0x70, 0x70));
    QApplication::setPalette(palette);
}

}  // namespace

void chooseGameBackEnds() {
    // Qt's other media back end crashes on MP3 files without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Through shared memory, the X server answers every picture drawn, and each answer wakes the game
    // twice: a dozen times a second while only the moon moves. The game's windows are small enough
    // to send their pictures over the connection instead.
    if (qEnvironmentVariableIsEmpty("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
}

Desktop::Desktop(QString title)
    : dialogs(std::move(title)),
      dispatcher(boxes, scheduler),
      host(dispatcher),
      // A picture found broken while a view is drawn is told as soon as the drawing is done, as any
      // failure of the game is.
      pictures([this](const std::string& text) {
          QTimer::singleShot(0, [this, text] { dispatcher.run([&text] { throw Failure(text); }); });
      }) {
    // The menus stay in their windows, where the game has always had them. Looking for a desktop's
    // own menu bar to move them to also costs each start a call on the session bus.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new VisibleFocusStyle);
    makeDisabledTextReadable();
}

int Desktop::exec() {
    return ended ? 0 : QApplication::exec();
}

void Desktop::endForTheDesktop() {
    ended = true;
    boxes.playerAway();
    QApplication::exit(0);
}

void Desktop::registerView(const std::string& windowName, std::function<std::unique_ptr<QWidget>()> build) {
    host.registerView(windowName, [this, build = std::move(build)](Window& window) {
        std::unique_ptr<QWidget> view = build();
        for (const auto& name : bindByName(view.get(), window, dispatcher)) {
            logLine("the view of " + window.name() + " has no widget for " + name);
        }
        return view;
    });
}

}  // namespace mrv::ui
