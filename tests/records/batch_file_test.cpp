/*
 * Checks the writing and the reading of Windows batch file lines against each other. The first two
 * tests fix the exact text that moveLine and echoLine produce, and the third feeds such text to
 * read and expects the original names, folders and messages back. The fourth gives read
 * hand-written lines, one at a time, and checks which of its lists, moves, messages or skipped,
 * receives each. The last checks isBareFileName directly. The tests share no state and touch no
 * files, so they can run in any order.
 */
#include "records/batch_file.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace mrv::batch {
namespace {

using Lines = std::vector<std::string>;

// Two rules apply separately. A space or one of the characters & ( ) , ; = puts the name in
// quotes, while a percent sign is doubled with or without quotes, because the interpreter expands
// percents inside quotes too. So "100%.bmp" becomes 100%%.bmp unquoted, and "100% certo.bmp" gets
// both treatments. An empty name is not refused here: it leaves two spaces after move, a form that
// read is expected to skip.
TEST(BatchFile, MoveLinesQuoteTheNamesTheInterpreterWouldSplit) {
    const std::pair<std::string, std::string> cases[] = {
        {"dragao.rc3", "move dragao.rc3 .\\img1\\"},
        {"fundo do mar.bmp", "move \"fundo do mar.bmp\" .\\img1\\"},
        {"a&b.bmp", "move \"a&b.bmp\" .\\img1\\"},
        {"(1),x;y=z.bmp", "move \"(1),x;y=z.bmp\" .\\img1\\"},
        {"100%.bmp", "move 100%%.bmp .\\img1\\"},
        {"100% certo.bmp", "move \"100%% certo.bmp\" .\\img1\\"},
        {"", "move  .\\img1\\"},
    };
    for (const auto& [name, line] : cases) {
        // Adds the row's input to a failure message, since the expectation's line number is the
        // same for every row.
        SCOPED_TRACE(name);
        EXPECT_EQ(moveLine(name, "img1"), line);
    }
    EXPECT_EQ(moveLine("x.dat", "texto"), "move x.dat .\\texto\\");
}

// A caret goes before & | < > ^ only outside quotes, so the state changes along the message: in
// the fifth row the & between the quotes stays bare and the one after them becomes ^&. A quote
// that is never closed protects the rest of the line. The dot form is chosen when the message is
// empty or is on or off in any case with spaces around it ignored, yet those spaces are still
// written, as " On " shows.
TEST(BatchFile, EchoLinesEscapeOperatorsSoTheMessagePrintsAsTyped) {
    const std::pair<std::string, std::string> cases[] = {
        {"Instalado!", "@echo Instalado!"},
        {"Dragão & cia", "@echo Dragão ^& cia"},
        {"a|b<c>d^e", "@echo a^|b^<c^>d^^e"},
        {"100% pronto", "@echo 100%% pronto"},
        // Inside quotes the interpreter takes everything as it is, carets too.
        {"diga \"a & b\" & c", "@echo diga \"a & b\" ^& c"},
        {"\"aberta & sem fim", "@echo \"aberta & sem fim"},
        // "@echo " alone prints the echo state, and "@echo off" switches it.
        {"", "@echo."},
        {"off", "@echo.off"},
        {" On ", "@echo. On "},
        {"offline", "@echo offline"},
    };
    for (const auto& [message, line] : cases) {
        SCOPED_TRACE(message);
        EXPECT_EQ(echoLine(message), line);
    }
}

// Guards the pairing of writer and reader: a change to the quoting or escaping on one side alone
// fails here.
TEST(BatchFile, WhatTheBuilderWritesReadsBackAsTyped) {
    const Lines names = {"dragao.rc3",    "fundo do mar.bmp", "a&b.bmp",
                         "(1),x;y=z.bmp", "100%.bmp",         "Dragão ^ 2.bmp"};
    // The last three depend on details that are easily lost: an empty message must still count as
    // one, "off" must not be taken for the echo switch, and leading spaces must survive.
    const Lines messages = {"Instalado!", "Dragão & cia", "a|b<c>d^e", "100% pronto", "diga \"a & b\" & c",
                            "",           "off",          "   recuado"};
    Lines lines;
    std::vector<Move> moves;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The remainder cycles through kFolders, so names beyond its size start again at the first
        // folder.
        const std::string folder(kFolders[i % kFolders.size()]);
        lines.push_back(moveLine(names[i], folder));
        moves.push_back({names[i], folder});
    }
    for (const std::string& message : messages) lines.push_back(echoLine(message));
    // All lines go through one call, so this also checks that moves and messages each keep their
    // order.
    const Reading reading = read(lines);
    EXPECT_EQ(reading.moves, moves);
    EXPECT_EQ(reading.messages, messages);
    EXPECT_EQ(reading.skipped, Lines{});
}

