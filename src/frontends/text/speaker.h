// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The terminal's "--speak": the game's replies read aloud by espeak-ng.  One
// espeak-ng runs beside the game for the whole session and speaks each line
// written to it, in order, while the game goes on.  It is started directly
// (no shell), its text goes through a pipe (never through its arguments),
// and its own output is thrown away.  Without espeak-ng, or when it ends,
// the game goes on silently.
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qb::text {

class Speaker {
  public:
    // A learner's speed: slower than espeak-ng's 175 words a minute.
    static constexpr int learnerWordsPerMinute = 140;
    static constexpr const char* program = "espeak-ng";

    ~Speaker();
    // Starts espeak-ng (found through PATH) with the American English voice
    // at `wordsPerMinute` (80..400).  False when it cannot be started.
    bool start(int wordsPerMinute = learnerWordsPerMinute);
    // Speaks one text (UTF-8; line breaks become blanks).  False when
    // nothing could be handed over.
    bool say(std::string_view text);
    bool running() const { return fd_ >= 0; }

  private:
    void stop();
    int fd_ = -1;
    pid_t child_ = -1;
};

} // namespace qb::text
