#include "network/secret_code.h"

int32_t SecretLongCodeF(int16_t secretNumber)
{
    // A fixed scramble, so the number cannot be read back from the file at a
    // glance; nothing more is asked of it.
    uint32_t v = static_cast<uint16_t>(secretNumber) ^ 0x5A17C0DEu;
    v *= 0x9E3779B1u;
    v ^= v >> 15;
    v *= 0x85EBCA77u;
    v ^= v >> 13;
    return static_cast<int32_t>(v);
}
