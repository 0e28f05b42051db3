#include "game/life/creation_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/markers.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace mrv {
namespace {

namespace c = creature;
using Lines = std::vector<std::string>;

// A creature of age 420, between superiority and its end at 1000 with no stage of growth on the way, open
// in a defined world at the normal speed: an age tick every half second.
class SavingPlayTest : public testing::GameTest {
  protected:
    void SetUp() override {
        setWorldLine(world::kName, "Aurora");
        start();
        openCreature({{c::kAge, "420"}});
    }

    std::string bytes(const std::string& name) const {
        std::ifstream file(folder.path(name), std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        return read.str();
    }
    std::string savedLine(const std::string& name, int line) const {
        LineRecord record;
        record.load(folder.path(name));
        return record.line(line);
    }
    void stopTheClock() {
        for (Timer* timer :
             {&main().agetimer, &main().semanatimer, &main().luamovetimer, &main().luastoptimer})
            timer->stop();
    }

    MainWindow& main() { return game->main(); }

    // The files a close writes besides the creature's own and the world.
    const Lines kKeptFiles = {"texto/reg.dat", "texto/magia.mg3", "texto/falas.dat", "texto/musica.dat"};
};

TEST_F(SavingPlayTest, AMinuteOfPlayIsSavedAsACloseWouldSaveIt) {
    scheduler.advance(59'999);
    EXPECT_FALSE(std::filesystem::exists(folder.path("bicho.mrv")));
    scheduler.advance(1);
    EXPECT_EQ(savedLine("bicho.mrv", c::kAge), "540");
    EXPECT_EQ(savedLine("bicho.mrv", c::kConfidence), game->novo().conf.text());
    // The record keeps the age the creature was opened with, which the close still reads as such.
    EXPECT_EQ(game->novo().CharMemo.line(c::kAge), "420");

    stopTheClock();
    const std::string creature = bytes("bicho.mrv");
    const std::string world = bytes("texto/info.dat");
    main().CloseCreature();
    EXPECT_EQ(bytes("bicho.mrv"), creature);
    EXPECT_EQ(bytes("texto/info.dat"), world);
}

TEST_F(SavingPlayTest, WhatDidNotChangeIsNotWritten) {
    // Written once as the game keeps them (the phrases sorted), then changed behind the game's back: they
    // show whether the game writes them again.
    main().SavePlay();
    for (const std::string& name : kKeptFiles) folder.write(name, "mexido\r\n");
    scheduler.advance(60'000);
    EXPECT_EQ(savedLine("bicho.mrv", c::kAge), "540");
    for (const std::string& name : kKeptFiles) EXPECT_EQ(bytes(name), "mexido\r\n") << name;

    folder.write("bicho.mrv", "mexido\r\n");
    folder.write("texto/info.dat", "mexido\r\n");
    main().SavePlay();
    EXPECT_EQ(bytes("bicho.mrv"), "mexido\r\n");
    EXPECT_EQ(bytes("texto/info.dat"), "mexido\r\n");
}

TEST_F(SavingPlayTest, SavingStopsWithTheCreatureAndNeverWritesAnotherFile) {
    scheduler.advance(120'000);
    main().CloseCreature();
    folder.write("bicho.mrv", "fechado\r\n");
    scheduler.advance(180'000);
    main().SavePlay();
    EXPECT_EQ(bytes("bicho.mrv"), "fechado\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path("erro.mrv")));
}

TEST_F(SavingPlayTest, AFailingSaveIsToldOnceUntilOneSucceeds) {
    std::filesystem::remove(folder.path("bicho.mrv"));
    std::filesystem::create_directory(folder.path("bicho.mrv"));
    const Lines told = {"Cannot create file " + folder.path("bicho.mrv")};
    scheduler.advance(180'000);
    EXPECT_EQ(fakes.dialogs.errors(), told);
    EXPECT_EQ(game->creature().liveAge().number(), 420 + 360);

    std::filesystem::remove(folder.path("bicho.mrv"));
    scheduler.advance(60'000);
    EXPECT_EQ(savedLine("bicho.mrv", c::kAge), "900");
    std::filesystem::remove(folder.path("bicho.mrv"));
    std::filesystem::create_directory(folder.path("bicho.mrv"));
    fakes.dialogs.shown.clear();
    scheduler.advance(60'000);
    EXPECT_EQ(fakes.dialogs.errors(), told);
}

TEST_F(SavingPlayTest, MomentsThatMatterAreSavedAtOnce) {
    // Childhood at 100 is a stage of growth.
    openCreature({{c::kAge, "99"}});
    scheduler.advance(500);
    EXPECT_EQ(savedLine("bicho.mrv", c::kAge), "100");

    // A death is saved once, as dead: the clock stops with it.
    main().CreatureDies();
    EXPECT_EQ(savedLine("bicho.mrv", c::kLifeState), marker::kDead);
    folder.write("bicho.mrv", "morto\r\n");
    scheduler.advance(180'000);
    EXPECT_EQ(bytes("bicho.mrv"), "morto\r\n");
}

}  // namespace
}  // namespace mrv
