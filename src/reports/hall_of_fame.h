#pragma once
// The hall of fame: the five best results in section "HiScores" of the
// settings file, ranked by skill level first and score second. Each entry is
// one line "Score<rank>=skill,score;name~date*map size%days".

#include <QDate>

#include <cstdint>
#include <string>

// Reads the table from settingsFile, then opens frmScores: always with
// gbolScoresDisplayOnly set, else only when score earns a place.
void HighScoreShowHighScoresP(int32_t score, const std::string& caption, const std::string& settingsFile);
// Fills gHighScores and gintHighScoreCount from the file. A field that cannot
// be read is logged and leaves its slot's field as it was.
void HighScoreGetScoresP(const std::string& settingsFile);
// True when score, at the current skill level, earns a place.
bool HighScoreIsItAHighScoreF(int32_t score);
// Puts the entry in its place and writes the table to gstrIniFile.
void HighScoreAddScoreAndSaveP(const std::string& name, int32_t score);
void HighScoreWriteScoreP(const std::string& settingsFile, int16_t rank, const std::string& value);

// The date as the hall of fame writes and shows it, month/day/year whatever
// the locale ("12/10/2026"), and back; an invalid date for any other text.
std::string highScoreDateText(const QDate& date);
QDate highScoreDateFromText(const std::string& text);
