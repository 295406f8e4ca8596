#include "combat/mines.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"

// Being built.
void MineLayP() {}
void MineLoadP(int32_t) {}
void DisplayMineBlastP(int32_t, int32_t) {}

int16_t mineLimit() { return static_cast<int16_t>(gintMapColumns * 2 / 3); }

std::string mineBlastMessage(int32_t ship, int32_t mine)
{
    return "41" + zeroPadded(ship, 5) + zeroPadded(mine, 5) + kMessageEnd;
}

void receiveMineBlast(const datain::Fields&) {}
