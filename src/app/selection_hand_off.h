// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands the selected text of a text box to the vocabulary manager
// (DictFind::findWord) when the selection changes, after noting it with the
// sentence it was selected in among the words the player met
// (dictionary/met_words.h), which the manager takes into the learner's list.  While the player
// drags with the mouse the selection changes with every move; it is handed over once, when the
// button is released, so that one gesture starts the vocabulary manager once and not once per mouse
// move.
#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QTextEdit;

namespace qb {

class SelectionHandOff : public QObject {
    Q_OBJECT
  public:
    explicit SelectionHandOff(QTextEdit* box);

    // The texts (Windows-1250, without markup) the box's lines are cut
    // from, where the sentence around a selection is looked for; without
    // them the box's own text is.
    using SentenceTexts = std::function<std::vector<std::string>()>;
    void setSentenceTexts(SentenceTexts texts) { texts_ = std::move(texts); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void selectionChanged();
    void handOver();
    QTextEdit* box_;
    SentenceTexts texts_;
    bool dragging_ = false;
    bool changedWhileDragging_ = false;
    // The release has been seen; the box may still change the selection
    // while it handles it.
    bool settling_ = false;
};

} // namespace qb
