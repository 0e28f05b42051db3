/*
 * Moves state between the rules' controls and Qt widgets. A followed signal calls copy(), which
 * runs the binder's copyState function; a widget signal or a filtered mouse event calls act(),
 * which runs the input through the dispatcher and then copies. The inCopy flag separates the two
 * directions: widget signals raised during a copy reach act() and are dropped there, so the two
 * cannot chase each other.
 */
#include "ui/binding.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace mrv::ui {

QColor qtColor(Color color) {
    return QColor(color.red, color.green, color.blue);
}

namespace {

// Names the role that lies under a text role, for the mixing in setTextColor().
QPalette::ColorRole backgroundOf(QPalette::ColorRole text) {
    switch (text) {
        case QPalette::Text:
            return QPalette::Base;
        case QPalette::ButtonText:
            return QPalette::Button;
        default:
            return QPalette::Window;
    }
}

}  // namespace

void setTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& color) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) palette.setColor(group, role, color);
    // The background is read from the palette as it stands, so callers that change both must set
    // the background first.
    const QColor background = palette.color(QPalette::Active, backgroundOf(role));
    // Past half way the disabled text of the darker elements falls under a readable contrast.
    constexpr float kTowardsBackground = 0.45F;
    // Goes 45 percent of the way to the background: a channel of 1.0 over 0.0 becomes 0.55.
    const auto mix = [](float text, float under) { return text + (under - text) * kTowardsBackground; };
    palette.setColor(
        QPalette::Disabled, role,
        QColor::fromRgbF(mix(color.redF(), background.redF()), mix(color.greenF(), background.greenF()),
                         mix(color.blueF(), background.blueF())));
}

Binding::Binding(QObject* owner, Dispatcher* dispatcher, std::function<void(Binding&)> copyState)
    : QObject(owner), dispatcher(dispatcher), copyState(std::move(copyState)) {}

void Binding::follow(Signal& signal) {
    // The stored subscription keeps the connection, whose lambda holds this binding, no longer
    // than the binding itself lives.
    subscriptions.push_back(signal.connect([this] { copy(); }));
}

void Binding::copy() {
    // The guard restores the previous value, not simply false, so a copy nested in another leaves
    // the flag set until the outer one ends.
    const QScopedValueRollback guard(inCopy, true);
    copyState(*this);
}

void Binding::act(const std::function<void()>& input) {
    if (inCopy || !dispatcher) return;
    // Binders pass lambdas that refer to their own parameters, so the input has to run before this
    // call returns.
    dispatcher->run(input);
    // Refused input may change nothing and emit no signal, so the copy is made regardless.
    copy();
}

void Binding::onMouse(QEvent::Type type, std::function<void()> input, QWidget* area) {
    QObject* source = area ? area : parent();
    // Installing the filter again where it is already only moves it to the front.
    source->installEventFilter(this);
    // Without tracking, Qt sends move events only while a button is held.
    if (type == QEvent::MouseMove) {
        if (auto* widget = qobject_cast<QWidget*>(source)) widget->setMouseTracking(true);
    }
    // There is one input per event type: a later call for the same type replaces the earlier one,
    // even on another area.
    mouseInputs[type] = std::move(input);
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
    const auto input = mouseInputs.find(event->type());
    // Types that were not registered leave here, so the cast below meets only the mouse events
    // given to onMouse().
    if (input == mouseInputs.end()) return QObject::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool leftInside =
        mouse->button() == Qt::LeftButton && widget && widget->rect().contains(mouse->position().toPoint());
    // A move event carries no button of its own and skips the button test. A release outside the
    // widget cancels the click.
    if (event->type() == QEvent::MouseMove || leftInside) act(input->second);
    return QObject::eventFilter(watched, event);
}

void Binding::showCommon(QWidget* widget, const Control& control, bool hasText, bool paletteColors) {
    widget->setEnabled(control.enabled());
    // isHidden() tells the widget's own setting, while isVisible() is also false under a hidden
    // parent. Equality here means that the two disagree.
    if (widget->isHidden() == control.visible()) widget->setVisible(control.visible());
    widget->setToolTip(QString::fromStdString(control.hint()));
    // Taken on the first copy, before a hint can overwrite it.
    if (!viewGivenName) viewGivenName = widget->accessibleName();
    // An off control keeps its name; why it is off reaches a screen reader through the tool tip.
    const QString name = QString::fromStdString(control.plainHint());
    widget->setAccessibleName(hasText || name.isEmpty() ? *viewGivenName : name);
    if (paletteColors && (control.color() || control.fontColor())) {
        QPalette palette = widget->palette();
        if (const auto& background = control.color()) {
            for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
                palette.setColor(role, qtColor(*background));
            }
            widget->setAutoFillBackground(true);
        }
        if (const auto& foreground = control.fontColor()) {
            for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                setTextColor(palette, role, qtColor(*foreground));
            }
        }
        widget->setPalette(palette);
    }
    if (const auto& bounds = control.geometry()) {
        widget->setGeometry(bounds->left, bounds->top, bounds->width, bounds->height);
    }
    // The number is not a depth: any change in it raises the widget above its siblings.
    if (control.stackingOrder() != stackingShown) {
        stackingShown = control.stackingOrder();
        widget->raise();
    }
    // Requests are counted, so a repeated one is noticed too. The count is stored first, so a copy
    // set off by the focus change does not ask again.
    if (control.focusRequestCount() != focusShown) {
        focusShown = control.focusRequestCount();
        widget->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace mrv::ui
