#pragma once
// The slave's last two steps of a network game whose world came from a file,
// run when the city names (26) close the master's stream.

// Paints the explored squares, makes one image per live piece and shows what
// this side may see; on a player-made map its own pieces light their
// surroundings.
void ResumeGame2PlayerNetSlaveBuildMapP();
// Whose turn it is, the controls unlocked, message 52, no saving ever; a game
// saved on Red's turn goes on with it once the master's last name arrives.
void ResumeGame2PlayerNetSlaveFinalStepP();
