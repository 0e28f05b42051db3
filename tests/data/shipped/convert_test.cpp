/*
 * Pins down how UTF-8 sources become the game's Windows-1252 files: how text is split into lines,
 * how characters are encoded, what is refused, and how a whole folder tree is converted. Expected
 * bytes are written as hex escapes, since the literals of this source are themselves UTF-8.
 */
#include "data/convert/convert.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace mrv::text {
namespace {

using Lines = std::vector<std::string>;

// LF, CR LF and a lone CR each end a line. A final line end adds no empty line, so "Nil" with
// three of them gives "Nil" and two empty lines; trailing spaces stay.
TEST(SourceLines, SplitAsTheGameSplitsItsFiles) {
    struct Case {
        const char* source;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"Olá\nmundo\n", {"Olá", "mundo"}},
        {"Olá\r\nmundo\r\n", {"Olá", "mundo"}},
        {"Olá\rmundo", {"Olá", "mundo"}},
        {"Nil\n\n\n", {"Nil", "", ""}},
        {"frase com espaço \n", {"frase com espaço "}},
    };
    for (const auto& entry : cases) EXPECT_EQ(sourceLines(entry.source), entry.lines) << entry.source;
}

TEST(ConvertSource, WritesWindows1252WithCrLf) {
    const LineRecord record = convertSource("texto/falas.dat", "Olá, você!\nTchau\n");
    EXPECT_EQ(record.toFileBytes(), "Ol\xE1, voc\xEA!\r\nTchau\r\n");
}

TEST(ConvertSource, RefusesACharacterWindows1252CannotHoldNamingFileLineAndCharacter) {
    try {
        convertSource("racas/lupino.rc3", "Lupino\nUivo \xE2\x86\x92 lua\n");
        FAIL() << "the arrow was accepted";
    } catch (const std::runtime_error& refusal) {
        const std::string message = refusal.what();
        EXPECT_NE(message.find("racas/lupino.rc3"), std::string::npos) << message;
        EXPECT_NE(message.find("line 2"), std::string::npos) << message;
        EXPECT_NE(message.find("\xE2\x86\x92"), std::string::npos) << message;
    }
}

// E3 opens a three-byte sequence in UTF-8, and the "o" after it cannot continue one.
TEST(ConvertSource, RefusesBytesThatAreNotUtf8) {
    EXPECT_THROW(convertSource("texto/homem.dat", "Jo\xE3o\n"), std::runtime_error);
}

// The letters ç, ã and é become \'e7, \'e3 and \'e9, while the control words pass unchanged.
TEST(ConvertSource, EscapesRichTextBeyondAsciiAsItsWindows1252Bytes) {
    const LineRecord record = convertSource("texto/lds.RTF", "{\\rtf1 Coração é \\b seu\\b0}\n");
    EXPECT_EQ(record.lines(), Lines{"{\\rtf1 Cora\\'e7\\'e3o \\'e9 \\b seu\\b0}"});
}

TEST(ConvertTree, KeepsRelativePaths) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path("fontes/texto"));
    // An empty source must give an empty file, not one with a lone line end.
    folder.write("fontes/texto/reg.dat", "");
    folder.write("fontes/texto/info.dat", "Morvelo III\nVerão\n");
    convertTree(folder.path("fontes"), folder.path("programa"));
    EXPECT_EQ(folder.read("programa/texto/info.dat"), "Morvelo III\r\nVer\xE3o\r\n");
    EXPECT_EQ(folder.read("programa/texto/reg.dat"), "");
}

TEST(ConvertTree, WritesNothingWhenOneSourceIsRefused) {
    testing::TempFolder folder;
    std::filesystem::create_directories(folder.path("fontes/b"));
    // One good source stands beside the bad one, so the test fails if files are written as they
    // are converted, before all have been accepted.
    folder.write("fontes/a.dat", "bom\n");
    folder.write("fontes/b/c.dat", "ruim \xE2\x98\x83\n");
    EXPECT_THROW(convertTree(folder.path("fontes"), folder.path("programa")), std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(folder.path("programa")));
}

}  // namespace
}  // namespace mrv::text