// Nothing means that all three lists stay empty, as for a blank line or "@echo off", whereas
// Skipped means that the line is reported back.
enum class Taken { Move, Message, Skipped, Nothing };

struct LineCase {
    std::string line;
    Taken taken;
    // The file and folder of a move, or the message printed.
    std::string value = "";
    // Expected in lower case even if the line has .\TEXTO\, while the file name keeps the case it
    // was typed in.
    std::string folder = "";
};

// A line counts as a move only if the whole of it fits the pattern, so a valid move followed by &
// or > is skipped entirely. Quotes and percents decide several rows: "a&b.bmp" is taken quoted but
// not bare, and 100%% stands for one percent sign while %TEMP% would be expanded. The target needs
// its final backslash, without which move could treat img1 as a new file name. For messages, a
// bare operator outside quotes or a caret at the end of the line causes a skip.
TEST(BatchFile, ReadsOnlyMovesOfBareNamesIntoTheFourFoldersAndPlainMessages) {
    const LineCase cases[] = {
        {"move dragao.rc3 .\\img1\\", Taken::Move, "dragao.rc3", "img1"},
        {"MOVE Dragao.RC3   .\\TEXTO\\  ", Taken::Move, "Dragao.RC3", "texto"},
        {"  move \"fundo do mar.bmp\" \".\\img2\\\"", Taken::Move, "fundo do mar.bmp", "img2"},
        {"move \"a&b.bmp\" .\\img3\\", Taken::Move, "a&b.bmp", "img3"},
        {"move 100%%.bmp .\\img1\\", Taken::Move, "100%.bmp", "img1"},
        {"move a..b.bmp .\\img1\\", Taken::Move, "a..b.bmp", "img1"},
        // Names that leave the batch file's folder or are no file of it.
        {"move ..\\mrv .\\img1\\", Taken::Skipped},
        {"move .. .\\img1\\", Taken::Skipped},
        {"move \"..\" .\\img1\\", Taken::Skipped},
        {"move /etc/passwd .\\texto\\", Taken::Skipped},
        {"move \\Windows\\win.ini .\\texto\\", Taken::Skipped},
        {"move C:\\x.bmp .\\img1\\", Taken::Skipped},
        {"move c:x.bmp .\\img1\\", Taken::Skipped},
        {"move sub\\x.bmp .\\img1\\", Taken::Skipped},
        {"move sub/x.bmp .\\img1\\", Taken::Skipped},
        {"move x.bmp:fluxo .\\img1\\", Taken::Skipped},
        {"move CON .\\img1\\", Taken::Skipped},
        {"move nul.bmp .\\img1\\", Taken::Skipped},
        {"move \"Com1.txt\" .\\texto\\", Taken::Skipped},
        {"move *.* .\\img1\\", Taken::Skipped},
        {"move x?.bmp .\\img1\\", Taken::Skipped},
        {"move \"x. \" .\\img1\\", Taken::Skipped},
        {"move %TEMP%.bmp .\\img1\\", Taken::Skipped},
        {"move a&b.bmp .\\img1\\", Taken::Skipped},
        {"move a,b.bmp .\\img1\\", Taken::Skipped},
        {"move \"sem fim.bmp .\\img1\\", Taken::Skipped},
        {"move \"a\"b.bmp .\\img1\\", Taken::Skipped},
        {"move  .\\texto\\", Taken::Skipped},
        {"move", Taken::Skipped},
        // Targets other than the four folders.
        {"move x.bmp .\\taro\\", Taken::Skipped},
        {"move x.bmp .\\racas\\", Taken::Skipped},
        {"move x.bmp .\\img1\\..\\..\\", Taken::Skipped},
        {"move x.bmp ..\\", Taken::Skipped},
        {"move x.bmp C:\\Windows\\", Taken::Skipped},
        {"move x.bmp .\\img1", Taken::Skipped},
        {"move x.bmp .\\img1\\y.bmp", Taken::Skipped},
        {"move x.bmp y.bmp .\\img1\\", Taken::Skipped},
        {"move /y x.bmp .\\img1\\", Taken::Skipped},
        {"movex x.bmp .\\img1\\", Taken::Skipped},
        // More than a move.
        {"move x.bmp .\\img1\\ & del *.*", Taken::Skipped},
        {"move x.bmp .\\img1\\ | format c:", Taken::Skipped},
        {"move x.bmp .\\img1\\ > nul", Taken::Skipped},
        // Other commands.
        {"del erro.bat", Taken::Skipped},
        {"format c: /q", Taken::Skipped},
        {"start mrv.exe", Taken::Skipped},
        {"call outro.bat", Taken::Skipped},
        {"set PATH=", Taken::Skipped},
        {"for %%f in (*.*) do del %%f", Taken::Skipped},
        {"type x.bmp | more", Taken::Skipped},
        {"copy x.bmp .\\img1\\", Taken::Skipped},
        {"cd ..", Taken::Skipped},
        {"rem nada", Taken::Skipped},
        {":: nada", Taken::Skipped},
        // Messages, escaped or written before they were.
        {"@echo Dragão ^& cia", Taken::Message, "Dragão & cia"},
        {"@echo a^|b^<c^>d^^e", Taken::Message, "a|b<c>d^e"},
        {"@echo 100%% pronto", Taken::Message, "100% pronto"},
        {"@echo diga \"a & b\"", Taken::Message, "diga \"a & b\""},
        {"@ECHO Instalado!", Taken::Message, "Instalado!"},
        {"echo sem arroba", Taken::Message, "sem arroba"},
        {"@echo ", Taken::Message, ""},
        {"@echo.", Taken::Message, ""},
        {"@echo.off", Taken::Message, "off"},
        {"@echo Dragão & cia", Taken::Skipped},
        {"@echo oi > arquivo.txt", Taken::Skipped},
        {"@echo s | del *.*", Taken::Skipped},
        {"@echo continua ^", Taken::Skipped},
        {"@echoes", Taken::Skipped},
        {"@echo off", Taken::Nothing},
        {"  ", Taken::Nothing},
        {"", Taken::Nothing},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.line);
        // Reading each line alone ties every entry in the result to this row.
        const Reading reading = read({line.line});
        const std::vector<Move> moves =
            line.taken == Taken::Move ? std::vector<Move>{{line.value, line.folder}} : std::vector<Move>{};
        EXPECT_EQ(reading.moves, moves);
        EXPECT_EQ(reading.messages, line.taken == Taken::Message ? Lines{line.value} : Lines{});
        // A skipped line must come back exactly as it was given, not trimmed or unescaped.
        EXPECT_EQ(reading.skipped, line.taken == Taken::Skipped ? Lines{line.line} : Lines{});
    }
}

// The limits lie between neighbouring rows: 255 characters pass and 256 do not, a leading dot
// passes but a trailing dot or space does not. Device names count with an extension too, as in
// aux.dat, but only as the whole stem, so console.bmp and com10 pass. The row with \0 gives its
// length of 5 explicitly, as the string would otherwise end at "ga" and test an ordinary name.
TEST(BatchFile, BareFileNames) {
    const std::pair<std::string, bool> cases[] = {
        {"gato.bmp", true},
        {"fundo do mar.bmp", true},
        {"Dragão & cia.txt", true},
        {".oculto", true},
        {std::string(255, 'a'), true},
        {std::string(256, 'a'), false},
        {"", false},
        {".", false},
        {"..", false},
        {"...", false},
        {"gato.", false},
        {"gato ", false},
        {"ga\tto", false},
        {std::string("ga\0to", 5), false},
        {"lpt1", false},
        {"aux.dat", false},
        {"console.bmp", true},
        {"com10", true},
    };
    for (const auto& [name, bare] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(isBareFileName(name), bare);
    }
}

}  // namespace
}  // namespace mrv::batch
