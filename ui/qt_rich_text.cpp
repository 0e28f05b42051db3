#include "ui/qt_rich_text.h"

#include "ui/binder.h"
#include "ui/binding.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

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

Alignment alignmentOf(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return Alignment::Centre;
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) return Alignment::Right;
    if (alignment & Qt::AlignJustify) return Alignment::Justified;
    return Alignment::Left;
}

int halfPointsOf(double points) {
    return std::max(1, static_cast<int>(std::lround(points * 2)));
}

void carryOut(QTextEdit* widget, const RichText::Request& request) {
    switch (request.action) {
        case RichText::Action::StyleSelection:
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
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        style.font = format.fontFamilies().toStringList().value(0).toStdString();
    }
    const double points =
        format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base.pointSizeF();
    style.halfPoints = halfPointsOf(points > 0 ? points : 12);
    style.bold = format.fontWeight() >= QFont::DemiBold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    style.strikeOut = format.fontStrikeOut();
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

void showDocument(QTextDocument& shown, const RichDocument& document) {
    shown.clear();
    QTextCursor cursor(&shown);
    bool first = true;
    for (const Paragraph& paragraph : document.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(qtAlignment(paragraph.alignment));
        if (first) {
            cursor.setBlockFormat(block);
        } else {
            cursor.insertBlock(block);
        }
        first = false;
        for (const TextRun& run : paragraph.runs) cursor.insertText(qtText(run.text), charFormat(run.style));
    }
}

RichDocument documentOf(const QTextDocument& shown) {
    RichDocument document;
    const QFont base = shown.defaultFont();
    for (QTextBlock block = shown.begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        paragraph.alignment = alignmentOf(block.blockFormat().alignment());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QString text = fragment.fragment().text();
            // Pictures pasted in are not kept.
            text.remove(QChar::ObjectReplacementCharacter);
            appendRun(paragraph, text.toStdString(), styleOf(fragment.fragment().charFormat(), base));
        }
        document.paragraphs.push_back(std::move(paragraph));
    }
    return document;
}

void bind(QTextEdit* widget, RichText& text, Dispatcher& dispatcher) {
    widget->setAcceptRichText(true);
    auto* binding = new Binding(
        widget, &dispatcher, [widget, &text, shownDocument = -1, doneRequest = 0](Binding& self) mutable {
            self.showCommon(widget, text, false);
            widget->setReadOnly(text.readOnly());
            if (text.documentNumber() != shownDocument) {
                shownDocument = text.documentNumber();
                showDocument(*widget->document(), text.document());
            }
            const RichText::Request& request = text.lastRequest();
            if (request.number == doneRequest) return;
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
    QObject::connect(widget, &QTextEdit::currentCharFormatChanged, binding, reportSelection);
    QObject::connect(widget, &QTextEdit::selectionChanged, binding, reportSelection);
    binding->copy();
}

}  // namespace mrv::ui
