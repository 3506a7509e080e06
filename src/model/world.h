// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The world model: the loaded tables of a world (read-only while a game
// runs) and the changeable state of one game.
//
// GameState is exactly what the state file holds (see state_file.h); World
// holds the tables, the state and the few per-game values that are not
// saved (hidden flags, the previous room, the tips setting).
#include "model/command_index.h"
#include "model/item_words.h"
#include "model/script_records.h"

#include <array>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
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

// A table shared by every copy of the world that holds it (a game takes a
// copy of the loaded world; tools and tests keep several), so that copying
// a world copies none of its records.  It reads like a const std::vector.
// Changing it (the loader and tests that put a world together) first gives
// this copy a table of its own, so the copies it was shared with keep theirs.
template <class T> class SharedTable {
  public:
    using const_iterator = typename std::vector<T>::const_iterator;

    SharedTable() = default;
    SharedTable(std::vector<T> rows) // NOLINT: made from a vector on purpose
        : rows_(std::make_shared<std::vector<T>>(std::move(rows))) {}
    SharedTable(std::initializer_list<T> rows) : SharedTable(std::vector<T>(rows)) {}

    const std::vector<T>& rows() const { return rows_ ? *rows_ : none(); }
    operator const std::vector<T>&() const { return rows(); } // NOLINT
    std::size_t size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    const T& operator[](std::size_t i) const { return rows()[i]; }
    const T& at(std::size_t i) const { return rows().at(i); }
    const T& front() const { return rows().front(); }
    const T& back() const { return rows().back(); }
    const_iterator begin() const { return rows().begin(); }
    const_iterator end() const { return rows().end(); }

    void push_back(T row) { own().push_back(std::move(row)); }
    template <class... Args> T& emplace_back(Args&&... args) {
        return own().emplace_back(std::forward<Args>(args)...);
    }
    void assign(std::size_t count, const T& row) { own().assign(count, row); }
    void insert(const_iterator at, T row) {
        const auto index = at - begin();
        std::vector<T>& mine = own();
        mine.insert(mine.begin() + index, std::move(row));
    }
    void clear() { rows_.reset(); }

    bool operator==(const SharedTable& other) const { return rows() == other.rows(); }
    bool operator==(const std::vector<T>& other) const { return rows() == other; }

  private:
    static const std::vector<T>& none() {
        static const std::vector<T> rows;
        return rows;
    }
    std::vector<T>& own() {
        if (!rows_)
            rows_ = std::make_shared<std::vector<T>>();
        else if (rows_.use_count() > 1)
            rows_ = std::make_shared<std::vector<T>>(*rows_);
        return *rows_;
    }
    std::shared_ptr<std::vector<T>> rows_;
};

struct World {
    // The folder that holds "Quillbrook\..." (the working directory of the
    // program); every file name of the system is resolved below it.
    std::filesystem::path root;

    // itemRecords[0] is empty; item n is itemRecords[n] (n <= itemCount).
    SharedTable<std::string> itemRecords;
    // The words of each item record (nouns, adjectives, person, two-noun
    // marker), decoded with the tables below: itemWords[n] belongs to
    // itemRecords[n].
    SharedTable<ItemWords> itemWords;
    // Room n is roomRecords[n - 1].
    SharedTable<std::string> roomRecords;
    SharedTable<std::string> commandLines;
    SharedTable<std::string> beforeLines;
    SharedTable<std::string> wordTable;
    SharedTable<std::string> verbTable;

    // The tables above decoded once, at load (decodeRecords, world_loader.h):
    // the turn reads these.  items[n] belongs to itemRecords[n].
    SharedTable<Item> items;
    SharedTable<CommandLine> commands;
    SharedTable<BeforeLine> befores;
    SharedTable<Room> rooms; // rooms[n - 1] belongs to roomRecords[n - 1]
    // The command lines a command can match (model/command_index.h).
    CommandIndex commandIndex;

    // The words of "otherword.dat" as its fields read (scenery the texts
    // mention), read once by loadWorld; empty when the file is missing.
    SharedTable<std::string> otherWords;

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
