#pragma once
// The hall of fame: the five best results, kept in the settings file.

#include <cstdint>
#include <string>

// Reads the hall of fame from settingsFile; with gbolScoresDisplayOnly clear
// it offers the entry of score when the score ranks. A do-nothing seam until
// the hall of fame is built with the reports.
void HighScoreShowHighScoresP(int32_t score, const std::string& caption, const std::string& settingsFile);
