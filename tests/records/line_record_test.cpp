/*
 * Checks LineRecord, the list of text lines beneath the game's files. Loading splits bytes at CR
 * LF, LF or CR and turns Windows-1252 into UTF-8; saving reverses the encoding and ends each line
 * with CR LF. In between, lines are reached by index, where an index outside the list reads as
 * empty and writes nothing. Numbers are kept as text and parsed when asked for, so an odd file
 * loads and fails later, at the number. A load that fails leaves the record as it was.
 */
#include "records/line_record.h"

#include "records/failure.h"
#include "records/file_io.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mrv {
namespace {

using Lines = std::vector<std::string>;

struct LoadCase {
    const char* what;
    std::string bytes;
    Lines lines;
};

TEST(LineRecordLoad, SplitsAtEveryKindOfLineEnd) {
    // A CR directly followed by LF counts as one end; any other CR or LF ends a line by itself.
    // The final line end closes the last line without opening another, so a lone CR LF gives one
    // empty line and an empty file gives none.
    const LoadCase cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"no final line end", "a\r\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"only a line end", "\r\n", {""}},
        {"empty lines kept", "\r\n\r\na\r\n\r\n", {"", "", "a", ""}},
        {"CR then LF of the next line is one end", "a\r\n\nb", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"accented text", "Ver\xE3o\r\n\x80", {"Verão", "€"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LineRecord::fromFileBytes(c.bytes).lines(), c.lines);
    }
}

TEST(LineRecordLoad, LfAndCrLfFilesGiveTheSameRecord) {
    testing::TempFolder folder;
    folder.write("unix.mrv", "Morvelo III\nNome\n12\n");
    folder.write("dos.mrv", "Morvelo III\r\nNome\r\n12\r\n");
    LineRecord unix, dos;
    unix.load(folder.path("unix.mrv"));
    dos.load(folder.path("dos.mrv"));
    EXPECT_EQ(unix, dos);
    // Three lines, not four: the closing line end adds no empty line.
    EXPECT_EQ(unix.count(), 3);
}

TEST(LineRecordAccess, PastTheEndReadsEmptyAndWritesNothing) {
    // The last valid index is 112, so 113 tests the first one past the end.
    LineRecord record(Lines(113, "v"));
    EXPECT_EQ(record.line(200), "");
    EXPECT_EQ(record.line(113), "");
    EXPECT_EQ(record.line(-1), "");
    record.setLine(200, "novo");
    record.setLine(113, "novo");
    record.setLine(-1, "novo");
    record.setNumber(113, 5);
    EXPECT_EQ(record, LineRecord(Lines(113, "v")));
}

TEST(LineRecordAccess, LongValuesAndLineBreaksStayOnTheirLine) {
    LineRecord record(Lines{"0", "1", "2"});
    record.setLine(1, std::string(100, 'a'));
    EXPECT_EQ(record.line(1).size(), 100u);
    EXPECT_EQ(record.line(2), "2");

    record.setLine(0, "two\r\nlines");
    // A line break inside a value would become an extra line when the file is read again, so each
    // CR or LF is replaced by a space: two for CR LF, one for LF.
    record.append("more\nlines");
    const LineRecord reread = LineRecord::fromFileBytes(record.toFileBytes());
    EXPECT_EQ(reread.count(), 4);
    EXPECT_EQ(reread.line(0), "two  lines");
    EXPECT_EQ(reread.line(3), "more lines");

    // Overlong forms of CR and LF are no line break either.
    record.setLine(1, "falsa\xC0\x8Aquebra\xC0\x8D");
    const LineRecord again = LineRecord::fromFileBytes(record.toFileBytes());
    EXPECT_EQ(again.count(), 4);
    EXPECT_EQ(again.line(1), "falsa??quebra??");
}

TEST(LineRecordAccess, NumbersReadStrictlyWithThePlayersMessage) {
    // No blanks are skipped, so the text with a leading space is refused. A line past the end
    // fails like an empty one.
    LineRecord record(Lines{"42", "-7", "Imortal", "", " 3"});
    EXPECT_EQ(record.number(0), 42);
    EXPECT_EQ(record.number(1), -7);
    const std::pair<int, const char*> failures[] = {
        {2, "'Imortal' is not a valid integer value"},
        {3, "'' is not a valid integer value"},
        {4, "' 3' is not a valid integer value"},
        {99, "'' is not a valid integer value"},
    };
    for (const auto& [line, message] : failures) {
        try {
            record.number(line);
            ADD_FAILURE() << "line " << line << " read as a number";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), message);
        }
    }
    // Written as a subtraction because 2147483648 does not fit an int, so it cannot simply be
    // negated.
    record.setNumber(0, -2147483647 - 1);
    EXPECT_EQ(record.line(0), "-2147483648");
    // Adding wraps around in 32 bits: one below the smallest value is the largest.
    record.addNumber(0, -1);
    EXPECT_EQ(record.line(0), "2147483647");
}

TEST(LineRecordAccess, CopyComparesExactly) {
    LineRecord source(Lines{"Vivo"});
    LineRecord target(Lines{"a", "b"});
    // The copy replaces the whole list, so the target shrinks from two lines to one.
    target.copyFrom(source);
    EXPECT_EQ(target.count(), 1);
    EXPECT_EQ(target.line(0), "Vivo");
    EXPECT_NE(target.line(0), "vivo");
}

