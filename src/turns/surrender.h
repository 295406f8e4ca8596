#pragma once

// The local side gives up: its capital falls and the game ends.
void SurrenderP();
