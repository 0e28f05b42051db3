/*
 * Converts rich text between the rules' RichDocument and Qt's QTextDocument, and ties a RichText
 * to an editor widget. The showDocument and documentOf functions are the two directions and must
 * mirror each other: picture addresses, link addresses and heading levels written by one are read
 * back by the other. The bind function shows a document when its number changes, carries out each
 * newly numbered request, and sends the widget's text and current style back as the player edits
 * or moves the selection.
 */
#include "ui/qt_rich_text.h"

#include "records/data_path.h"
#include "records/failure.h"
#include "ui/binder.h"
#include "ui/binding.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <cmath>
#include <cstring>

namespace mrv::ui {
namespace {

Qt::Alignment qtAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Centre:
            return Qt::AlignHCenter;
        case Alignment::Right:
            return Qt::AlignRight;
        case Alignment::Justified:
            return Qt::AlignJustify;
        case Alignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

// Tests bits rather than comparing values, since Qt's alignment can carry vertical flags too. No
// flag at all counts as left.
Alignment alignmentOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return Alignment::Centre;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) return Alignment::Right;
    if (alignment & Qt::AlignJustify) return Alignment::Justified;
    return Alignment::Left;
}

// Qt counts heading levels from 1.
constexpr int kFirstQtHeading = 1;
// Marks the pictures that insertPicture placed, so that documentOf can tell them from pasted ones.
constexpr const char* kPictureScheme = "picture:";
constexpr qreal kHeadingSpace = 10;

// Percent-encodes the heading so that it survives as a URL fragment: "Notes 2" becomes
// "#Notes%202", which headingOfLink turns back.
QString linkAddress(const std::string& heading) {
    return QStringLiteral("#") + QString::fromLatin1(QUrl::toPercentEncoding(qtText(heading)));
}

// Empty for an address that does not start with '#', such as a web link in pasted text; callers
// take empty as no link.
std::string headingOfLink(const QString& address) {
    if (!address.startsWith(u'#')) return {};
    return QUrl::fromPercentEncoding(address.mid(1).toLatin1()).toStdString();
}

// A picture of the game's folder, refused when its name leads out of it.
QImage gamePicture(const std::string& folder, const std::string& name) {
    try {
        return QImage(qtText(pathInFolder(folder, "", name)));
    } catch (const Failure&) {
        return {};
    }
}

// A picture that is refused or cannot be read is left out without an error, and the text around it
// still shows.
void insertPicture(QTextCursor& cursor, const std::string& folder, const std::string& name) {
    if (folder.empty()) return;
    const QImage picture = gamePicture(folder, name);
    if (picture.isNull()) return;
    const QString address = QString::fromLatin1(kPictureScheme) + qtText(name);
    // The picture is stored under the same address that the image format names; that is how the
    // document finds its pixels without opening a file.
    cursor.document()->addResource(QTextDocument::ImageResource, QUrl(address), picture);
    QTextImageFormat format;
    format.setName(address);
    format.setWidth(picture.width());
    format.setHeight(picture.height());
    cursor.insertImage(format);
}

// Scrolls the paragraph to the top of the view, the place selected.
void reveal(QTextEdit* widget, const RichText::Place& place) {
    const QTextBlock block = widget->document()->findBlockByNumber(place.paragraph);
    if (!block.isValid()) return;
    QTextCursor cursor(block);
    // A block's length counts its closing separator, which must not be selected. For "Hello" Qt
    // gives 6, so length is 5; a place starting at 3 with length 10 then selects from 3 to 5.
    const int length = block.length() - 1;
    const int start = std::clamp(place.start, 0, length);
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + std::clamp(start + place.length, start, length),
                       QTextCursor::KeepAnchor);
    widget->setTextCursor(cursor);
    const QRectF bounds = widget->document()->documentLayout()->blockBoundingRect(block);
    // Comes after setTextCursor, which may scroll by itself. The last call moves the view again
    // only if the cursor lies outside it, as in a paragraph taller than the view.
    widget->verticalScrollBar()->setValue(static_cast<int>(bounds.top()));
    widget->ensureCursorVisible();
}

// Rounds to the nearest half point and never below 1: 10.5 points give 21, and 0.1 gives 1 rather
// than 0.
int halfPointsOf(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 2)));
}

