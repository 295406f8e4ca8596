#pragma once
// What the fuel, healing, sweep, build and end-of-game tests share: the
// sounds asked for, the images the rules changed, scripted prompts, and a
// one-player world on Green's turn.

#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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
