/*
 * Tests the soundtrack window: its on/off switch, the themes of places, the themes kept for named
 * races and domains, and the player with its list of recent files. Settings are read from
 * texto/musica.dat at start-up and written when a creature is closed. The fake media device
 * records the calls made to it, and the fake file dialog answers from a queue, so a test fills the
 * queue before it clicks. Stored paths use backslashes and are turned into real paths only for the
 * device.
 */
#include "game/world/music_window.h"

#include "game/activities/school_window.h"
#include "game/main/main_window.h"
#include "records/creature_record.h"
#include "records/data_path.h"
#include "tests/game/game_test.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

class MusicWindowTest : public testing::GameTest {
  protected:
    MusicWindowTest() {
        setWorldLine(world::kName, "Aurora");
        musicLines = {"ON",
                      "musica\\tema.mid",
                      "musica\\circulo.mid",
                      "(nenhum)",
                      "(nenhum)",
                      "(nenhum)",
                      "/sons/Gnomo.wav",
                      "(nenhum)",
                      "Draconte",
                      "musica\\draconte.mid",
                      "Torre das Mil Escadas",
                      "musica\\magia.mid"};
    }

    MainWindow& main() { return game->main(); }
    MusicWindow& music() { return game->musi(); }
    std::string path(const std::string& relative) const { return dataPath(dir(), relative); }
    LineRecord savedSettings() const {
        LineRecord saved;
        saved.load(folder.path("texto/musica.dat"));
        return saved;
    }
    // A race or domain file whose name line holds `name`.
    std::string keyFile(const std::string& file, int nameLine, const std::string& name) {
        LineRecord record(Lines(static_cast<std::size_t>(nameLine) + 1));
        record.setLine(nameLine, name);
        record.save(folder.path(file));
        return folder.path(file);
    }
    // The choice is queued first because the click asks for a file at once.
    void openRace(const std::string& name) {
        fakes.files.choices.push_back(keyFile("raca.rc3", 1, name));
        music().raca.open.click();
    }
};

TEST_F(MusicWindowTest, TheMainThemeStartsWithTheGame) {
    start();
    EXPECT_TRUE(fakes.dialogs.shown.empty());
    // The order matters: the device is set, anything open is closed, and only then is the theme
    // opened and played.
    EXPECT_EQ(fakes.media.calls,
              (Lines{"device automatic", "close", "open " + path("musica/tema.mid"), "play"}));
    EXPECT_TRUE(music().onoff.checked());
    // The player keeps the path as the settings spell it, while the device was given the converted
    // one.
    EXPECT_EQ(music().playerFile(), "musica\\tema.mid");
    EXPECT_TRUE(music().mediaPlay.enabled());
    EXPECT_EQ(music().circulo.value(), "musica\\circulo.mid");
    EXPECT_EQ(music().magia.value(), "(nenhum)");
    EXPECT_TRUE(main().created(WindowFlag::musi));
}

TEST_F(MusicWindowTest, WithTheSoundtrackOffNothingPlaysAndPlacesOnlyChangeTheTrack) {
    musicLines[0] = "OFF";
    musicLines[4] = "musica\\escola.mid";
    start();
    // The creature needs an age and life span that let its activity buttons be used, or the click
    // on the school's button would do nothing.
    openCreature({{creature::kAge, "500"}, {creature::kLifeSpan, "90000"}});
    main().EnableActivityButtons();
    main().but(6).click();
    EXPECT_FALSE(music().onoff.checked());
    EXPECT_EQ(music().atual.value(), "musica\\escola.mid");
    // Setting the device is the only call: the current track changes, but no file is opened.
    EXPECT_EQ(fakes.media.calls, Lines{"device automatic"});
    EXPECT_EQ(music().playerFile(), "(nenhum)");
    EXPECT_FALSE(music().mediaPlay.enabled());
}

TEST_F(MusicWindowTest, AThemeThatCannotBeOpenedIsReportedAndTheGameGoesOn) {
    writeDataFiles();
    // Marked before the start, as the main theme is opened during start-up.
    fakes.media.unplayable.insert(path("musica/tema.mid"));
    start(false);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + path("musica/tema.mid")});
    EXPECT_FALSE(music().mediaPlay.enabled());
    // The name stays in the player although the file did not open; only the play button shows that
    // nothing is ready.
    EXPECT_EQ(music().playerFile(), "musica\\tema.mid");
    // Another window's creation shows that start-up ran on after the error.
    EXPECT_TRUE(main().created(WindowFlag::reg));
}

