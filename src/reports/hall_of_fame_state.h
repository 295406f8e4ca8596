#pragma once
// The hall of fame in memory: the five best results, best first, as last
// read from the settings file, and how its window opens.

#include <QDate>

#include <array>
#include <cstdint>
#include <string>

struct HighScoreInfo {
    std::string Name;
    int32_t Score = 0;
    int16_t Skill = 0; // 1 to 10 against the computer, 0 in a network game
    QDate Date;
    std::string MapSize; // "30x30"
    int16_t Days = 0;

    bool operator==(const HighScoreInfo&) const = default;
};

// Slots 1 to 6; 1 to gintHighScoreCount are the table. Slot 6 only holds a
// new entry that joins a full table until the sort pushes the lowest out.
inline std::array<HighScoreInfo, 7> gHighScores{};
inline int16_t gintHighScoreCount = 0;
// The settings file and the window's caption, as last given to
// HighScoreShowHighScoresP.
inline std::string gstrIniFile;
inline std::string gstrScoresCaption;
// True: the window only shows the list; False: it may take a new score.
inline bool gbolScoresDisplayOnly = true;
// The score offered for entry.
inline int32_t glngNewScore = 0;
