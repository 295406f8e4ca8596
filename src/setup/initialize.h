#pragma once
// The initialize step of each one-player start: every per-game global to its
// starting value, the world builders' work tables prepared and the
// hit-number table filled. It runs once, between the start's first step and
// its build step.

// A new random world: also sizes the piece array and resets the day, the
// turn, the money and the piece counters.
void NewGame1PlayerInitializeP();
// A saved game, already read into the piece array and the game globals.
void ResumeGame1PlayerInitializeP();
// A player-made map, already read like a saved game.
void NewGame1PlayerFromMapInitializeP();
// The network master's start from a saved network game or a player-made
// map, already read: the array sized for the map, the values the file does
// not carry, and play not yet started, as the slave has no world yet.
void ResumeGame2PlayerNetMasterInitialize();
