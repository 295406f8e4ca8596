#pragma once
// What the movement tests share: a recording sound player, a recording map
// display, the hit table filled, and one-player turn state on Green's turn.

#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "model/pieces.h"
#include "setup/hit_numbers.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The numbers of the sounds asked for, in order.
// The images the rules changed; with a piece watched, the squares its
// image was shown on, in order.
class MovementDisplay final : public MapDisplay {
public:
    MovementDisplay() { setMapDisplay(this); }
    ~MovementDisplay() override { setMapDisplay(nullptr); }
    void imageChanged(int16_t image) override
    {
        images.push_back(image);
        if (watched == 0 || image != GetICIF(watched))
            return;
        const int32_t at = piece(watched).Loc;
        if (trail.empty() || trail.back() != at)
            trail.push_back(at);
    }
    std::vector<int16_t> images;
    int32_t watched = 0;
    std::vector<int32_t> trail;
};

class MovementTest : public ::testing::Test {
protected:
    MovementTest()
    {
        gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = true;
        StartingAnyGameGetHitNumbersP();
    }
    ~MovementTest() override { gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = false; }

    SoundsAsked sounds;
    MovementDisplay display;
    ScriptedPrompts prompts;
};
