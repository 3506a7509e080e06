// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/selection_hand_off.h"

#include "app/dict_find.h"
#include "common/text.h"
#include "dictionary/met_words.h"

#include <QDateTime>
#include <QTextCursor>

#include <QMouseEvent>
#include <QTextEdit>
#include <QTimer>

namespace qb {

// Watches a text box for selection changes and passes the selected text on through handOver. A
// change made by keyboard or code goes straight there; one made during a left-button drag only
// sets a flag, which a zero timer reads after the release. The box is also the QObject parent, so
// this object is deleted with it.
SelectionHandOff::SelectionHandOff(QTextEdit* box) : QObject(box), box_(box) {
    connect(box, &QTextEdit::selectionChanged, this, &SelectionHandOff::selectionChanged);
    // Mouse events of a QTextEdit arrive at its viewport, so a filter on the box itself would miss
    // them.
    box->viewport()->installEventFilter(this);
}

bool SelectionHandOff::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            dragging_ = true;
            changedWhileDragging_ = false;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && dragging_) {
            dragging_ = false;
            // The filter sees the release before the box does, so a change the box makes while
            // handling it must still count as part of the drag.
            settling_ = true;
            // After the box has handled the release itself.
            QTimer::singleShot(0, this, [this] {
                settling_ = false;
                if (changedWhileDragging_) handOver();
                changedWhileDragging_ = false;
            });
        }
    }
    // The events are only observed; returning true would stop the box from selecting.
    return false;
}

void SelectionHandOff::selectionChanged() {
    if (dragging_ || settling_) {
        changedWhileDragging_ = true;
        return;
    }
    handOver();
}

void SelectionHandOff::handOver() {
    // QTextEdit separates paragraphs in a selection with U+2029.
    QString text = box_->textCursor().selectedText();
    text.replace(QChar(0x2029), ' ');
    const QTextCursor cursor = box_->textCursor();
    if (cursor.hasSelection()) {
        const QString boxText = box_->toPlainText();
        // Cursor positions count QString characters, while the sentence search works on the
        // converted text. Converting the part before a position and taking its size gives the
        // matching byte offset.
        const auto bytes = [&](int chars) {
            return fromUtf8(boxText.left(chars).toStdString()).size();
        };
        const std::string sentence = sentenceInTexts(
            texts_ ? texts_() : std::vector<std::string>{}, fromUtf8(boxText.toStdString()),
            bytes(cursor.selectionStart()), bytes(cursor.selectionEnd()));
        appendMetWord(std::filesystem::current_path(),
                      {QDateTime::currentSecsSinceEpoch(), "game",
                       fromUtf8(text.trimmed().toStdString()), sentence});
    }
    // Also reached when the selection was just cleared: the text is then empty and no met word has
    // been noted.
    DictFind::findWord(text);
}

} // namespace qb
