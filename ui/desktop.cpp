#include "ui/desktop.h"

#include "kit/log.h"
#include "records/failure.h"
#include "ui/binder.h"

#include <QTimer>

namespace mrv::ui {

Desktop::Desktop(QString title)
    : dialogs(std::move(title)),
      dispatcher(dialogs, scheduler),
      host(dispatcher),
      // A picture found broken while a view is drawn is told as soon as the drawing is done, as any
      // failure of the game is.
      pictures([this](const std::string& text) {
          QTimer::singleShot(0, [this, text] { dispatcher.run([&text] { throw Failure(text); }); });
      }) {}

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
