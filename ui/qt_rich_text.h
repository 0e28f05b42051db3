#pragma once

#include "records/rich_text.h"

#include <QFont>
#include <QTextCharFormat>

class QTextDocument;

// Rich text between the rules' documents and Qt's. A style with no font or colour leaves the
// document's default font and the editor's text colour.
namespace mrv::ui {

QTextCharFormat charFormat(const TextStyle& style);
// `base` gives the font and size of text that names none.
TextStyle styleOf(const QTextCharFormat& format, const QFont& base);
QFont qtFont(const TextStyle& style, const QFont& base);
TextStyle styleOf(const QFont& font, std::optional<TextColor> color);

// Pictures are read from `pictureFolder`, the game's folder, and only from inside it; with none, the
// document's pictures are left out.
void showDocument(QTextDocument& shown, const RichDocument& document, const std::string& pictureFolder = {});
RichDocument documentOf(const QTextDocument& shown);

}  // namespace mrv::ui
