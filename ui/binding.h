#pragma once

#include "kit/controls.h"
#include "kit/dispatcher.h"
#include "kit/signal.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QColor;
class QWidget;

namespace mrv::ui {

QColor qtColor(Color color);
// Gives the text in `role` its colour. Disabled text takes a colour halfway to the background under it,
// so that a disabled control on a themed window looks disabled and can still be read: the style's own
// muted grey vanishes on the paler elements.
void setTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& color);
inline QString qtText(const std::string& text) {
    return QString::fromStdString(text);
}

// Ties one widget (or action) to the state it shows. It lives as the widget's child, so its
// subscriptions end with the widget. While it copies state into the widget, the signals that the copy
// provokes are not taken for the player's input; after each input it copies the rules' state back, so
// input the rules refused leaves no trace in the widget.
class Binding : public QObject {
    Q_OBJECT

  public:
    // Without a dispatcher the widget only shows state.
    Binding(QObject* owner, Dispatcher* dispatcher, std::function<void(Binding&)> copyState);

    // Copies again whenever `signal` is emitted.
    void follow(Signal& signal);
    void copy();

    // Sends the player's input into the rules, unless it was provoked by a copy.
    void act(const std::function<void()>& input);

    // Sends a left click (press and release inside), a double click or a mouse move on the widget, or on
    // `area` where the widget takes its mouse events there (a text box's viewport).
    void onMouse(QEvent::Type type, std::function<void()> input, QWidget* area = nullptr);

    // The state every control has: enabled, visible, hint, colours, geometry and stacking order.
    // The hint becomes the accessible name when the widget shows no text of its own; a widget that
    // paints the colours itself takes them elsewhere.
    void showCommon(QWidget* widget, const Control& control, bool hasText, bool paletteColors = true);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Dispatcher* dispatcher;
    std::function<void(Binding&)> copyState;
    std::vector<Subscription> subscriptions;
    std::map<QEvent::Type, std::function<void()>> mouseInputs;
    bool inCopy = false;
    int stackingShown = 0;
    int focusShown = 0;
    // The name the view gave the widget for assistive tools, which a hint only stands in for.
    std::optional<QString> viewGivenName;
};

}  // namespace mrv::ui
