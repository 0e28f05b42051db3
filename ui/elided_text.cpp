/*
 * Keeps a label's full text aside and writes into the label as much of it as fits the width,
 * working it out again when the text, the size or the font changes.
 */
#include "ui/elided_text.h"

#include <QEvent>
#include <QLabel>

namespace mrv::ui {

ElidedText::ElidedText(QLabel* label) : QObject(label), label(label) {
    // The label takes the width its layout gives it instead of asking for its whole text's.
    label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
    // The label's resize and font change events reach eventFilter this way, with no need for a
    // QLabel subclass.
    label->installEventFilter(this);
    whole = label->text();
}

ElidedText* ElidedText::of(const QLabel* label) {
    // The constructor makes the label its parent, so the eliding is found among the label's
    // children.
    for (QObject* child : label->children()) {
        if (auto* elided = dynamic_cast<ElidedText*>(child)) return elided;
    }
    return nullptr;
}

void ElidedText::setText(const QString& text) {
    whole = text;
    fit();
}

bool ElidedText::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) fit();
    return QObject::eventFilter(watched, event);
}

void ElidedText::fit() {
    const QString shown =
        label->fontMetrics().elidedText(whole, Qt::ElideRight, label->contentsRect().width());
    label->setText(shown);
    if (shown == whole) return;
    label->setToolTip(whole);
    label->setAccessibleName(whole);
}

}  // namespace mrv::ui
