#include "game/game.h"
#include "game/game_window.h"
#include "game/main/main_window.h"
#include "game/readable_text.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <string>

namespace mrv {
namespace {

bool showsText(Control& control) {
    // A panel without a caption is a fill behind other controls.
    if (auto* panel = dynamic_cast<Panel*>(&control)) return !panel->caption().empty();
    return dynamic_cast<Edit*>(&control) || dynamic_cast<Memo*>(&control) ||
           dynamic_cast<ListControl*>(&control) || dynamic_cast<Label*>(&control) ||
           dynamic_cast<CheckBox*>(&control) || dynamic_cast<RadioGroup*>(&control);
}

class ThemeTest : public testing::GameTest {};

// Text the rules give no colour of its own takes its window's, or the desktop's default black.
TEST_F(ThemeTest, TextIsReadableOnItsFillInEveryWindowUnderEveryElement) {
    start();
    for (const char* element : {"Aura", "Trevas", "Planta", "Lua", "Fogo", "Água", "Terra", "Ar"}) {
        game->main().elem.store(element);
        // The creature's answer has no fill of its own: it is written on the bottom panel.
        const MainWindow& main = game->main();
        ASSERT_TRUE(main.baipanel.color());
        EXPECT_GE(
            contrastRatio(main.Falacaption.fontColor().value_or(main.fontColor().value_or(Color{0, 0, 0})),
                          *main.baipanel.color()),
            kReadableContrast)
            << element << ": Falacaption";
        for (GameWindow* window : game->windows()) {
            if (const auto& fill = window->color()) {
                EXPECT_GE(contrastRatio(window->fontColor().value_or(Color{0, 0, 0}), *fill),
                          kReadableContrast)
                    << element << ": " << window->name();
            }
            for (Control* control : window->controls()) {
                if (!control->color() || !showsText(*control)) continue;
                const Color text =
                    control->fontColor().value_or(window->fontColor().value_or(Color{0, 0, 0}));
                EXPECT_GE(contrastRatio(text, *control->color()), kReadableContrast)
                    << element << ": " << window->name() << "." << control->name();
            }
        }
    }
}

}  // namespace
}  // namespace mrv
