// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/map_notes.h"

#include "common/data_error.h"
#include "common/files.h"
#include "common/paths.h"
#include "model/state_file.h"
#include "model/world_files.h"
#include "model/world_loader.h"

#include <algorithm>

namespace qb {
namespace fs = std::filesystem;

namespace {
// Turns room notes between the notes box's text and their stored form, and loads and saves the
// map's data. readMapData fills a MapData that storeNote then changes in memory; nothing reaches
// the disk until writeMapData runs. storeNote encodes the text itself but does not shorten it, so
// clipNote has to be applied to the box text beforehand.
constexpr char kStoredReturn = '\xA7'; // "§" in Windows-1250
constexpr char kStoredComma = '\xB0';  // "°" in Windows-1250
} // namespace

std::string encodeNote(std::string_view boxText) {
    std::string out(boxText);
    for (char& c : out) {
        if (c == '\r')
            c = kStoredReturn;
        else if (c == ',')
            c = kStoredComma;
    }
    return out;
}

std::string decodeNote(std::string_view stored) {
    std::string out(stored);
    for (char& c : out) {
        if (c == kStoredReturn)
            c = '\r';
        else if (c == kStoredComma)
            c = ',';
    }
    return out;
}

std::string clipNote(std::string_view boxText) {
    if (boxText.size() <= static_cast<std::size_t>(kMaxNoteLength)) return std::string(boxText);
    std::size_t cut = kMaxNoteLength;
    // With a carriage return at index 499 and its line feed at 500, the cut moves to 499 and drops
    // both. Index 500 exists because shorter texts have returned already.
    if (boxText[cut - 1] == '\r' && boxText[cut] == '\n') --cut;
    return std::string(boxText.substr(0, cut));
}

int MapData::mapRoomCount() const {
    // The last bound keeps a room number usable as an index into the known-room cells.
    return std::min({static_cast<int>(roomLines.size()), state.roomCount, kRoomKnownCells - 1});
}

const std::string& MapData::roomLine(int room) const {
    static const std::string empty;
    if (room < 1 || room > static_cast<int>(roomLines.size())) return empty;
    return roomLines[room - 1];
}

MapData readMapData(const fs::path& root) {
    MapData data;
    data.root = root;
    auto path = resolvePath(root, files::kStateFile);
    auto bytes = path ? readFileBytes(*path) : std::nullopt;
    if (!bytes) throw DataError(files::kStateFile, 0, "the file is missing or cannot be read");
    data.state = parseStateFile(*bytes, files::kStateFile);
    // A second reader starts again at the first byte, because writeMapData needs the room name
    // beside the parsed state.
    FieldReader first(*bytes, files::kStateFile);
    data.roomName = first.readPlainText();
    for (auto& line : readTableFile(root, roomFileRules()))
        data.roomLines.push_back(std::move(line.text));
    return data;
}

bool storeNote(MapData& data, int room, std::string_view boxText) {
    if (room < 0 || room > data.state.roomCount || room >= kRoomNoteCells) return false;
    data.state.roomNotes[room] = encodeNote(boxText);
    return true;
}

void writeMapData(const MapData& data) {
    writeFileAtomic(systemPath(data.root, files::kStateFile),
                    composeStateFile(data.state, data.roomName));
    // Comes second, so a failed state file write throws before this file is touched.
    writeNotesHandBack(data.root, data.state);
}

} // namespace qb
