// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/autosave_writer.h"

#include "common/files.h"
#include "model/state_file.h"

#include <cstdlib>
#include <exception>

#include <pthread.h>

namespace qb {
namespace fs = std::filesystem;

struct AutosaveWriterAccess {
    static AutosaveWriter* make() { return new AutosaveWriter; }
};

namespace {

// Never destroyed: the thread may still wait on it while the program ends.
AutosaveWriter* writer = nullptr;
std::once_flag made;

} // namespace

AutosaveWriter& AutosaveWriter::shared() {
    std::call_once(made, [] {
        writer = AutosaveWriterAccess::make();
        // A forked child has no writer thread and may have been forked
        // while the lock was held: it makes a writer of its own when it
        // needs one (nothing but an assignment in the child's handler).
        ::pthread_atfork(nullptr, nullptr, [] { writer = nullptr; });
        // The handler looks at the pointer when the program ends, so a forked child that never
        // made a writer skips the wait.
        std::atexit([] {
            if (writer) writer->settle();
        });
    });
    // A forked child inherits the once flag already set, so the block above is skipped there and
    // the nulled pointer is filled here.
    if (!writer) writer = AutosaveWriterAccess::make();
    return *writer;
}

// The first ticket is 1, so 0 never names an owner. A write already in progress is not waited for;
// busy_ makes the new owner's first write follow it.
std::uint64_t AutosaveWriter::claim() {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = false;
    failing_ = false;
    unreported_.reset();
    return ++ticket_;
}

void AutosaveWriter::write(std::uint64_t ticket, const fs::path& file, const GameState& state,
                           std::string_view roomName) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (ticket != ticket_) return;
    // The thread starts with the first accepted request, so a program that never keeps a game has
    // none. It is detached because run() never returns.
    if (!started_) {
        started_ = true;
        std::thread([this] { run(); }).detach();
    }
    // Assigned, not built: the strings of the request before are reused.
    pending_.ticket = ticket;
    // Numbers are given under the lock, in the order of the requests. If 5 and 6 arrive while 4 is
    // being written, 6 overwrites 5 in pending_ and landed_ goes from 4 to 6.
    pending_.number = ++requested_;
    pending_.file = file;
    pending_.state = state;
    pending_.roomName = roomName;
    waiting_ = true;
    wake_.notify_one();
}

std::optional<std::string> AutosaveWriter::writeNow(std::uint64_t ticket, const fs::path& file,
                                                    const GameState& state,
                                                    std::string_view roomName) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (ticket != ticket_) return std::nullopt;
    waiting_ = false; // superseded by this game
    takeFile(lock);
    // Numbered only after takeFile(), so this game counts as newer than the write it waited for.
    const std::uint64_t number = ++requested_;
    lock.unlock();
    // A local job, because pending_ may be refilled by write() while the lock is released and
    // working_ belongs to the thread.
    const Job job{ticket, number, file, state, std::string(roomName)};
    const std::optional<std::string> error = store(job, true);
    lock.lock();
    busy_ = false;
    if (!error && landed_ < number) landed_ = number;
    note(ticket, error);
    idle_.notify_all();
    // A request handed over during this write may have woken the thread while busy_ was still set,
    // and it went back to sleep. Without this second signal that request would stay waiting.
    wake_.notify_one();
    auto failure = std::move(unreported_);
    unreported_.reset();
    return failure;
}

void AutosaveWriter::remove(const fs::path& file) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The ticket changes before takeFile() waits, since that wait releases the lock and a request
    // under an old ticket could slip in meanwhile.
    ++ticket_;
    waiting_ = false;
    failing_ = false;
    unreported_.reset();
    takeFile(lock);
    std::error_code ec;
    fs::remove(file, ec);
    busy_ = false;
    idle_.notify_all();
    wake_.notify_one();
}

void AutosaveWriter::settle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !busy_; });
}

std::optional<std::string> AutosaveWriter::takeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    auto failure = std::move(unreported_);
    // A moved-from optional still counts as holding a value; the reset is what makes the error
    // come out only once.
    unreported_.reset();
    return failure;
}

std::uint64_t AutosaveWriter::requested() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requested_;
}

std::uint64_t AutosaveWriter::landed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return landed_;
}

// The caller must later clear busy_ and signal both conditions itself, or settle() and the thread
// would go on waiting.
void AutosaveWriter::takeFile(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [this] { return !busy_; });
    busy_ = true;
}

// Only the first failure of a run is kept: fail, fail, success, fail gives two reports, at the
// first and the last.
void AutosaveWriter::note(std::uint64_t ticket, const std::optional<std::string>& error) {
    if (ticket != ticket_) return; // an old game's failure is no longer news
    if (!error) {
        failing_ = false;
    } else if (!failing_) {
        failing_ = true;
        unreported_ = error;
    }
}

// Touches no member, so it runs without the lock. Exceptions become text here because one that
// left the detached thread would end the program.
std::optional<std::string> AutosaveWriter::store(const Job& job, bool flushToDisk) {
    try {
        std::error_code ec;
        fs::create_directories(job.file.parent_path(), ec);
        writeFileAtomic(job.file, composeStateFile(job.state, job.roomName), flushToDisk);
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

void AutosaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return waiting_ && !busy_; });
        // Swapped under the lock: the thread can then read working_ unlocked, while pending_
        // receives the old buffers for write() to reuse.
        std::swap(working_, pending_);
        waiting_ = false;
        busy_ = true;
        lock.unlock();
        const std::optional<std::string> error = store(working_, false);
        lock.lock();
        busy_ = false;
        if (!error && landed_ < working_.number) landed_ = working_.number;
        note(working_.ticket, error);
        // wake_ needs no signal here: this thread is the one that waits on it, and wait() tests
        // its condition before sleeping.
        idle_.notify_all();
    }
}

} // namespace qb
