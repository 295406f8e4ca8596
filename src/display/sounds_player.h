#pragma once
// What SoundPlayP asks of the sound device, so tests can record the sounds
// instead of playing them.

#include <string>

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays file ("Sounds/Pop.wav"), cutting short whatever plays. A
    // synchronous sound returns when it has ended, holding the game
    // meanwhile: no event, timer tick or network message runs; an
    // asynchronous one returns at once.
    virtual void play(const std::string& file, bool synchronous) = 0;
    // Silences whatever plays.
    virtual void stop() = 0;
};

// The player in force: the sound device unless a test installed its own.
// With no audio device the real one plays nothing (a synchronous sound still
// takes its length).
SoundPlayer& soundPlayer();
// Installs p (not owned); nullptr goes back to the sound device.
void setSoundPlayer(SoundPlayer* p);
