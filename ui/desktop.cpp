#include "ui/desktop.h"

#include "ui/binder.h"

namespace mrv::ui {

Desktop::Desktop(QString title)
    : dialogs(std::move(title)), dispatcher(dialogs, scheduler), host(dispatcher) {}

void Desktop::registerView(const std::string& windowName, std::function<std::unique_ptr<QWidget>()> build) {
    host.registerView(windowName, [this, build = std::move(build)](Window& window) {
        std::unique_ptr<QWidget> view = build();
        for (const auto& name : bindByName(view.get(), window, dispatcher)) {
            qWarning("the view of %s has no widget for %s", window.name().c_str(), name.c_str());
        }
        return view;
    });
}

}  // namespace mrv::ui
