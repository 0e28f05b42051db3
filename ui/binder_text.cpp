/*
 * Connects text widgets, panels and whole windows to the controls behind them. A Binding copies
 * caption, text and flags into the widget whenever the control signals a change, and typing or
 * clicks travel back through act(), which copies again afterwards. Since a copy follows each
 * accepted keystroke, the text boxes compare first and rewrite their text only on a difference,
 * restoring the cursor. Controls are held by reference and must outlive the binding.
 */
#include "ui/binder.h"
#include "ui/binding.h"
#include "ui/elided_text.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace mrv::ui {
namespace {

// QLineEdit's own limit, which stands for "no limit".
constexpr int kUnlimitedLength = 32767;

// Memo keeps lines, so the widget's text matches when it splits into the same lines.
bool sameLines(const QString& shown, const Memo& memo) {
    // A scratch Memo splits the shown text by the same rule as the real one, so a difference that
    // vanishes in the splitting does not cause a rewrite while the player types.
    Memo probe("");
    probe.setText(shown.toStdString());
    return probe.lines() == memo.lines();
}

// Tab goes from field to field the player can change; a read-only one is still reached with the mouse,
// to select and copy its text.
void skipWhenTabbingIfReadOnly(QWidget* widget, bool readOnly) {
    widget->setFocusPolicy(readOnly ? Qt::ClickFocus : Qt::StrongFocus);
}

}  // namespace

void bind(QLabel* widget, Label& label, Dispatcher& dispatcher) {
    // A caption is shown letter for letter; by default QLabel would render text that looks like
    // markup.
    widget->setTextFormat(Qt::PlainText);
    auto* binding = new Binding(widget, &dispatcher, [widget, &label](Binding& self) {
        // A label without a caption counts as having no text, so its hint can serve as the
        // accessible name.
        self.showCommon(widget, label, !label.caption().empty());
        // Where an ElidedText is attached to the label, it receives the full caption in place of
        // the label itself.
        if (ElidedText* elided = ElidedText::of(widget)) {
            elided->setText(qtText(label.caption()));
        } else {
            widget->setText(qtText(label.caption()));
        }
    });
    binding->follow(label.changed());
    binding->onMouse(QEvent::MouseButtonRelease, [&label] { label.click(); });
    binding->copy();
}

void bind(QLineEdit* widget, Edit& edit, Dispatcher& dispatcher) {
    auto* binding = new Binding(widget, &dispatcher, [widget, &edit](Binding& self) {
        self.showCommon(widget, edit, false);
        widget->setReadOnly(edit.readOnly());
        skipWhenTabbingIfReadOnly(widget, edit.readOnly());
        widget->setEchoMode(edit.masked() ? QLineEdit::Password : QLineEdit::Normal);
        // Setting the limit puts the cursor at the end, even when the limit stays.
        const int limit = edit.maxLength() > 0 ? edit.maxLength() : kUnlimitedLength;
        // The limit is set before the text, because setText() cuts its text to the limit in force.
        if (widget->maxLength() != limit) widget->setMaxLength(limit);
        const QString text = qtText(edit.value());
        // Leaving here keeps the cursor and the selection when the rules accepted the text as
        // typed.
        if (widget->text() == text) return;
        // Refused typing is taken out again behind the cursor.
        const int cursor = widget->cursorPosition() - static_cast<int>(widget->text().size() - text.size());
        // setText() moves the cursor to the end, so its place was worked out beforehand. If "12a"
        // with the cursor at 3 goes back to "12", the cursor becomes 3 - (3 - 2) = 2.
        widget->setText(text);
        widget->setCursorPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    });
    binding->follow(edit.changed());
    // The edit and its text have separate signals, and either one calls for a copy.
    binding->follow(edit.text().changed());
    QObject::connect(widget, &QLineEdit::textChanged, binding, [binding, &edit](const QString& text) {
        binding->act([&] { edit.type(text.toStdString()); });
    });
    binding->onMouse(QEvent::MouseButtonDblClick, [&edit] { edit.doubleClick(); });
    binding->copy();
}