TEST_F(MusicWindowTest, AMissingSettingsFileLeavesNoSoundtrackAndIsWrittenAtTheClose) {
    writeDataFiles("texto/musica.dat");
    start(false);
    EXPECT_EQ(fakes.dialogs.errors(), Lines{"Cannot open file " + path("texto/musica.dat")});
    EXPECT_EQ(music().tema.value(), "(nenhum)");
    EXPECT_EQ(fakes.media.calls, Lines{"device automatic"});
    main().CloseCreature();
    // The defaults are the switch on and seven places without a theme, with no pairs after them.
    EXPECT_EQ(savedSettings().lines(), (Lines{"ON", "(nenhum)", "(nenhum)", "(nenhum)", "(nenhum)",
                                              "(nenhum)", "(nenhum)", "(nenhum)"}));
}

TEST_F(MusicWindowTest, SettingsThatExistButCannotBeReadAreNeverSavedOver) {
    writeDataFiles("texto/musica.dat");
    // A folder in the file's place makes loading fail while something is still there, so the close
    // must leave it alone. A missing file, as in the test above, is written anew.
    std::filesystem::create_directories(folder.path("texto/musica.dat"));
    start(false);
    fakes.dialogs.shown.clear();
    main().CloseCreature();
    EXPECT_EQ(fakes.dialogs.errors(), Lines{});
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("texto/musica.dat")));
}

TEST_F(MusicWindowTest, ClosingACreatureSavesTheSwitchAndThePlaceThemes) {
    start();
    music().onoff.click();
    music().combate.store("musica\\combate.mid");
    music().tema.store("(nenhum)");
    main().CloseCreature();
    EXPECT_EQ(savedSettings().lines(),
              (Lines{"OFF", "(nenhum)", "musica\\circulo.mid", "(nenhum)", "(nenhum)", "(nenhum)",
                     "musica\\combate.mid", "(nenhum)", "Draconte", "musica\\draconte.mid",
                     "Torre das Mil Escadas", "musica\\magia.mid"}));

    // This change was never saved, so restoring brings back the value from the last close, along
    // with the combat theme that was saved there.
    music().circulo.store("outro.mid");
    music().restaurar.click();
    EXPECT_EQ(music().circulo.value(), "musica\\circulo.mid");
    EXPECT_EQ(music().combate.value(), "musica\\combate.mid");
}

TEST_F(MusicWindowTest, ThemesAreLookedUpAmongTheKeysOnly) {
    start();
    // Part of a name is enough, as "Torre" finds "Torre das Mil Escadas", but case counts, so
    // "draconte" finds nothing. "Gnomo" and "musica" occur only in paths, which are not searched.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"Draconte", "musica\\draconte.mid"},
        {"Torre das Mil Escadas", "musica\\magia.mid"},
        {"Torre", "musica\\magia.mid"},
        {"Gnomo", std::nullopt},
        {"musica", std::nullopt},
        {"draconte", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [key, theme] : cases) EXPECT_EQ(music().LookUpTheme(key), theme) << key;
}

TEST_F(MusicWindowTest, ARacesThemeIsDefinedChangedAndRemoved) {
    start();
    // Leaves no race chosen, so the click on define below has nothing to change and shows no
    // message.
    music().ApplyTheme();
    music().raca.define.click();
    EXPECT_TRUE(fakes.dialogs.shown.empty()) << "no race chosen yet";

    openRace("Draconte");
    EXPECT_EQ(fakes.files.requests.back().filter, "Raça de Morvelo (*.rc3)|*.rc3");
    EXPECT_EQ(fakes.files.requests.back().initialFolder, dir());
    // The name comes from the chosen file, and the field is filled with the theme already stored
    // under it.
    EXPECT_EQ(music().raca.caption.caption(), "Draconte");
    EXPECT_EQ(music().raca.field.value(), "musica\\draconte.mid");

    music().raca.field.store("novo.mid");
    music().raca.define.click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Tema da raça definido!"});
    EXPECT_EQ(music().LookUpTheme("Draconte"), "novo.mid");

    // Defining a race with no theme removes its pair, name and path together. The second click
    // finds no pair left and must not take the next one, the tower's.
    music().raca.none.click();
    music().raca.define.click();
    music().raca.define.click();
    EXPECT_EQ(music().musimemo.lines(),
              (Lines{"ON", "musica\\tema.mid", "musica\\circulo.mid", "(nenhum)", "(nenhum)", "(nenhum)",
                     "/sons/Gnomo.wav", "(nenhum)", "Torre das Mil Escadas", "musica\\magia.mid"}));

    // A name found inside a place theme's path is still a new key.
    openRace("Gnomo");
    EXPECT_EQ(music().raca.field.value(), "(nenhum)");
    music().raca.field.store("gnomo.mid");
    music().raca.define.click();
    // The new pair is stored under its own name, and the place theme whose path contains "Gnomo"
    // is untouched.
    EXPECT_EQ(music().musimemo.line(6), "/sons/Gnomo.wav");
    EXPECT_EQ(music().LookUpTheme("Gnomo"), "gnomo.mid");

    // Puts the race picker back to its unchosen state; the stored theme is not what it clears.
    music().ApplyTheme();
    EXPECT_EQ(music().raca.caption.caption(), "Escolha uma Raça");
    EXPECT_EQ(music().raca.field.value(), "(nenhum)");
}

