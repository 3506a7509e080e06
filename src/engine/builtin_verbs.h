#pragma once
// The verbs the engine answers itself when no command line of the world
// takes a command: moving, going back, going to a known place, taking and
// dropping (one thing or everything), wearing and taking off, examining, the
// inventory and the score, and the commands that open the map, the
// dictionary, the save and load screens and the quit question.
#include "engine/game_host.h"
#include "engine/room_description.h"
#include "language/parser_state.h"
#include "model/world.h"

#include <string>

namespace qb {

// What the built-ins need from the engine around them.
class VerbHooks {
  public:
    virtual ~VerbHooks() = default;
    // Rebuild the room panel (after a thing was taken, dropped or put on).
    virtual void describeRoom() = 0;
    // The player has moved (previousRoom and currentRoom are set).
    virtual void enterRoom() = 0;
    // Write the state file before a screen that reads it opens; false when
    // it could not be written (the screen then stays closed).
    virtual bool writeStateFile() = 0;
    virtual void openMap() = 0;
    virtual void openQuitDialog() = 0;
    virtual void openSaveLoadDialog(SaveLoadMode mode) = 0;
    virtual void openDictionary() = 0;
};

struct BuiltInContext {
    World& world;
    ParserState& parser;  // the analysed command (objects, scopes, code)
    const RoomView& room; // the current room as last described
    bool roomIsDark;
    VerbHooks& hooks;
};

// The reply for a command no script took: a built-in verb's, or a fallback
// reply when no built-in answers.  " " (one blank) is the reply of a command
// that needs no words (one that opens a screen, and "831").
std::string runBuiltInVerb(BuiltInContext& context);

// The inventory sentence (also for the inventory picture of the game screen).
std::string showInventory(World& world);
// "Your score is!i 15i! out of 100, in 42 turns."
std::string showScore(const World& world);

} // namespace qb
