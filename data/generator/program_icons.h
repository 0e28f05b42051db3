#pragma once

#include <QImage>
#include <QString>

#include <array>

namespace mrv::data {

// The icon a desktop shows for each program, named as the program is.
struct ProgramIcon {
    QString program;
    void (*draw)(QPainter& painter);  // on a 100 by 100 canvas
};

const std::array<ProgramIcon, 4>& programIcons();

// The sizes the desktop asks for most; each is drawn afresh, not scaled from another.
inline constexpr std::array<int, 6> kIconSides{16, 32, 48, 64, 128, 256};

// The icon drawn into a transparent square `side` pixels wide.
QImage renderIcon(const ProgramIcon& icon, int side);

}  // namespace mrv::data
