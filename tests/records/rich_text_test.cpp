/*
 * Tests readRtf and writeRtf, which turn RTF into a RichDocument of aligned paragraphs with styled
 * runs, and back again. Round trips hold the writer and the reader to each other. Inputs made by
 * hand then hold the reader to the format itself, because a round trip cannot show a mistake that
 * both sides share. They cover ordinary word processor output, fields for links and pictures, and
 * damaged text. Random input comes last and joins the two approaches: whatever document is read
 * from it must survive being written.
 */
#include "records/rich_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace mrv {
namespace {

// Sizes are in half-points, as `\fs` gives them: 20 is 10 points and 15 is 7.5. Style members not
// set here keep their defaults.
TextStyle styled(std::string font, int halfPoints) {
    TextStyle style;
    style.font = std::move(font);
    style.halfPoints = halfPoints;
    return style;
}

Paragraph paragraph(Alignment alignment, std::vector<TextRun> runs) {
    return Paragraph{alignment, std::move(runs)};
}

RichDocument single(std::string text, TextStyle style = styled("Sans", 20),
                    Alignment alignment = Alignment::Left) {
    return RichDocument{{paragraph(alignment, {{std::move(text), std::move(style)}})}};
}

TEST(RichText, DocumentsSurviveWritingAndReadingBack) {
    TextStyle bold = styled("Serif", 36);
    bold.bold = true;
    TextStyle italic = styled("Sans", 20);
    italic.italic = true;
    TextStyle underline = styled("Sans", 20);
    underline.underline = true;
    TextStyle strike = styled("Sans", 20);
    strike.strikeOut = true;
    TextStyle yellow = styled("Sans", 22);
    yellow.color = TextColor{255, 255, 0};
    TextStyle everything = styled("Mono Sem Nome", 15);
    everything.bold = everything.italic = everything.underline = everything.strikeOut = true;
    everything.color = TextColor{1, 2, 3};
    const TextStyle plain = styled("Sans", 20);
    // An empty name stands for a run without a font of its own. It must come back empty and not as
    // the name of some default font.
    const TextStyle defaultFont = styled("", 24);

    // Neighbouring runs must differ in style or link. The reader joins equal ones, as the "ab"
    // read from two fields further down shows, so a document with two equal neighbours would not
    // come back the same.
    const struct {
        const char* name;
        RichDocument document;
    } cases[] = {
        {"empty", {}},
        {"one empty paragraph", {{paragraph(Alignment::Left, {})}}},
        {"bold", single("Livro", bold)},
        {"italic", single("Livro", italic)},
        {"underline", single("Livro", underline)},
        {"strike-out", single("Livro", strike)},
        {"colour", single("Livro", yellow)},
        {"every style at once", single("Livro", everything)},
        {"default font", single("Livro", defaultFont)},
        {"left", single("Esquerda", plain, Alignment::Left)},
        {"centre", single("Centro", plain, Alignment::Centre)},
        {"right", single("Direita", plain, Alignment::Right)},
        {"justified", single("Justo", plain, Alignment::Justified)},
        {"accents", single("Feitiço de Água: ação, pão, Ünïcø, “aspas” — €")},
        {"outside the code page", single("Ωμέγα ☾ 月 🜁 and \\{braces}")},
        {"tabs and line breaks", single("a\tb\u2028c")},
        {"styles side by side",
         {{paragraph(Alignment::Centre, {{"Título ", bold}, {"e ", plain}, {"fim", yellow}}),
           paragraph(Alignment::Left, {}),
           paragraph(Alignment::Right, {{"sem fonte", defaultFont}, {" com", plain}})}}},
        {"heading, link and picture",
         {{Paragraph{Alignment::Left, {{"Começando", bold}}, 0},
           Paragraph{Alignment::Centre, {{.text = {}, .style = {}, .picture = "img1/fx01.bmp"}}, 2},
           paragraph(Alignment::Left, {{"Veja ", plain},
                                       {.text = "o \"Oráculo\"", .style = plain, .link = "Oráculo"},
                                       {.text = "!", .style = plain, .link = "Ação e \\ {chaves}"}})}}},
        {"trailing empty paragraphs",
         {{paragraph(Alignment::Left, {{"x", plain}}), paragraph(Alignment::Left, {}),
           paragraph(Alignment::Left, {})}}},
    };
    for (const auto& [name, document] : cases) {
        SCOPED_TRACE(name);
        const std::string written = writeRtf(document);
        EXPECT_EQ(readRtf(written), document) << written;
        // Comparing the text as well shows that writing is stable: a document that is read and
        // saved unchanged keeps the same bytes.
        EXPECT_EQ(writeRtf(readRtf(written)), written);
    }
}

TEST(RichText, WritesPlainCodePageBytesWithEscapes) {
    const std::string written = writeRtf(single("é{ação}\\ ☾"));
    EXPECT_TRUE(written.starts_with("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_NE(written.find("\\'e9\\{a\\'e7\\'e3o\\}\\\\ \\u9790?"), std::string::npos) << written;
    // Where char is signed, bytes from 0x80 up are negative and would pass this comparison without
    // the cast.
    for (char c : written) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

// Files as word processors write them, made by hand after the format's rules.
TEST(RichText, ReadsWhatWordProcessorsWrite) {
    // The empty first entry of the colour table stands for the automatic colour, so `\cf1` is red
    // and `\cf2` is blue. The `\falt` name must not run into the font's own name, and neither the
    // title, the author nor the line breaks may turn up as text in the document.
    const std::string header =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1046"
        "{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\froman\\fprq2\\fcharset0 Times New Roman{\\*\\falt "
        "Times};}}\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
        "{\\*\\generator Riched20 10.0.19041}{\\info{\\author Ninguem}{\\title T\\'edtulo}}\\viewkind4\\uc1 "
        "\n";
    TextStyle calibri = styled("Calibri", 22);
    TextStyle times = styled("Times New Roman", 28);
    TextStyle bold = calibri;
    bold.bold = true;
    TextStyle red = calibri;
    red.color = TextColor{255, 0, 0};
    TextStyle blueItalic = times;
    blueItalic.italic = true;
    blueItalic.color = TextColor{0, 0, 255};
    TextStyle underline = calibri;
    underline.underline = true;

    // A single space after a control word ends the word and is dropped, while a second one is
    // text: `\b0  aqui` gives " aqui". Changes made inside braces end with them, so the V after
    // the blue italic group is Calibri at 22 again and has only the red set after it.
    const struct {
        const char* name;
        std::string body;
        // `\plain` returns to the font named by `\deff0` and to size 24, not to the last size set,
        // so "y" is Calibri at 24. `\bin4` passes over four raw bytes, here `}{\x`, which would
        // otherwise close and open groups; the text goes on with " b".
        RichDocument expected;
    } cases[] = {
        {"centred bold",
         "\\pard\\qc\\f0\\fs22 Um \\b negrito\\b0  aqui\\par\n}",
         {{paragraph(Alignment::Centre, {{"Um ", calibri}, {"negrito", bold}, {" aqui", calibri}})}}},
        {"colour and font in a group",
         "\\pard\\f0\\fs22 A{\\f1\\fs28\\cf2\\i  azul}\\cf1 V\\par}",
         {{paragraph(Alignment::Left, {{"A", calibri}, {" azul", blueItalic}, {"V", red}})}}},
        {"underline switched off",
         "\\pard\\f0\\fs22\\ul sub\\ulnone  nao\\par}",
         {{paragraph(Alignment::Left, {{"sub", underline}, {" nao", calibri}})}}},
        {"accents as code page escapes",
         "\\pard\\qr\\f0\\fs22 ora\\'e7\\'e3o\\par}",
         {{paragraph(Alignment::Right, {{"oração", calibri}})}}},
        {"unicode with fallback",
         "\\pard\\f0\\fs22\\u8364?\\uc2\\u937\\'3f\\'3f!\\par}",
         {{paragraph(Alignment::Left, {{"€Ω!", calibri}})}}},
        {"negative unicode",
         "\\pard\\f0\\fs22\\u-3913?\\par}",
         {{paragraph(Alignment::Left, {{"\uf0b7", calibri}})}}},
        {"surrogate pair",
         "\\pard\\f0\\fs22\\u-10179?\\u-8704?\\par}",
         {{paragraph(Alignment::Left, {{"\U0001F600", calibri}})}}},
        {"two paragraphs and an alignment reset",
         "\\pard\\qj\\f0\\fs22 a\\par\\pard b\\par}",
         {{paragraph(Alignment::Justified, {{"a", calibri}}), paragraph(Alignment::Left, {{"b", calibri}})}}},
        {"skipped destinations",
         "{\\*\\unknowndest segredo}{\\pict\\wmetafile8 0102ff}{\\header cabe\\'e7alho}"
         "\\pard\\f0\\fs22{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt elo}}\\par}",
         {{paragraph(Alignment::Left, {{"elo", calibri}})}}},
        {"plain resets the character format",
         "\\pard\\f1\\fs28\\b\\i x\\plain y\\par}",
         {{paragraph(Alignment::Left, {{"x",
                                        [&] {
                                            TextStyle s = times;
                                            s.bold = s.italic = true;
                                            return s;
                                        }()},
                                       {"y", styled("Calibri", 24)}})}}},
        {"unknown words and symbols",
         "\\pard\\f0\\fs22\\zzqqx12 \\expndtw-3 a\\-b\\~c\\par}",
         {{paragraph(Alignment::Left, {{"ab\u00a0c", calibri}})}}},
        {"binary data",
         "\\pard\\f0\\fs22 a{\\*\\blipuid x}\\bin4 }{\\x b\\par}",
         {{paragraph(Alignment::Left, {{"a b", calibri}})}}},
    };
    for (const auto& [name, body, expected] : cases) {
        SCOPED_TRACE(name);
        // The header leaves its outermost group open, and the last brace of each body closes it.
        EXPECT_EQ(readRtf(header + body), expected);
    }
}

// The guide is written with these fields by hand; anything else in a field shows its result as text.
TEST(RichText, HeadingsLinksAndPicturesAreReadFromTheirFields) {
    // No size is set here, so each body sets `\fs22` or `\fs36` itself; without that its text
    // would be read at 24.
    const std::string header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Sans;}}";
    const TextStyle sans = styled("Sans", 22);
    TextStyle title = styled("Sans", 36);
    title.bold = true;
    TextStyle bold = sans;
    bold.bold = true;
    // `\outlinelevel` belongs to the paragraph and lasts across `\par`, so "Mundo" and "x" both
    // carry level 0 as the third value of Paragraph, and "y" after `\pard` has none.
    const struct {
        const char* name;
        // A backslash inside an instruction is itself escaped in RTF: four in this source are two
        // in the file and one in the field, which makes the switch `\l`. That switch marks a
        // target within the document; a quoted address without it gives no link.
        std::string body;
        // A picture run has no text and a default style, whatever size is in force around it. A
        // link run keeps the style of its result, here bold, and its target is decoded like text,
        // so `Or\'e1culo` becomes "Oráculo".
        RichDocument expected;
    } cases[] = {
        {"a heading until the next pard",
         "\\pard\\outlinelevel0\\b\\fs36 Mundo\\b0\\fs22\\par x\\par\\pard y\\par}",
         {{Paragraph{Alignment::Left, {{"Mundo", title}}, 0}, Paragraph{Alignment::Left, {{"x", sans}}, 0},
           paragraph(Alignment::Left, {{"y", sans}})}}},
        {"a picture in place of its result",
         "\\pard\\qc\\fs22 {\\field{\\*\\fldinst INCLUDEPICTURE \"img1/fx01.bmp\" \\\\d}"
         "{\\fldrslt velho}}\\par}",
         {{paragraph(Alignment::Centre, {{.text = {}, .style = {}, .picture = "img1/fx01.bmp"}})}}},
        {"a link to a heading",
         "\\pard\\fs22 ir ao {\\field{\\*\\fldinst HYPERLINK \\\\l \"Or\\'e1culo\"}"
         "{\\fldrslt {\\b Or\\'e1culo}}} j\\'e1\\par}",
         {{paragraph(
             Alignment::Left,
             {{"ir ao ", sans}, {.text = "Oráculo", .style = bold, .link = "Oráculo"}, {" já", sans}})}}},
        {"a web address stays text",
         "\\pard\\fs22 {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt site}}\\par}",
         {{paragraph(Alignment::Left, {{"site", sans}})}}},
        {"a field of another kind shows its result",
         "\\pard\\fs22 {\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}\\par}",
         {{paragraph(Alignment::Left, {{"3", sans}})}}},
        {"an instruction without its argument",
         "\\pard\\fs22 {\\field{\\*\\fldinst INCLUDEPICTURE}{\\fldrslt a}}"
         "{\\field{\\*\\fldinst HYPERLINK \\\\l}{\\fldrslt b}}\\par}",
         {{paragraph(Alignment::Left, {{"ab", sans}})}}},
    };
    for (const auto& [name, body, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readRtf(header + body), expected);
    }
}

TEST(RichText, TheFontTableMayHoldItsFontsWithoutGroups) {
    // `\deff1` makes Courier the font before any `\f` is seen, so "x" gets it unasked. Without
    // groups, the semicolon is what ends one font's name before the next begins.
    const RichDocument document =
        readRtf("{\\rtf1\\ansi\\deff1{\\fonttbl\\f0\\fswiss Arial;\\f1\\fmodern Courier;}\\fs20 x\\f0 y}");
    EXPECT_EQ(document, (RichDocument{{paragraph(
                            Alignment::Left, {{"x", styled("Courier", 20)}, {"y", styled("Arial", 20)}})}}));
}

TEST(RichText, BrokenInputGivesWhatWasReadSoFar) {
    // Without a font table the name stays empty, and 24 half-points is the format's own default
    // size.
    const TextStyle plain = styled("", 24);
    // Reading carries on past surplus closing braces, which is why "b" still joins "a". An escape
    // cut off after one digit adds nothing. Of the huge numbers, the size is held at 3276, the
    // character becomes U+FFFD with its fallback still dropped, and `\bin` must stop at the end of
    // the input however many bytes it announces.
    const struct {
        const char* name;
        std::string input;
        RichDocument expected;
    } cases[] = {
        {"truncated", "{\\rtf1\\ansi{\\fonttbl{\\f0 Sans;}}\\f0 meio text",
         single("meio text", styled("Sans", 24))},
        {"truncated escape", "{\\rtf1 ab\\'e", single("ab", plain)},
        {"truncated control word", "{\\rtf1 ab\\", single("ab", plain)},
        {"too many closing braces", "{\\rtf1 a}}}}b", single("ab", plain)},
        {"unclosed groups", "{\\rtf1{{{{ a", single(" a", plain)},
        {"huge numbers",
         "{\\rtf1\\fs99999999999999999999\\cf-99999999999999\\u99999999999?a\\bin99999999999}",
         single("\ufffda", styled("", 3276))},
        {"not rtf at all", "apenas texto", single("apenas texto", plain)},
        {"nothing", "", {}},
    };
    for (const auto& [name, input, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readRtf(input), expected);
    }
}

TEST(RichText, DeepNestingIsReadAndClosed) {
    // A reader that called itself for each brace would need ten thousand nested calls here. Bold
    // is set in the innermost group, so " raso" comes out plain only if closing the groups
    // restores the earlier style.
    const int depth = 10'000;
    const std::string input =
        "{\\rtf1" + std::string(depth, '{') + "\\b fundo" + std::string(depth, '}') + " raso}";
    TextStyle bold = styled("", 24);
    bold.bold = true;
    EXPECT_EQ(readRtf(input),
              (RichDocument{{paragraph(Alignment::Left, {{"fundo", bold}, {" raso", styled("", 24)}})}}));
}

// Whatever the bytes, reading ends, gives well-formed text and writes a file that reads back the same.
TEST(RichText, AnyBytesReadIntoADocumentThatWritesWellFormed) {
    // The standard fixes the sequence of mt19937 for a given seed, and taking remainders avoids
    // the library's distributions, whose results may differ between platforms. The same 300 inputs
    // therefore come up on each run, and a failure can be repeated.
    std::mt19937 random(17);
    // Random bytes would hardly ever spell a control word, so whole ones are supplied. Several
    // lack their number, and a "9" or "-" drawn next may then become it, which gives counts and
    // sizes of varying length.
    const std::string pieces[] = {"{",
                                  "}",
                                  "\\",
                                  "\\'",
                                  "\\u",
                                  "\\b",
                                  "\\par ",
                                  "\\bin",
                                  "\\*",
                                  "\\fonttbl",
                                  "\\colortbl",
                                  "\\red",
                                  ";",
                                  "9",
                                  "-",
                                  "a",
                                  "\xe9",
                                  "\\fs",
                                  "\\cf",
                                  "\\f",
                                  "\\field",
                                  "\\fldinst",
                                  "\\fldrslt",
                                  "INCLUDEPICTURE \"",
                                  "HYPERLINK \\\\l \"",
                                  "\"",
                                  "\\outlinelevel",
                                  "\\pard"};
    for (int round = 0; round < 300; ++round) {
        std::string input;
        const int length = static_cast<int>(random() % 400);
        for (int i = 0; i < length; ++i) {
            // About one draw in three is a raw byte, zero and values above ASCII included.
            if (random() % 3 == 0) {
                input += static_cast<char>(random() % 256);
            } else {
                input += pieces[random() % std::size(pieces)];
            }
        }
        SCOPED_TRACE(input);
        const RichDocument document = readRtf(input);
        const std::string written = writeRtf(document);
        // The input need not come back, since much of it may be dropped. What must hold is that
        // the document made from it can be written without loss.
        EXPECT_EQ(readRtf(written), document);
    }
}

}  // namespace
}  // namespace mrv
