#pragma once
// The sounds the game asks for, kept by number instead of played.

#include "display/sounds.h"
#include "display/sounds_player.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class SoundsAsked : public SoundPlayer {
public:
    SoundsAsked() { setSoundPlayer(this); }
    ~SoundsAsked() override { setSoundPlayer(nullptr); }
    void play(const std::string& file, bool) override
    {
        for (int16_t n = 1; n <= 74; ++n)
            if ("Sounds/" + soundFileName(n) == file) {
                numbers.push_back(n);
                if (onPlay)
                    onPlay(n);
            }
    }
    void stop() override { stopsAt.push_back(numbers.size()); }
    long count(int16_t n) const { return std::count(numbers.begin(), numbers.end(), n); }
    bool played(int16_t n) const { return count(n) > 0; }

    std::vector<int16_t> numbers;
    // For each stop, how many sounds had started before it.
    std::vector<size_t> stopsAt;
    // Runs as each sound starts: where a test lets something happen in the
    // middle of a step.
    std::function<void(int16_t)> onPlay;
};
