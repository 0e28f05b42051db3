#include "ui/qt_window_host.h"

#include "records/failure.h"
#include "ui/binder.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

namespace mrv::ui {
namespace {

// Turns the title bar's close button (and a dialog's Esc, which hides it) into the player's request to
// the rules.
class CloseToRules : public QObject {
  public:
    CloseToRules(QWidget* view, Window& window, Dispatcher& dispatcher)
        : QObject(view), window(window), dispatcher(dispatcher) {
        view->installEventFilter(this);
        if (auto* dialog = qobject_cast<QDialog*>(view)) {
            connect(dialog, &QDialog::finished, this, [this] {
                if (this->window.showing()) this->dispatcher.run([this] { this->window.closedByPlayer(); });
            });
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
        event->ignore();
        dispatcher.run([this] { window.closedByPlayer(); });
        return true;
    }

  private:
    Window& window;
    Dispatcher& dispatcher;
};

// The gap between the main window and a window opened beside it.
constexpr int kGapBesideMainWindow = 8;

}  // namespace

QtWindowHost::QtWindowHost(Dispatcher& dispatcher) : dispatcher(dispatcher) {}

QtWindowHost::~QtWindowHost() {
    releaseViews();
}

void QtWindowHost::registerView(const std::string& windowName, ViewFactory factory) {
    entries[windowName].factory = std::move(factory);
}

QWidget* QtWindowHost::view(Window& window) {
    const auto found = entries.find(window.name());
    if (found == entries.end() || !found->second.factory) return nullptr;
    Entry& entry = found->second;
    if (!entry.view) {
        entry.view = entry.factory(window);
        if (!entry.view) return nullptr;
        bindWindow(entry.view.get(), window);
        new CloseToRules(entry.view.get(), window, dispatcher);
        // A dialog already takes Esc for its closing.
        if (secondary(window) && !qobject_cast<QDialog*>(entry.view.get())) {
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), entry.view.get());
            QObject::connect(escape, &QShortcut::activated, escape,
                             [this, &window] { dispatcher.run([&window] { window.closedByPlayer(); }); });
        }
    }
    return entry.view.get();
}

QWidget* QtWindowHost::mainView() const {
    const auto found = entries.find(mainWindow);
    return found == entries.end() ? nullptr : found->second.view.get();
}

void QtWindowHost::belongToMainView(QWidget& view) const {
    QWidget* owner = mainView();
    if (!owner || &view == owner || view.parentWidget() == owner || view.isVisible()) return;
    view.setParent(owner, view.windowFlags() | Qt::Window);
}

void QtWindowHost::placeBesideMainView(QWidget& view) const {
    const QWidget* owner = mainView();
    if (!owner || !owner->isVisible()) return;
    const QScreen* screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // A view never shown has its size only once its layout is asked for it, and no frame yet: it will
    // have the main window's.
    if (!view.testAttribute(Qt::WA_Resized)) view.adjustSize();
    const QRect main = owner->frameGeometry();
    const QRect inner = owner->geometry();
    const QSize frame(main.width() - inner.width(), main.height() - inner.height());
    view.move(placeBeside(main, view.size() + frame, screen->availableGeometry(), kGapBesideMainWindow));
}

QWidget& QtWindowHost::viewToShow(Window& window) {
    QWidget* shown = view(window);
    if (!shown) throw Failure("A janela \"" + window.caption() + "\" ainda não está disponível.");
    if (secondary(window)) {
        belongToMainView(*shown);
        Entry& entry = entries[window.name()];
        if (!entry.placed) placeBesideMainView(*shown);
        entry.placed = true;
    }
    return *shown;
}

void QtWindowHost::show(Window& window) {
    viewToShow(window).show();
}

void QtWindowHost::showModal(Window& window) {
    QWidget* shown = &viewToShow(window);
    Entry& entry = entries[window.name()];
    const Qt::WindowModality before = shown->windowModality();
    QEventLoop loop;
    {
        const QScopedValueRollback modal(entry.modalLoop, &loop);
        // Modality takes effect when a window is shown, so it is set while the view is hidden.
        shown->hide();
        shown->setWindowModality(Qt::ApplicationModal);
        shown->show();
        if (window.showing()) loop.exec();
    }
    shown->setWindowModality(before);
}

void QtWindowHost::hide(Window& window) {
    const auto found = entries.find(window.name());
    if (found == entries.end()) return;
    if (found->second.view) found->second.view->hide();
    if (found->second.modalLoop) found->second.modalLoop->quit();
}

void QtWindowHost::maximise(Window& window) {
    // A hidden view keeps the state for when it is shown.
    if (QWidget* shown = view(window)) shown->setWindowState(shown->windowState() | Qt::WindowMaximized);
}

void QtWindowHost::bringToFront(Window& window) {
    if (QWidget* shown = view(window)) {
        shown->raise();
        shown->activateWindow();
    }
}

void QtWindowHost::centre(Window& window) {
    QWidget* shown = view(window);
    if (!shown) return;
    if (secondary(window)) {
        belongToMainView(*shown);
        entries[window.name()].placed = true;
    }
    const QScreen* screen = shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = shown->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    shown->move(frame.topLeft());
}

void QtWindowHost::releaseViews() {
    // The other views belong to the main one, which would take them with it.
    for (auto& [name, entry] : entries) {
        if (name != mainWindow) entry.view.reset();
    }
    if (const auto found = entries.find(mainWindow); found != entries.end()) found->second.view.reset();
}

}  // namespace mrv::ui
