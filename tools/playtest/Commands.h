#pragma once

#include "playtest/Script.h"

namespace Ember::Playtest {

/// What a player does: waiting, touching, steering.
void AddInputCommands(CommandTable& commands);
/// What a player sees: expectations of widgets, their listing, screenshots.
void AddScreenCommands(CommandTable& commands);
/// What lies behind the screen: the save, the calendar, the language, panels by name.
void AddGameCommands(CommandTable& commands);
/// The run: playing it, and its state.
void AddBattleCommands(CommandTable& commands);
/// What is built but switched off: gift packs and the gift edition's wheel.
void AddDormantCommands(CommandTable& commands);
/// How fast the game draws and how much memory it holds.
void AddMeasureCommands(CommandTable& commands);

/// Puts the calendar on the virtual clock, from that moment on.
void SetClock(const std::string& localTime);

inline CommandTable AllCommands() {
    CommandTable commands;
    AddInputCommands(commands);
    AddScreenCommands(commands);
    AddGameCommands(commands);
    AddBattleCommands(commands);
    AddDormantCommands(commands);
    AddMeasureCommands(commands);
    return commands;
}

}  // namespace Ember::Playtest
