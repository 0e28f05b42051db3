#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rich text as the book of shadows and the player's guide keep it: paragraphs of runs of styled text,
// read from and written to RTF. Only what they offer is kept (fonts, sizes, bold, italic, underline,
// strike-out, colours, alignment, headings, links to a heading of the same document and pictures named
// by their path in the game's folder); the rest of a file (embedded pictures, tables, styles, other
// fields' codes) is passed over.
namespace mrv {

struct TextColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const TextColor&) const = default;
};

struct TextStyle {
    // Empty: the reader's default font.
    std::string font;
    // In half points, as RTF counts them.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Unset: the editor's own text colour.
    std::optional<TextColor> color;

    bool operator==(const TextStyle&) const = default;
};

enum class Alignment { Left, Centre, Right, Justified };

struct TextRun {
    // UTF-8; a tab is '\t' and a line break inside the paragraph is U+2028.
    std::string text;
    TextStyle style;
    // The heading the run leads to when followed; empty for plain text.
    std::string link = {};
    // A picture in the line of text, named by its path from the game's folder ("img1/x.bmp"), in place
    // of text; empty for text.
    std::string picture = {};

    bool operator==(const TextRun&) const = default;
};

struct Paragraph {
    Alignment alignment = Alignment::Left;
    std::vector<TextRun> runs;
    // A heading's level, 0 for the highest; unset for a paragraph of text.
    std::optional<int> headingLevel = {};

    bool operator==(const Paragraph&) const = default;
};

struct RichDocument {
    std::vector<Paragraph> paragraphs;

    bool operator==(const RichDocument&) const = default;
};

// Reads whatever it can of any bytes: unknown control words and groups are skipped, broken or
// truncated input gives the text read so far, and nothing is ever shown that was markup. Runs of the
// same style are joined and empty runs dropped.
RichDocument readRtf(std::string_view bytes);

// Writes a well-formed RTF file in Windows-1252, with \u escapes for characters outside it.
std::string writeRtf(const RichDocument& document);

// Appends a run to the paragraph, joined to the last one when they share a style and a link.
void appendRun(Paragraph& paragraph, std::string_view text, const TextStyle& style,
               std::string_view link = {});
void appendPicture(Paragraph& paragraph, std::string_view picture);

// The paragraph's text, its pictures left out.
std::string plainText(const Paragraph& paragraph);

}  // namespace mrv
