// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/command_index.h"

#include "common/text.h"

#include <array>

namespace qb {
namespace {

// FNV-1a over the case-folded bytes: texts equal without regard to case
// hash alike.
std::uint64_t foldedHash(std::string_view text) {
    // Built once, on the first call, so that hashing costs one table lookup per byte.
    static const std::array<unsigned char, 256> fold = [] {
        std::array<unsigned char, 256> table{};
        for (int c = 0; c < 256; ++c)
            table[static_cast<std::size_t>(c)] = foldCase(static_cast<unsigned char>(c));
        return table;
    }();
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : text) {
        // The cast keeps bytes above 127, common in Windows-1250 text, from becoming negative
        // indices.
        h ^= fold[static_cast<unsigned char>(c)];
        h *= 1099511628211ull;
    }
    return h;
}

// Spreads small, neighbouring numbers over all 64 bits, since the buckets use only the low ones.
// Each step can be undone, so two different numbers never share a hash, though they may share a
// bucket.
std::uint64_t numberHash(int n) {
    std::uint64_t z =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(n)) + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Appends the lines of both ascending runs, each line once.
void mergeInto(std::pair<const int*, const int*> a, std::pair<const int*, const int*> b,
               std::vector<int>& out) {
    // Comparing with the last line is enough because lines arrive in ascending order: 2, 5, 5
    // merged with 3, 5 gives 2, 3, 5. `out` has to be empty at the start.
    auto add = [&out](int line) {
        if (out.empty() || out.back() != line) out.push_back(line);
    };
    while (a.first != a.second || b.first != b.second) {
        if (b.first == b.second || (a.first != a.second && *a.first <= *b.first))
            add(*a.first++);
        else
            add(*b.first++);
    }
}

} // namespace

LineBuckets::LineBuckets(const std::vector<Entry>& entries) {
    std::size_t buckets = 1;
    // A power of two lets `hash & mask_` stand for the remainder. Three entries give 8 buckets and
    // mask 7; no entries give one empty bucket.
    while (buckets < entries.size() * 2)
        buckets *= 2;
    mask_ = buckets - 1;
    // A counting sort by bucket keeps each bucket's lines in filing order.
    offsets_.assign(buckets + 1, 0);
    // Each count goes one slot up, so that the running sum turns counts into starts: bucket sizes
    // 2, 0, 1 become offsets 0, 2, 2, 3.
    for (const Entry& e : entries)
        ++offsets_[(e.hash & mask_) + 1];
    for (std::size_t b = 1; b <= buckets; ++b)
        offsets_[b] += offsets_[b - 1];
    lines_.resize(entries.size());
    // A copy of the starts serves as the write positions, leaving offsets_ intact for lookups.
    std::vector<int> next(offsets_.begin(), offsets_.end() - 1);
    for (const Entry& e : entries)
        lines_[static_cast<std::size_t>(next[e.hash & mask_]++)] = e.line;
}

std::pair<const int*, const int*> LineBuckets::lines(std::uint64_t hash) const {
    // A default-made object has no offsets at all; the null pair reads as an empty run.
    if (offsets_.empty()) return {nullptr, nullptr};
    const std::size_t b = hash & mask_;
    return {lines_.data() + offsets_[b], lines_.data() + offsets_[b + 1]};
}

CommandIndex::CommandIndex(const std::vector<CommandLine>& lines) : lineCount_(lines.size()) {
    std::size_t patterns = 0;
    for (const CommandLine& line : lines)
        patterns += line.patterns.size();
    std::vector<LineBuckets::Entry> codes, wildcards, verbs;
    codes.reserve(patterns);
    verbs.reserve(patterns);
    // Going through the lines by index files them in ascending order, which the merge relies on. A
    // line with two patterns of one verb is filed twice, and mergeInto() drops the repeat.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int line = static_cast<int>(i);
        for (const CommandPattern& pattern : lines[i].patterns) {
            codes.push_back({foldedHash(pattern.text), line});
            const std::uint64_t verb = numberHash(pattern.verbNumber);
            if (pattern.hasWildcard) wildcards.push_back({verb, line});
            verbs.push_back({verb, line});
        }
    }
    buckets_ = std::make_shared<const Buckets>(
        Buckets{LineBuckets(codes), LineBuckets(wildcards), LineBuckets(verbs)});
}

// Merging with an empty run serves only to drop repeats. Lines of another verb in the same bucket
// are included, so the caller still has to compare.
std::vector<int> CommandIndex::linesWithVerb(int verbNumber) const {
    std::vector<int> out;
    if (buckets_)
        mergeInto(buckets_->byVerb.lines(numberHash(verbNumber)), {nullptr, nullptr}, out);
    return out;
}

// `out` is cleared first, so a caller can reuse one vector; an index built from nothing leaves it
// empty.
void CommandIndex::candidates(std::string_view commandCode, int verbNumber,
                              std::vector<int>& out) const {
    out.clear();
    if (!buckets_) return;
    mergeInto(buckets_->byCode.lines(foldedHash(commandCode)),
              buckets_->wildcardsByVerb.lines(numberHash(verbNumber)), out);
}

} // namespace qb