TEST_F(MusicWindowTest, ADomainsThemeIsKeptUnderItsName) {
    start();
    fakes.files.choices.push_back(keyFile("torre.dom", 0, "Torre das Mil Escadas"));
    music().domo.open.click();
    EXPECT_EQ(fakes.files.requests.back().filter, "Domínios (*.dom)|*.dom");
    EXPECT_EQ(music().domo.field.value(), "musica\\magia.mid");
    music().domo.field.store("torre.mid");
    music().domo.define.click();
    EXPECT_EQ(fakes.dialogs.texts(), Lines{"Tema do domínio definido!"});
    EXPECT_EQ(music().LookUpTheme("Torre das Mil Escadas"), "torre.mid");
}

TEST_F(MusicWindowTest, ThePlayerPlaysChosenAndRecentFiles) {
    start();
    music().tipo.choose(2);
    fakes.files.choices.push_back("/sons/valsa.mid");
    music().arquivo.click();
    // Type 2 opens the dialog on filter 3, while type 3 further down opens it on filter 2, so one
    // number cannot be had from the other by adding a fixed step.
    EXPECT_EQ(fakes.files.requests.back().filterIndex, 3);
    EXPECT_EQ(music().playerFile(), "/sons/valsa.mid");
    EXPECT_EQ(music().lista.items(), Lines{"/sons/valsa.mid"});

    // Deactivating closes the file but the player remembers it, so activating opens the same one
    // again without a dialog.
    music().desativar.click();
    EXPECT_FALSE(fakes.media.openFile.has_value());
    EXPECT_FALSE(music().mediaStop.enabled());
    music().ativar.click();
    EXPECT_EQ(fakes.media.openFile, "/sons/valsa.mid");
    EXPECT_TRUE(music().mediaStop.enabled());
    music().mediaPlay.click();
    EXPECT_TRUE(fakes.media.playing);

    music().tipo.choose(0);
    EXPECT_EQ(fakes.media.device, SoundDevice::CdAudio);
    music().tipo.choose(3);
    EXPECT_EQ(fakes.media.device, SoundDevice::Automatic);
    fakes.files.choices.push_back("/sons/chuva.wav");
    music().arquivo.click();
    EXPECT_EQ(fakes.files.requests.back().filterIndex, 2);

    // Found by its text, so the test does not depend on where the list puts recent files.
    music().lista.select(music().lista.indexOf("/sons/valsa.mid"));
    EXPECT_EQ(music().lista.hint(), "/sons/valsa.mid");
    music().lista.doubleClick();
    EXPECT_EQ(music().playerFile(), "/sons/valsa.mid");
    // A double click on a theme field fills it with the player's current file.
    music().tema.doubleClick();
    EXPECT_EQ(music().tema.value(), "/sons/valsa.mid");
}

TEST_F(MusicWindowTest, TheRecentListIsSavedAndOpenedAsText) {
    start();
    music().lista.setItems({"/sons/a.mid", "/sons/b.wav"});
    // The same path is queued twice, once for saving and once for opening. The list is emptied in
    // between, so what comes back must have been read from the file.
    fakes.files.choices.push_back(folder.path("lista.txt"));
    music().SalvarLista.click();
    music().lista.clearItems();
    fakes.files.choices.push_back(folder.path("lista.txt"));
    music().AbrirLista.click();
    // The open dialog is offered the file that was just saved.
    EXPECT_EQ(fakes.files.requests.back().fileName, folder.path("lista.txt"));
    EXPECT_EQ(fakes.files.requests.back().filter, "Documentos de texto|*.txt");
    EXPECT_EQ(music().lista.items(), (Lines{"/sons/a.mid", "/sons/b.wav"}));
}

TEST_F(MusicWindowTest, AnEmptiedEncounterThemeMeansNone) {
    start();
    // Something is typed first so that emptying the field is a real change.
    music().enc.type("x");
    music().enc.type("");
    EXPECT_EQ(music().enc.value(), "(nenhum)");
}

}  // namespace
}  // namespace mrv
