// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A typed line read as the sentences it holds.  Players of parser games end
// commands with full stops ("n. e", "take note. read it"); the rules read
// such a line as one sentence, so the turn cuts it here first when the
// learner help is on.  Text is Windows-1250.
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The sentences of `line`, in order, each as typed with its own end mark
// ("n. e" gives "n." and "e").  A sentence ends at ".", "!" or "?" (or a run
// of them) followed by a blank and more words.  Not an end: a mark inside
// the quoted phrase the rules take as direct speech, the full stop of a
// title ("Mrs. Parker") or of a word with a full stop inside it ("e.g.").
// Pieces without a letter or a digit are left out; a line without any gives
// no sentence.
std::vector<std::string> splitSentences(std::string_view line);

} // namespace qb
