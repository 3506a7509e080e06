// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command recall in the game screen's input box: Up and Down walk through
// the commands typed in this game, newest first.  CommandHistory is the
// bookkeeping (no Qt); CommandRecall applies it to a QLineEdit.
#include <QObject>

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

class QLineEdit;

namespace qb {

class CommandHistory {
  public:
    static constexpr std::size_t kCapacity = 50;

    // A submitted command.  Blank lines and a repeat of the newest entry are
    // not kept; browsing ends.
    void record(const std::string& command);

    // Up: the next older command, or nothing at the oldest.  `current` is
    // what the box holds; the first Up keeps it as the draft.
    std::optional<std::string> older(const std::string& current);
    // Down: the next newer command; past the newest the draft comes back
    // (empty when nothing was being typed).  Nothing when not browsing.
    std::optional<std::string> newer();

    std::size_t size() const { return entries_.size(); }
    bool browsing() const { return position_ > 0; }

  private:
    std::deque<std::string> entries_; // newest first
    std::size_t position_ = 0;        // 0: the draft, n: entries_[n - 1]
    std::string draft_;
};

// Handles Up and Down in a line edit; every other key passes on.
class CommandRecall : public QObject {
    Q_OBJECT
  public:
    explicit CommandRecall(QLineEdit* box);
    void record(const QString& command);
    const CommandHistory& history() const { return history_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* box_;
    CommandHistory history_;
};

} // namespace qb
