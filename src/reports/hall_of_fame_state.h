#pragma once
// How the hall of fame opens.

// True: it only shows the list; False: it may take a new score.
inline bool gbolScoresDisplayOnly = true;
