/*
 * Checks the shipped text files as files: that those opened by a fixed name exist, that their
 * bytes keep to one encoding and line ending, and that they hold what their sources convert to.
 * The main test walks the source tree and looks up the shipped counterpart of each file by its
 * relative path. The notebook, an RTF document, is checked twice more, first as raw bytes and then
 * as the document readRtf() makes of it.
 */
#include "data/convert/convert.h"
#include "records/file_io.h"
#include "records/rich_text.h"
#include "records/world_record.h"
#include "tests/data/shipped/game_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace mrv::gamedata {
namespace {

namespace fs = std::filesystem;

TEST(ShippedFiles, EveryFileTheGameOpensByNameIsThere) {
    const std::string named[] = {world::kFile,       "texto\\falas.dat", kSpellBook,
                                 kMusicSettings,     "texto\\reg.dat",   "texto\\lds.rtf",
                                 "texto\\homem.dat", "texto\\mulher.dat"};
    for (const auto& file : named) EXPECT_TRUE(fs::is_regular_file(shippedPath(file))) << file;
    for (const auto& race : kRaces) EXPECT_TRUE(fs::is_regular_file(shippedPath(race.file))) << race.file;
}

// Bytes the code page leaves undefined, and controls other than the line ends.
bool foreignByte(unsigned char byte) {
    // Tab (0x09) is below 0x20 and so counts as foreign too.
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D ||
           (byte < 0x20 && byte != '\r' && byte != '\n') || byte == 0x7F;
}

TEST(ShippedFiles, AreWindows1252WithCrLfAndMatchTheirSources) {
    int checked = 0;
    // The walk starts from the sources, so a shipped file that has no source is not visited here.
    for (const auto& entry : fs::recursive_directory_iterator(kTextSources)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = fs::relative(entry.path(), kTextSources).generic_string();
        SCOPED_TRACE(relative);
        // An ASSERT leaves the whole test, so the first bad file ends the walk; the trace names
        // it.
        ASSERT_TRUE(fs::is_regular_file(shippedPath(relative)));
        const std::string bytes = readWholeFile(shippedPath(relative));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            ASSERT_FALSE(foreignByte(byte)) << "byte " << i;
            if (byte == '\r') {
                // Each half of a line end checks for the other: "\r\r\n" fails at its first byte,
                // "a\n" at its second.
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at " << i;
            }
            if (byte == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at " << i;
            }
        }
        // An empty file has no last line to end, and is allowed.
        if (!bytes.empty()) {
            EXPECT_TRUE(bytes.ends_with("\r\n"));
        }
        const std::string source = readWholeFile(entry.path().string());
        // The comparison is between decoded records, not raw bytes.
        EXPECT_EQ(LineRecord::fromFileBytes(bytes), text::convertSource(relative, source));
        ++checked;
    }
    // Without this an empty source folder would pass with nothing compared.
    EXPECT_GT(checked, 0);
}

TEST(ShippedFiles, NotebookIsPlainAsciiRichText) {
    const std::string bytes = readWholeFile(shippedPath("texto\\lds.rtf"));
    EXPECT_TRUE(bytes.starts_with("{\\rtf1"));
    // Accented letters therefore have to be written as RTF escapes.
    for (const char c : bytes) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(ShippedFiles, NotebookOpensFormatted) {
    const RichDocument notebook = readRtf(readWholeFile(shippedPath("texto\\lds.rtf")));
    // An ASSERT, because the next line reads the first paragraph.
    ASSERT_GT(notebook.paragraphs.size(), 10u);
    const Paragraph& title = notebook.paragraphs[0];
    EXPECT_EQ(title.alignment, Alignment::Centre);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_EQ(title.runs[0].text, "Livro das Sombras");
    EXPECT_TRUE(title.runs[0].style.bold);
    // Sizes are in half points, so 36 is 18 points.
    EXPECT_EQ(title.runs[0].style.halfPoints, 36);
    EXPECT_EQ(title.runs[0].style.font, "Serif");
    // No colour of its own: the text takes the one that reads on every element's fields.
    EXPECT_EQ(title.runs[0].style.color, std::nullopt);
    // One run holding the whole word is enough to show that the escapes come out as accented text.
    bool accented = false;
    for (const Paragraph& paragraph : notebook.paragraphs) {
        for (const TextRun& run : paragraph.runs) accented |= run.text.find("você") != std::string::npos;
    }
    EXPECT_TRUE(accented);
}

}  // namespace
}  // namespace mrv::gamedata
