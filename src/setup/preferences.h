#pragma once
// The four remembered menu choices (autosave, sounds, MIDI music, automatic
// movement speed), kept in the four rows of tblPreferences. The main
// window's menu check marks are the record of each choice: the reader sets
// them (and the globals they stand for) near the end of a start; every
// remembered menu item writes them back after its click.

class Database;

void StartingAnyGameGetUserPreferencesP();
void StartingAnyGameRecordUserPreferencesP();

// Creates tblPreferences with its four rows, matching the starting check
// marks, in a database that has no such table yet (the first run).
void ensurePreferencesTable(Database& db);
