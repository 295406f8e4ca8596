#pragma once
// The three sound switches SoundPlayP reads: all sounds, the spoken
// acknowledgements (48 to 68) and the movement sounds (17 to 25).

inline bool gbolSoundOn = false;
inline bool gbolSpeechOn = false;
inline bool gbolMovementSoundOn = false;