TEST(LineRecordSave, WritesCrLfInWindows1252AndReadsBackTheSameLines) {
    testing::TempFolder folder;
    const LineRecord record(Lines{"Morvelo III", "Água", "", "€ ‰ ÿ"});
    record.save(folder.path("c.mrv"));
    // The accented letter and the three symbols take one byte each on disk, though they are longer
    // in UTF-8.
    EXPECT_EQ(folder.read("c.mrv"), "Morvelo III\r\n\xC1gua\r\n\r\n\x80 \x89 \xFF\r\n");
    LineRecord loaded;
    loaded.load(folder.path("c.mrv"));
    EXPECT_EQ(loaded, record);
}

TEST(LineRecordSave, EveryByteButLineEndsRoundTrips) {
    std::string bytes;
    // That makes 254 byte values, including null and those Windows-1252 assigns no character. They
    // too must survive decoding and encoding, or saving a loaded file would alter it.
    for (int b = 0; b < 256; ++b) {
        if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
    }
    bytes += "\r\n";
    testing::TempFolder folder;
    folder.write("all.dat", bytes);
    LineRecord record;
    record.load(folder.path("all.dat"));
    record.save(folder.path("again.dat"));
    EXPECT_EQ(folder.read("again.dat"), bytes);
}

TEST(LineRecordFailures, MissingAndUnwritableFilesReportTheirPaths) {
    testing::TempFolder folder;
    LineRecord record(Lines{"kept"});
    const std::string missing = folder.path("nada.mrv");
    try {
        record.load(missing);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), "Cannot open file " + missing);
    }
    // The failed load has not emptied the record.
    EXPECT_EQ(record.line(0), "kept");

    const std::string noFolder = folder.path("sem/pasta.mrv");
    try {
        record.save(noFolder);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), "Cannot create file " + noFolder);
    }

    try {
        // The path of a folder opens on some systems but cannot be read as a file; it has to give
        // the same message as a missing one.
        record.load(folder.path(""));
        ADD_FAILURE() << "loaded a folder";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.what(), "Cannot open file " + folder.path(""));
    }
}

TEST(LineRecordFailures, AFailedSaveLeavesTheOldFileAndNoLitter) {
    testing::TempFolder folder;
    std::filesystem::create_directory(folder.path("taken"));
    folder.write("old.mrv", "old\r\n");
    // The target is a folder, so the new file cannot take its place and the save has to fail.
    EXPECT_THROW(LineRecord(Lines{"new"}).save(folder.path("taken")), Failure);
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("taken")));
    EXPECT_EQ(folder.read("old.mrv"), "old\r\n");
    // Just the folder and the old file: a temporary left behind would make three.
    EXPECT_EQ(folder.entryCount(), 2u);
}

TEST(LineRecordBadInput, OddFilesLoadAndFailOnlyWhereANumberIsRead) {
    std::string binary;
    // Since 131 is odd, every 256 steps pass through all byte values once, so 4096 bytes hold each
    // of them 16 times, line ends and nulls included.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 131 + 7) % 256);
    std::string huge(10 * 1024 * 1024, 'x');
    // A line end every thousand bytes keeps the lines short, so it is the size of the whole file
    // that is tried here.
    for (std::size_t i = 1000; i < huge.size(); i += 1000) huge[i] = '\n';
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"truncated mid-line", "Morvelo III\r\nNome\r\n1"},
        {"binary", binary},
        {"ten megabytes", huge},
    };
    testing::TempFolder folder;
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        folder.write("odd.dat", bytes);
        LineRecord record;
        record.load(folder.path("odd.dat"));
        EXPECT_THROW(record.number(1), Failure);
        record.save(folder.path("odd-again.dat"));
    }
}

// Files far past anything the game writes are someone else's or damaged: they are refused at once, with
// the file named, rather than read into memory and into the windows.
TEST(LineRecordBadInput, HugeFilesAndHugeLinesAreRefusedAndTheRecordKept) {
    std::string manyLines;
    while (manyLines.size() <= kLargestFileBytes) manyLines += "uma linha qualquer\r\n";
    // Either limit is enough for a refusal: the first file has short lines but too many bytes, and
    // the second has one line a single byte too long.
    const std::pair<const char*, std::string> files[] = {
        {"past the largest file", manyLines},
        {"one line past the longest", std::string(LineRecord::kLongestLineBytes + 1, 'x')},
        {"a long line among short ones", "a\r\n" + std::string(10 << 20, 'x') + "\r\nb\r\n"},
    };
    testing::TempFolder folder;
    for (const auto& [what, bytes] : files) {
        SCOPED_TRACE(what);
        folder.write("enorme.mrv", bytes);
        LineRecord record(Lines{"kept"});
        try {
            record.load(folder.path("enorme.mrv"));
            ADD_FAILURE() << "loaded";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.what(), failure_text::fileTooLarge(folder.path("enorme.mrv")));
        }
        EXPECT_EQ(record.lines(), Lines{"kept"});
    }
    // The limit itself is still allowed, and the line end does not count towards it.
    folder.write("justo.mrv", std::string(LineRecord::kLongestLineBytes, 'x') + "\r\n");
    LineRecord longest;
    longest.load(folder.path("justo.mrv"));
    EXPECT_EQ(longest.line(0).size(), LineRecord::kLongestLineBytes);
}

}  // namespace
}  // namespace mrv