void carryOut(QTextEdit* widget, const RichText::Request& request) {
    switch (request.action) {
        case RichText::Action::StyleSelection:
            // Merging replaces only the properties that charFormat sets, so a style without a font
            // or colour leaves those of the selected text alone.
            return widget->mergeCurrentCharFormat(charFormat(request.style));
        case RichText::Action::Align:
            return widget->setAlignment(qtAlignment(request.alignment));
        case RichText::Action::Cut:
            return widget->cut();
        case RichText::Action::Copy:
            return widget->copy();
        case RichText::Action::Paste:
            return widget->paste();
        case RichText::Action::SelectAll:
            return widget->selectAll();
        case RichText::Action::Reveal:
            return reveal(widget, request.place);
        case RichText::Action::None:
            return;
    }
}

}  // namespace

QTextCharFormat charFormat(const TextStyle& style) {
    QTextCharFormat format;
    if (!style.font.empty()) format.setFontFamilies({qtText(style.font)});
    format.setFontPointSize(style.halfPoints / 2.0);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikeOut);
    if (style.color) format.setForeground(QColor(style.color->red, style.color->green, style.color->blue));
    return format;
}

TextStyle styleOf(const QTextCharFormat& format, const QFont& base) {
    TextStyle style;
    // Only a font named by the text itself is recorded. Otherwise it stays empty, and charFormat
    // leaves it unset on the way back.
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        style.font = format.fontFamilies().toStringList().value(0).toStdString();
    }
    const double points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base.pointSizeF();
    // A font sized in pixels reports -1 points; 12 points, or 24 half points, stand in for it.
    style.halfPoints = halfPointsOf(points > 0 ? points : 12);
    // TextStyle has just bold or not, so weights from DemiBold up count as bold and come back from
    // charFormat as Bold.
    style.bold = format.fontWeight() >= QFont::DemiBold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    style.strikeOut = format.fontStrikeOut();
    // Without a brush of its own the text keeps no colour, so it goes on following the editor's
    // text colour.
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = format.foreground().color();
        style.color =
            TextColor{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                      static_cast<std::uint8_t>(color.blue())};
    }
    return style;
}

QFont qtFont(const TextStyle& style, const QFont& base) {
    QFont font = base;
    if (!style.font.empty()) font.setFamilies({qtText(style.font)});
    font.setPointSizeF(style.halfPoints / 2.0);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

TextStyle styleOf(const QFont& font, std::optional<TextColor> color) {
    TextStyle style;
    style.font = font.family().toStdString();
    style.halfPoints = halfPointsOf(font.pointSizeF() > 0 ? font.pointSizeF() : 12);
    style.bold = font.weight() >= QFont::DemiBold;
    style.italic = font.italic();
    style.underline = font.underline();
    style.strikeOut = font.strikeOut();
    style.color = color;
    return style;
}

// Replaces the whole content of `shown`, building it block by block at one cursor.
void showDocument(QTextDocument& shown, const RichDocument& document, const std::string& pictureFolder) {
    shown.clear();
    QTextCursor cursor(&shown);
    bool first = true;
    for (const Paragraph& paragraph : document.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(qtAlignment(paragraph.alignment));
        if (paragraph.headingLevel) {
            block.setHeadingLevel(*paragraph.headingLevel + kFirstQtHeading);
            // A heading stands apart from the text before it.
            block.setTopMargin(kHeadingSpace);
        }
        // A cleared document still holds one empty block. The first paragraph takes it over;
        // inserting a block there too would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(block);
        } else {
            cursor.insertBlock(block);
        }
        first = false;
        for (const TextRun& run : paragraph.runs) {
            if (!run.picture.empty()) {
                insertPicture(cursor, pictureFolder, run.picture);
                continue;
            }
            QTextCharFormat format = charFormat(run.style);
            if (!run.link.empty()) {
                // Underlined rather than coloured, so that a link reads on every element's colours.
                format.setAnchor(true);
                format.setAnchorHref(linkAddress(run.link));
                format.setFontUnderline(true);
            }
            cursor.insertText(qtText(run.text), format);
        }
    }
}

