#include "storage/game_register.h"

// Being built: the register rows in tblGames.
void DatabaseNewGameP() {}
void DatabaseResumeGameP() {}
void DatabasePreventSurrenderCheatP() {}
void DatabaseEndGameP() {}
