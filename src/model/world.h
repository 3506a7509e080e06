// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world model: the loaded tables of a world (read-only while a game
// runs) and the changeable state of one game.
//
// GameState is exactly what the state file holds (see state_file.h); World
// holds the tables, the state and the few per-game values that are not
// saved (hidden flags, the previous room, the tips setting).
#include "model/item_words.h"
#include "model/script_records.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace qb {

// Capacities of a world.  Going past one is a data error naming the file.
constexpr int kMaxItems = 200;         // itemRecords 1..200
constexpr int kMaxRooms = 99;          // two-digit room numbers
constexpr int kMaxCommandLines = 2001; // commandLines 0..2000
constexpr int kMaxBeforeLines = 401;   // beforeLines 0..400
constexpr int kMaxWordLines = 1001;    // wordTable 0..1000
constexpr int kMaxVerbLines = 901;     // verbTable 0..900
constexpr int kHistorySize = 20;       // history entries 0..19, 0 newest
constexpr int kRoomKnownCells = 101;   // roomKnown 0..100
constexpr int kRoomNoteCells = 201;    // roomNotes 0..200
constexpr int kItemCells = kMaxItems + 1;
constexpr int kCarryLimit = 10;

// Special items.
constexpr int kActionCounterItem = 8; // its location counts executed commands
constexpr int kRandomItem = 108;      // location -25 asks for a random draw
constexpr int kFirstInventoryItem = 10;

// Item locations.
constexpr int kCarried = 0;
constexpr int kWorn = -99;

// Mention states (itemUnseen).
constexpr int kNeverMentioned = -1;
constexpr int kNamed = 0;
constexpr int kFamiliar = 1;

// Room visit states (roomKnown).
constexpr int kNeverVisited = 0;
constexpr int kVisited = 1;
constexpr int kVisitedAndLeft = 2;

// The changeable state of a game: what the state file holds.
struct GameState {
    int score = 0;
    int currentRoom = 1;
    int turnCount = 0;
    int itemCount = 0;
    int roomCount = 0;
    std::array<int, kItemCells> itemLocation{};
    std::array<int, kItemCells> itemUnseen{};
    std::array<std::string, kHistorySize> historyCommands{};
    std::array<std::string, kHistorySize> historyReplies{};
    std::array<int, kRoomKnownCells> roomKnown{};
    std::array<std::string, kRoomNoteCells> roomNotes{};

    bool operator==(const GameState&) const = default;
};

struct World {
    // The folder that holds "Quillbrook\..." (the working directory of the
    // program); every file name of the system is resolved below it.
    std::filesystem::path root;

    // itemRecords[0] is empty; item n is itemRecords[n] (n <= itemCount).
    std::vector<std::string> itemRecords;
    // The words of each item record (nouns, adjectives, person, two-noun
    // marker), decoded with the tables below: itemWords[n] belongs to
    // itemRecords[n].
    std::vector<ItemWords> itemWords;
    // Room n is roomRecords[n - 1].
    std::vector<std::string> roomRecords;
    std::vector<std::string> commandLines;
    std::vector<std::string> beforeLines;
    std::vector<std::string> wordTable;
    std::vector<std::string> verbTable;

    // The tables above decoded once, at load (decodeRecords, world_loader.h):
    // the turn reads these.  items[n] belongs to itemRecords[n].
    std::vector<Item> items;
    std::vector<CommandLine> commands;
    std::vector<BeforeLine> befores;
    std::vector<Room> rooms; // rooms[n - 1] belongs to roomRecords[n - 1]

    GameState state;
    std::array<int, kItemCells> itemHidden{};
    int previousRoom = 1;
    bool tipsAtStart = false;

    // The record of item n, or an empty text when n has none.
    const std::string& itemRecord(int item) const;
    // The decoded record of item n; an item without a record has no traits.
    const Item& item(int n) const;
    // The decoded words of item n; an item without a record has none.
    const ItemWords& itemWordsOf(int n) const;
    // The decoded record in slot n - 1, where the room panel and the
    // conditions look for room n; nullptr when there is no such slot.
    const Room* roomInSlot(int room) const;
    // The slot of the first record whose characters 4 and 5, read as a
    // number, equal `room` (searching slots 0..roomCount), or -1.
    int findRoomSlot(int room) const;
    // The record of room `room` found as findRoomSlot finds it; throws
    // CriticalError when there is none.
    const std::string& roomRecord(int room) const;

    int& itemLocation(int item) { return state.itemLocation.at(item); }
    int itemLocation(int item) const { return state.itemLocation.at(item); }
    int& actionCounter() { return state.itemLocation[kActionCounterItem]; }
};

} // namespace qb
