#include "ui/focus_style.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace mrv::ui {
namespace {

// The arrow of a menu bar too narrow for its menus is decoded only when drawn, and then is the very
// picture the desktop's style draws, at every size it has one.
TEST(VisibleFocusStyle, DrawsTheMenuBarsOverflowArrowAsTheDesktopsStyleDoes) {
    VisibleFocusStyle ours;
    const std::unique_ptr<QStyle> theirs(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const auto which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        SCOPED_TRACE(which);
        const QIcon arrow = ours.standardIcon(which);
        const QIcon expected = theirs->standardIcon(which);
        ASSERT_FALSE(arrow.isNull());
        EXPECT_EQ(arrow.availableSizes(), expected.availableSizes());
        for (const int side : {8, 16, 24, 32}) {
            SCOPED_TRACE(side);
            EXPECT_EQ(arrow.pixmap(side).toImage(), expected.pixmap(side).toImage());
        }
    }
}

}  // namespace
}  // namespace mrv::ui
