#pragma once
// The numbered wave sounds 1 to 74: effects, the movement and attack sounds
// the rule tables name, and the spoken acknowledgements 48 to 68. The three
// switches of sound_switches.h silence all of them, the speech or the
// movement sounds. Sound 13, the low-fuel warning, also flashes the info bar,
// even with every sound off.

#include <cstdint>
#include <string>

// 3 (asynchronous, no default sound) or 0 (synchronous) for the last sound.
inline int16_t gintSoundFlags = 0;
// The last chosen file, "Sounds/" and its name; kept from call to call.
inline std::string gstrSoundFile;

void SoundPlayP(int16_t number);
void SoundStopP();

// The file name of sound number (1 to 74), empty for any other number.
std::string soundFileName(int16_t number);
// True for the sounds that hold the game until they end.
bool isSynchronousSound(int16_t number);
