#pragma once
// The MIDI sequencer the music menu and the end of a game drive, through the
// few commands of a media control: a file name, "Open", "Play", "Prev" (back
// to the start of the piece) and "Close", and the device's mode.

#include <string>

namespace MidiMode {
inline constexpr int NotOpen = 524;
// Open and not playing: never started, or played to its end.
inline constexpr int Stopped = 525;
inline constexpr int Playing = 526;
}

class MidiDevice {
public:
    virtual ~MidiDevice() = default;
    virtual int mode() const = 0;
    // A file of the Sounds folder ("Sounds/Selection1.mid"), read at "Open".
    virtual void setFileName(const std::string& fileName) = 0;
    // "Open", "Play", "Prev" or "Close"; a failure throws, so each command is
    // its own step under the error convention.
    virtual void command(const std::string& name) = 0;
};

// The device in force: FluidSynth unless a test installed its own. Without
// an audio device or a soundfont the real one keeps its modes and stays
// silent.
MidiDevice& midiDevice();
// Installs d (not owned); nullptr goes back to FluidSynth.
void setMidiDevice(MidiDevice* d);

// The General MIDI soundfont the synthesizer plays with; empty if missing.
std::string midiSoundFont();
