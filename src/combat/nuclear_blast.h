#pragma once
// A Nuclear Missile that strikes a City, an Air Base or an Oil Rig destroys
// the target, everything on its square and itself, and leaves Wasteland
// (an oil square keeps its terrain and oil).

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <string>

namespace datain {
class Fields;
}

// Frames of the explosion picture.
inline constexpr uint8_t kNuclearBlastFrames = 16;

// Where the explosion is shown: the main map's spare image imgHit while the
// window is open. Tests install a recorder.
class BlastDisplay {
public:
    virtual ~BlastDisplay() = default;
    // Frame n (1 to 16), composed over the target's picture, with its
    // top-left corner at topLeft (map pixels), shown in front.
    virtual void showFrame(uint8_t frame, const QImage& picture, QPoint topLeft);
    virtual void hide();
};
BlastDisplay& blastDisplay();
// Installs d (not owned); nullptr goes back to the main map.
void setBlastDisplay(BlastDisplay* d);

// Shows the blast and carries out its effects; returns when both pieces
// are gone.
void DisplayNuclearBlastP(int32_t missile, int32_t target);

// The receiver's side of 37.
void receiveNuclearBlast(const datain::Fields& f);
