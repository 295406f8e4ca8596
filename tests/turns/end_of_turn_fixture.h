#pragma once
// What the fuel, healing, sweep, build and end-of-game tests share: the
// sounds asked for, the images the rules changed, scripted prompts, and a
// one-player world on Green's turn.

#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "support/scripted_prompts.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class SoundsAsked final : public SoundPlayer {
public:
    SoundsAsked() { setSoundPlayer(this); }
    ~SoundsAsked() override { setSoundPlayer(nullptr); }
    void play(const std::string& file, bool) override
    {
        for (int16_t n = 1; n <= 74; ++n)
            if ("Sounds/" + soundFileName(n) == file)
                numbers.push_back(n);
    }
    void stop() override {}
    long count(int16_t n) const { return std::count(numbers.begin(), numbers.end(), n); }
    std::vector<int16_t> numbers;
};

class ImagesChanged final : public MapDisplay {
public:
    ImagesChanged() { setMapDisplay(this); }
    ~ImagesChanged() override { setMapDisplay(nullptr); }
    void imageChanged(int16_t image) override { images.push_back(image); }
    std::vector<int16_t> images;
};

class EndOfTurnTest : public ::testing::Test {
protected:
    EndOfTurnTest() { gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = true; }
    ~EndOfTurnTest() override { gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false; }

    SoundsAsked sounds;
    ImagesChanged display;
    ScriptedPrompts prompts;
};
