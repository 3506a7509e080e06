// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/rtf_text.h"

#include "app/metrics.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace qb {

namespace {

// Turns the RTF reader's paragraphs into blocks of a Qt text document. setRtfContent walks the
// paragraphs in order, with alignmentOf supplying the block's alignment and formatOf the character
// format of its runs. Nothing is kept between calls, so new content or a changed screen scale
// needs a fresh call.
Qt::Alignment alignmentOf(RtfAlign align) {
    switch (align) {
    case RtfAlign::Centre:
        return Qt::AlignHCenter;
    case RtfAlign::Right:
        return Qt::AlignRight;
    case RtfAlign::Justify:
        return Qt::AlignJustify;
    case RtfAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Sizes come in half points: 25 gives 12.5 points, and dividing by 2.0 keeps that half.
QTextCharFormat formatOf(const RtfCharStyle& style, const char* family) {
    QTextCharFormat f;
    f.setFont(metrics::screenFont(family, style.halfPoints / 2.0, style.bold));
    f.setFontItalic(style.italic);
    f.setFontUnderline(style.underline);
    if (style.colour)
        f.setForeground(QColor(style.colour->red, style.colour->green, style.colour->blue));
    return f;
}

} // namespace

void setRtfContent(QTextDocument* document, const RtfDocument& rtf, const char* family) {
    document->clear();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    bool first = true;
    for (const auto& paragraph : rtf.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(alignmentOf(paragraph.align));
        block.setTopMargin(metrics::px(paragraph.spaceBefore));
        block.setBottomMargin(metrics::px(paragraph.spaceAfter));
        // An empty paragraph is as high as the text around it.
        const QTextCharFormat blockChars = formatOf(
            paragraph.runs.empty() ? RtfCharStyle{} : paragraph.runs.front().style, family);
        // A cleared document still holds one empty block. The first paragraph takes it over;
        // inserting a block here would leave a blank line at the top.
        if (first) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(blockChars);
            first = false;
        } else {
            cursor.insertBlock(block, blockChars);
        }
        for (const auto& run : paragraph.runs) {
            QString text =
                QString::fromUtf8(run.text.data(), static_cast<qsizetype>(run.text.size()));
            // insertText would start a new block at "\n", repeating the paragraph's margins; a
            // line separator breaks the line within the block.
            text.replace(QChar('\n'), QChar::LineSeparator);
            cursor.insertText(text, formatOf(run.style, family));
        }
    }
    cursor.endEditBlock();
}

} // namespace qb