// Reads every block as a paragraph, so an empty Qt document gives one paragraph without runs.
RichDocument documentOf(const QTextDocument& shown) {
    RichDocument document;
    const QFont base = shown.defaultFont();
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.alignment = alignmentOf(block.blockFormat().alignment());
        // Qt's level 0 means no heading, so the rules' levels are shifted by one: their 0 is
        // stored as 1 and read back as 0.
        if (const int level = block.blockFormat().headingLevel(); level >= kFirstQtHeading) {
            paragraph.headingLevel = level - kFirstQtHeading;
        }
        // Qt splits a block into fragments wherever the character format changes, so each one has
        // a single style and link.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                // Pictures pasted in are not kept; the game's own are.
                if (name.startsWith(QString::fromLatin1(kPictureScheme))) {
                    appendPicture(paragraph,
                                  name.mid(static_cast<int>(std::strlen(kPictureScheme))).toStdString());
                }
                continue;
            }
            QString text = fragment.fragment().text();
            text.remove(QChar::ObjectReplacementCharacter);
            TextStyle style = styleOf(format, base);
            const std::string link = format.isAnchor() ? headingOfLink(format.anchorHref()) : std::string();
            // The underline of a link comes from showDocument; kept here, it would turn into part
            // of the run's own style.
            if (!link.empty()) style.underline = false;
            appendRun(paragraph, text.toStdString(), style, link);
        }
        document.paragraphs.push_back(std::move(paragraph));
    }
    return document;
}

// The widget and `text` are captured by pointer and reference, so `text` must outlive the binding.
void bind(QTextEdit* widget, RichText& text, Dispatcher& dispatcher) {
    widget->setAcceptRichText(true);
    auto* binding = new Binding(
        widget, &dispatcher, [widget, &text, shownDocument = -1, doneRequest = 0](Binding& self) mutable {
            self.showCommon(widget, text, false);
            widget->setReadOnly(text.readOnly());
            // The content is rewritten only for a new document number. Other changes leave the
            // player's text, cursor and undo history in place.
            if (text.documentNumber() != shownDocument) {
                shownDocument = text.documentNumber();
                showDocument(*widget->document(), text.document(), text.pictureFolder());
                // A document opens at its beginning, wherever the last one was read, and the rules learn
                // the style there, where typing would go.
                widget->moveCursor(QTextCursor::Start);
                text.select(styleOf(widget->currentCharFormat(), widget->document()->defaultFont()));
            }
            // Handled after the document, so that a Reveal arriving together with a new document
            // looks up its paragraph in the new text.
            const RichText::Request& request = text.lastRequest();
            if (request.number == doneRequest) return;
            // Noted before the request is carried out, so a copy that starts meanwhile does not
            // repeat it. Numbering starts from 0, which stands for no request done yet.
            doneRequest = request.number;
            carryOut(widget, request);
            // What the request changed reaches the rules once the copy is over.
            QMetaObject::invokeMethod(
                self.parent(),
                [widget, &text, &self] {
                    self.act([&] {
                        text.edit(documentOf(*widget->document()));
                        text.select(styleOf(widget->currentCharFormat(), widget->document()->defaultFont()));
                    });
                },
                Qt::QueuedConnection);
        });
    binding->follow(text.changed());
    QObject::connect(widget, &QTextEdit::textChanged, binding, [binding, widget, &text] {
        binding->act([&] { text.edit(documentOf(*widget->document())); });
    });
    auto reportSelection = [binding, widget, &text] {
        binding->act(
            [&] { text.select(styleOf(widget->currentCharFormat(), widget->document()->defaultFont())); });
    };
    if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
        // Stops the browser from following the address itself; anchorClicked is still emitted, and
        // the rules decide where the link leads.
        browser->setOpenLinks(false);
        QObject::connect(browser, &QTextBrowser::anchorClicked, binding,
                         [binding, &text](const QUrl& address) {
                             // The encoded form is plain ASCII, as headingOfLink expects, and is
                             // decoded once there: "#100%25" gives the heading "100%".
                             const std::string heading = headingOfLink(address.toString(QUrl::FullyEncoded));
                             if (!heading.empty()) binding->act([&] { text.followLink(heading); });
                         });
    }
    // Both signals are needed: moving the cursor can change the style without a selection, and a
    // selection can change while the style stays the same.
    QObject::connect(widget, &QTextEdit::currentCharFormatChanged, binding, reportSelection);
    QObject::connect(widget, &QTextEdit::selectionChanged, binding, reportSelection);
    binding->copy();
}

}  // namespace mrv::ui