void bind(QPlainTextEdit* widget, Memo& memo, Dispatcher& dispatcher) {
    auto* binding = new Binding(widget, &dispatcher, [widget, &memo](Binding& self) {
        self.showCommon(widget, memo, false);
        widget->setReadOnly(memo.readOnly());
        skipWhenTabbingIfReadOnly(widget, memo.readOnly());
        // As in the line edit, an unchanged text is left alone; setPlainText() would reset the
        // cursor and the undo history.
        if (sameLines(widget->toPlainText(), memo)) return;
        const int cursor = widget->textCursor().position();
        widget->setPlainText(qtText(memo.text()));
        QTextCursor restored = widget->textCursor();
        // characterCount() includes the final paragraph mark, so the last valid position is one
        // less. An empty document counts 1 and gives position 0.
        restored.setPosition(std::min(cursor, static_cast<int>(widget->document()->characterCount()) - 1));
        widget->setTextCursor(restored);
    });
    binding->follow(memo.changed());
    QObject::connect(widget, &QPlainTextEdit::textChanged, binding, [binding, widget, &memo] {
        binding->act([&] { memo.type(widget->toPlainText().toStdString()); });
    });
    binding->onMouse(
        QEvent::MouseButtonDblClick, [&memo] { memo.doubleClick(); }, widget->viewport());
    // This is tested once, at binding time, so a handler must be in place before bind() to be
    // heard. Without one, the box is spared an input and a copy on every mouse move.
    if (memo.onMouseMove)
        binding->onMouse(
            QEvent::MouseMove, [&memo] { memo.pointAt(); }, widget->viewport());
    binding->copy();
}

void bind(QWidget* widget, Panel& panel, Dispatcher& dispatcher) {
    // A panel may be drawn by a label, a group box or some other widget. Both casts give null for
    // the last, which then shows no caption.
    auto* label = qobject_cast<QLabel*>(widget);
    if (label) label->setTextFormat(Qt::PlainText);
    auto* group = qobject_cast<QGroupBox*>(widget);
    auto* binding = new Binding(widget, &dispatcher, [widget, label, group, &panel](Binding& self) {
        self.showCommon(widget, panel, (label || group) && !panel.caption().empty());
        if (label) label->setText(qtText(panel.caption()));
        if (group) group->setTitle(qtText(panel.caption()));
    });
    binding->follow(panel.changed());
    // As with the memo's mouse handler, onClick must be set before the panel is bound.
    if (panel.onClick) binding->onMouse(QEvent::MouseButtonRelease, [&panel] { panel.click(); });
    binding->copy();
}

void bindWindow(QWidget* view, Window& window) {
    static const QString kWindowBinding = QStringLiteral("mrv-window");
    // The object name marks a view that is already bound. A second call returns here, and the view
    // stays with the window it was first given.
    if (view->findChild<Binding*>(kWindowBinding, Qt::FindDirectChildrenOnly)) return;
    auto* binding = new Binding(view, nullptr, [view, &window](Binding&) {
        view->setWindowTitle(qtText(window.caption()));
        if (window.color() || window.fontColor()) {
            QPalette palette = view->palette();
            // The background goes in first, since setTextColor() mixes the disabled text from the
            // background it finds in the palette.
            if (const auto& color = window.color()) palette.setColor(QPalette::Window, qtColor(*color));
            if (const auto& color = window.fontColor())
                setTextColor(palette, QPalette::WindowText, qtColor(*color));
            view->setPalette(palette);
            view->setAutoFillBackground(true);
        }
        // A missing width or height leaves that side as the view has it, so either can be fixed
        // alone.
        if (const auto& width = window.width(); width && view->width() != *width)
            view->resize(*width, view->height());
        if (const auto& height = window.height(); height && view->height() != *height)
            view->resize(view->width(), *height);
        if (view->windowFlags().testFlag(Qt::FramelessWindowHint) != window.borderless()) {
            // New flags hide a window until it is shown again.
            const bool visible = view->isVisible();
            // Both flags change together, and visibility was read earlier because the first change
            // already hides the window.
            view->setWindowFlag(Qt::FramelessWindowHint, window.borderless());
            view->setWindowFlag(Qt::WindowStaysOnTopHint, window.borderless());
            if (visible) view->show();
        }
    });
    binding->setObjectName(kWindowBinding);
    binding->follow(window.changed());
    binding->copy();
}

}  // namespace mrv::ui
