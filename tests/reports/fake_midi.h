#pragma once
// The MIDI device as a record of what it was told; its mode is whatever the
// commands leave or the test sets.

#include "platform/midi_device.h"

#include <string>
#include <vector>

class FakeMidi final : public MidiDevice {
public:
    FakeMidi() { setMidiDevice(this); }
    ~FakeMidi() override { setMidiDevice(nullptr); }

    int mode() const override { return mode_; }
    void setFileName(const std::string& fileName) override { said.push_back("FileName " + fileName); }
    void command(const std::string& name) override
    {
        said.push_back(name);
        if (name == "Close")
            mode_ = MidiMode::NotOpen;
        else if (name == "Open")
            mode_ = MidiMode::Stopped;
        else if (name == "Play")
            mode_ = MidiMode::Playing;
    }
    void setMode(int mode) { mode_ = mode; }

    std::vector<std::string> said;

private:
    int mode_ = MidiMode::NotOpen;
};
