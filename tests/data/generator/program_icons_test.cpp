#include "data/generator/program_icons.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mrv::data::kIconSides;
using mrv::data::programIcons;
using mrv::data::renderIcon;

// A desktop lays an icon on any background: its corners must let it through, its body must not, and
// the programs must not look alike in a menu.
TEST(ProgramIconsTest, EachIconIsARoundedOpaqueTileOfItsOwnAtEverySize) {
    for (const int side : kIconSides) {
        std::vector<QImage> drawn;
        for (const auto& icon : programIcons()) {
            const QImage image = renderIcon(icon, side);
            SCOPED_TRACE(icon.program.toStdString() + " at " + std::to_string(side));
            ASSERT_EQ(image.size(), QSize(side, side));
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(image.pixel(side - 1, side - 1)), 0);
            EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);
            EXPECT_EQ(qAlpha(image.pixel(side / 2, side * 9 / 10)), 255);
            for (const QImage& other : drawn) EXPECT_NE(image, other);
            drawn.push_back(image);
        }
    }
}

}  // namespace
