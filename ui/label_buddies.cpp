/*
 * Walks the layouts of a view and pairs captions with the fields next to them. nameFieldsIn goes
 * through one layout and those nested in it, itemAfter finds a caption's neighbour by the kind of
 * layout, and fieldOf digs the field out of that neighbour, passing over what wantsName turns
 * down. A label that already has a buddy keeps it.
 */
#include "ui/label_buddies.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace mrv::ui {
namespace {

// A widget that shows its own caption, or already has a name, needs none from a label.
bool wantsName(const QWidget* widget) {
    if (!widget || !widget->accessibleName().isEmpty() || qobject_cast<const QLabel*>(widget)) return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text().isEmpty();
    return widget->focusPolicy() != Qt::NoFocus;
}

// The field an item of a layout holds: the item's widget, or the first field of the layout it is.
QWidget* fieldOf(QLayoutItem* item) {
    if (!item) return nullptr;
    if (QWidget* widget = item->widget()) return wantsName(widget) ? widget : nullptr;
    if (QLayout* inner = item->layout()) {
        for (int i = 0; i < inner->count(); ++i) {
            if (QWidget* field = fieldOf(inner->itemAt(i))) return field;
        }
    }
    return nullptr;
}

QLayoutItem* itemAfter(QLayout& layout, int index) {
    if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        int row = 0;
        QFormLayout::ItemRole role = QFormLayout::LabelRole;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::LabelRole ? form->itemAt(row, QFormLayout::FieldRole) : nullptr;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // A caption in column 1 that spans 2 columns has its field looked for in column 3; past
        // the last column there is no item and the result is null.
        return grid->itemAtPosition(row, column + columns);
    }
    // In a box, only a row pairs neighbours: in a column the next item is not beside the caption.
    // Other kinds of layout fail the cast and give null too.
    auto* box = qobject_cast<QBoxLayout*>(&layout);
    const bool row =
        box && (box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft);
    return row && index + 1 < layout.count() ? layout.itemAt(index + 1) : nullptr;
}

void nameFieldsIn(QLayout& layout) {
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        if (QLayout* inner = item->layout()) nameFieldsIn(*inner);
        auto* label = qobject_cast<QLabel*>(item->widget());
        if (!label || label->buddy() || label->text().trimmed().isEmpty()) continue;
        if (QWidget* field = fieldOf(itemAfter(layout, index))) label->setBuddy(field);
    }
}

}  // namespace

void nameFieldsByTheirLabels(QWidget* root) {
    if (root->layout()) nameFieldsIn(*root->layout());
    // Widgets inside the view have layouts of their own, which nameFieldsIn does not reach, as it
    // follows nested layouts and not widgets.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->layout()) nameFieldsIn(*widget->layout());
    }
}

}  // namespace mrv::ui
