#include "ui/desktop.h"

#include "kit/log.h"
#include "ui/binder.h"

namespace mrv::ui {

Desktop::Desktop(QString title)
    : dialogs(std::move(title)), dispatcher(dialogs, scheduler), host(dispatcher) {}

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
