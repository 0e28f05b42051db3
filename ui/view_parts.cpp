/*
 * Creates captions and separators without a parent, so the caller takes ownership, and fits
 * eliding to existing labels.
 */
#include "ui/view_parts.h"

#include "ui/elided_text.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

namespace mrv::ui {

QLabel* elided(QLabel* label) {
    new ElidedText(label);
    return label;
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    // Changes a copy, keeping the default family and size.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

}  // namespace mrv::ui
