// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tips.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "model/world_files.h"

#include <algorithm>

namespace qb {

namespace fs = std::filesystem;

// Steps through a list of tips and keeps the place between sessions in a small settings file. The
// constructor loads settings and tips, open() advances before saving, and setShowTips() saves at
// once. Moving with next() or previous() changes only memory until a later save().
std::vector<Tip> readTips(const fs::path& root) {
    std::vector<Tip> tips;
    auto path = resolvePath(root, files::kTips);
    auto lines = path ? readLines(*path) : std::nullopt;
    if (!lines) return tips;
    // Testing i + 1 keeps both lines of a pair in range: five lines give two tips, and an empty
    // list gives none.
    for (std::size_t i = 0; i + 1 < lines->size() && tips.size() < kMaxTips; i += 2)
        tips.push_back({std::move((*lines)[i]), std::move((*lines)[i + 1])});
    return tips;
}

TipSettings readTipSettings(const fs::path& root) {
    TipSettings settings;
    auto path = resolvePath(root, files::kIni);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) return settings;
    FieldReader reader(*bytes, files::kIni);
    for (auto& field : settings.fields) {
        // Stopping here leaves the remaining defaults in place, so a file with two values still
        // yields "0" for the last three.
        if (reader.atEnd()) break;
        field = reader.readText();
    }
    return settings;
}

void writeTipSettings(const fs::path& root, const TipSettings& settings,
                      const std::string& showTipsText, int tipNumber) {
    // Fields 1 and 2 of the array are superseded by the arguments; the other three go back as they
    // were read.
    writeFileAtomic(systemPath(root, files::kIni),
                    joinLines({settings.fields[0], showTipsText, std::to_string(tipNumber),
                               settings.fields[3], settings.fields[4]}));
}

TipOfTheDay::TipOfTheDay(fs::path root) : root_(std::move(root)) {
    settings_ = readTipSettings(root_);
    showTipsText_ = settings_.fields[1];
    // A 16-bit number in the original layout.
    tipNumber_ = std::clamp(parseNumber(settings_.fields[2]), -32768, 32767);
    tips_ = readTips(root_);
}

bool TipOfTheDay::open() {
    next();
    return save();
}

void TipOfTheDay::next() {
    if (tips_.empty()) return;
    // A number outside 1..count (the tips file shrank, or ini.dat holds a
    // negative number) starts again at the first tip.
    tipNumber_ = (tipNumber_ < 0 || tipNumber_ >= tipCount()) ? 1 : tipNumber_ + 1;
}

void TipOfTheDay::previous() {
    if (tips_.empty()) return;
    // Steps back with wrap-around: with 20 tips, 1, 0 or 25 leads to 20, and 7 leads to 6.
    tipNumber_ = (tipNumber_ <= 1 || tipNumber_ > tipCount()) ? tipCount() : tipNumber_ - 1;
}

const Tip* TipOfTheDay::current() const {
    // Before open() the number may be 0 or stale, so it is checked before indexing.
    if (tipNumber_ < 1 || tipNumber_ > tipCount()) return nullptr;
    return &tips_[static_cast<std::size_t>(tipNumber_ - 1)];
}

std::string TipOfTheDay::counterText() const {
    return "Tip " + formatNumber(tipNumber_) + " of " + formatNumber(tipCount());
}

bool TipOfTheDay::setShowTips(bool on) {
    showTipsText_ = on ? "Yes" : "No";
    return save();
}

bool TipOfTheDay::save() {
    try {
        writeTipSettings(root_, settings_, showTipsText_, tipNumber_);
        return true;
    } catch (const DataError&) {
        return false;
    }
}

} // namespace qb
