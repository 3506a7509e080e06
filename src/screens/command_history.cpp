// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/command_history.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace qb {

// Keeps a bounded list of typed commands with a browsing position, and lets Up and Down in a line
// edit move through it by way of an event filter.
void CommandHistory::record(const std::string& command) {
    position_ = 0;
    draft_.clear();
    const bool blank = std::all_of(command.begin(), command.end(),
                                   [](unsigned char c) { return c == ' ' || c == '\t'; });
    if (blank || (!entries_.empty() && entries_.front() == command)) return;
    entries_.push_front(command);
    if (entries_.size() > kCapacity) entries_.pop_back();
}

std::optional<std::string> CommandHistory::older(const std::string& current) {
    if (position_ >= entries_.size()) return std::nullopt;
    if (position_ == 0) draft_ = current;
    // With "north" and "look" stored, newest first, and "ta" in the box, Up gives "north", then
    // "look", then nothing; Down gives "north" again, then the draft "ta".
    return entries_[position_++];
}

std::optional<std::string> CommandHistory::newer() {
    if (position_ == 0) return std::nullopt;
    --position_;
    return position_ == 0 ? draft_ : entries_[position_ - 1];
}

CommandRecall::CommandRecall(QLineEdit* box) : QObject(box), box_(box) {
    box_->installEventFilter(this);
}

void CommandRecall::record(const QString& command) {
    history_.record(command.toStdString());
}

bool CommandRecall::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The arrow keys of the number pad carry KeypadModifier, so it is let through; Shift+Up and
    // the like stay with the box.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    std::optional<std::string> text;
    if (key->key() == Qt::Key_Up)
        text = history_.older(box_->text().toStdString());
    else if (key->key() == Qt::Key_Down)
        text = history_.newer();
    else
        return false;
    if (text) box_->setText(QString::fromStdString(*text));
    // The key is consumed even when there was nothing to recall.
    return true;
}

} // namespace qb
