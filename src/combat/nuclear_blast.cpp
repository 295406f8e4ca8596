#include "combat/nuclear_blast.h"

#include "network/data_out.h"
#include "network/messages.h"

// Being built.
void DisplayNuclearBlastP(int32_t, int32_t) {}

std::string nuclearBlastMessage(int32_t missile, int32_t target)
{
    return "37" + zeroPadded(missile, 5) + zeroPadded(target, 5) + kMessageEnd;
}

void receiveNuclearBlast(const datain::Fields&) {}
