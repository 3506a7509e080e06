// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hands the selected text of a text box to the vocabulary manager
// (DictFind::findWord) when the selection changes.  While the player drags
// with the mouse the selection changes with every move; it is handed over
// once, when the button is released, so that one gesture starts the
// vocabulary manager once and not once per mouse move.
#include <QObject>

class QTextEdit;

namespace qb {

class SelectionHandOff : public QObject {
    Q_OBJECT
  public:
    explicit SelectionHandOff(QTextEdit* box);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void selectionChanged();
    void handOver();
    QTextEdit* box_;
    bool dragging_ = false;
    bool changedWhileDragging_ = false;
    // The release has been seen; the box may still change the selection
    // while it handles it.
    bool settling_ = false;
};

} // namespace qb
