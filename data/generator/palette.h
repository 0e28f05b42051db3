#pragma once

#include <QColor>
#include <QString>

#include <array>

namespace mrv::data {

// The eight ruling elements, with the prefix of their border pictures and the colours their art is
// drawn in.
struct Element {
    QString name;
    QString prefix;
    QColor base;
    QColor dark;
    QColor light;
    QColor accent;
};

const std::array<Element, 8>& elements();

}  // namespace mrv::data
