// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one writer of the autosave in the program: a thread of its own that
// composes the state file's text and replaces the file, so that a turn
// only hands over a copy of the game (about a microsecond) instead of
// waiting for the disk (a tenth of a millisecond and more).
//
// - One game owns the autosave at a time: claim() makes the caller's game
//   the owner, and whatever an earlier owner asked for and was not written
//   yet is dropped; later requests under an old ticket are dropped too.
//   A game screen that is going away can therefore never write its game
//   over the game that took its place.
// - A request waiting to be written is superseded by a newer one: only
//   the newest game is written, never an older one after a newer one.
// - remove() ends every ticket, drops what waits, waits for a write in
//   progress and removes the file: nothing written before it lands after.
// - writeNow() (leaving the game) writes on the calling thread, after a
//   write in progress, and flushes the file to disk.
// - A write that fails is reported once until one succeeds again
//   (takeFailure, on the caller's thread).
// - The program's normal end waits for the write in progress and the one
//   waiting; a killed program leaves the last file replaced, whole.
//
// Every write replaces the file atomically (writeFileAtomic).
#include "model/world.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace qb {

class AutosaveWriter {
  public:
    // The program's writer (a child process after fork() gets its own).
    static AutosaveWriter& shared();

    AutosaveWriter(const AutosaveWriter&) = delete;
    AutosaveWriter& operator=(const AutosaveWriter&) = delete;

    // Makes a new game the owner of the autosave; answers its ticket.
    std::uint64_t claim();

    // Asks for the game to be written to `file`; returns at once.  Nothing
    // happens for a ticket that is no longer the owner's.
    void write(std::uint64_t ticket, const std::filesystem::path& file, const GameState& state,
               std::string_view roomName);

    // Writes the game now, flushed to disk, and answers a failure not yet
    // reported (this write's, or an earlier one's).  Nothing for an old ticket.
    std::optional<std::string> writeNow(std::uint64_t ticket, const std::filesystem::path& file,
                                        const GameState& state, std::string_view roomName);

    // Ends every ticket and removes `file` once nothing can be written to it.
    void remove(const std::filesystem::path& file);

    // Waits until nothing waits to be written and no write is in progress.
    void settle();

    // The error of a failed write (DataError's text, naming the file),
    // once; nothing while writes succeed or after it was taken.
    std::optional<std::string> takeFailure();

    // Requests are numbered from 1 as they are handed over: the newest one
    // handed over, and the newest one on disk (0: none yet).  A superseded
    // request is never on disk.
    std::uint64_t requested();
    std::uint64_t landed();

  private:
    AutosaveWriter() = default;
    friend struct AutosaveWriterAccess;

    struct Job {
        std::uint64_t ticket = 0;
        std::uint64_t number = 0;
        std::filesystem::path file;
        GameState state;
        std::string roomName;
    };
    void run();
    // Under the lock: waits until no write is in progress, then claims the
    // file for the caller (busy_).
    void takeFile(std::unique_lock<std::mutex>& lock);
    void note(std::uint64_t ticket, const std::optional<std::string>& error);
    static std::optional<std::string> store(const Job& job, bool flushToDisk);

    std::mutex mutex_;
    std::condition_variable wake_; // the thread: something to write
    std::condition_variable idle_; // the callers: a write ended
    std::uint64_t ticket_ = 0;
    std::uint64_t requested_ = 0;
    std::uint64_t landed_ = 0;
    bool started_ = false;
    bool waiting_ = false; // pending_ holds a request
    bool busy_ = false;    // a write is in progress
    bool failing_ = false;
    std::optional<std::string> unreported_;
    Job pending_;
    Job working_; // the thread's own; its buffers are reused
};

} // namespace qb
