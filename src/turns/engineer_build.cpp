#include "turns/engineer_build.h"

#include "network/messages.h"

// Being built.
void BuildStuffP() {}
void BuildStuffRemotelyP() {}
void showBuildScreenModal() {}

std::string buildMessage(int32_t index, uint8_t choice, const std::string& name)
{
    return "29" + zeroPadded(index, 5) + zeroPadded(choice, 2) + name + ";6~9;";
}
