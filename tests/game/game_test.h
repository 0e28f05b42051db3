#pragma once

#include "tests/game/game_fixture.h"

#include <gtest/gtest.h>

namespace mrv::testing {

// A test of the whole game. One that ends with an error box it never read (through the dialogs' texts
// or errors) fails: a failure nobody expected must not pass for a quiet success.
class GameTest : public ::testing::Test, protected GameFixture {
  protected:
    void TearDown() override {
        for (const std::string& text : fakes.dialogs.errorsNotRead())
            ADD_FAILURE() << "unexpected error box: " << text;
    }
};

}  // namespace mrv::testing
