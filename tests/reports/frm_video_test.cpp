/*
 * Tests for the video form that plays the bombed-city clip. SteppingClock advances the tick count
 * on every reading and can call a hook at each one. RecordedSounds keeps the name of every sound
 * played. playWhileWatching uses that hook to note each frame change while Form_Activate runs the
 * clip to its end. The tests check the order and timing of the frames across a tick count that
 * wraps past the int32 maximum. They also check that Continue ends the clip early, that the real
 * modal showing returns once the clip is over, that other kinds and out-of-range frames change
 * nothing, and how callers set up the window.
 */
#include "reports/frm_video.h"

#include "display/picture_box.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "reports/frm_video_state.h"
#include "support/scripted_prompts.h"

#include <QLabel>
#include <QPushButton>

#include <QDialog>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

// A tick count that moves on by step milliseconds at every reading.
class SteppingClock : public Clock {
public:
    // Registers itself as the clock on construction and clears it on destruction, so the clock
    // must live for as long as the form reads ticks.
    explicit SteppingClock(int32_t start = 0, int32_t step = 40) : now(start), step_(step) { setClock(this); }
    ~SteppingClock() override { setClock(nullptr); }
    int32_t tickCount() override
    {
        // The addition is done in unsigned arithmetic so that passing the top of int32 wraps
        // instead of overflowing a signed value. For example, a start of 2,147,483,000 with a step
        // of 40 goes negative on the 17th reading.
        now = static_cast<int32_t>(static_cast<uint32_t>(now) + static_cast<uint32_t>(step_));
        // The hook runs after now has moved and before the value is returned, so whatever it
        // records carries the tick being handed out.
        if (onTick)
            onTick();
        return now;
    }
    int32_t now;
    std::function<void()> onTick;

private:
    int32_t step_;
};

// Turns sound on globally and registers itself as the player, so every play call from the form
// reaches files in call order.
class RecordedSounds : public SoundPlayer {
public:
    RecordedSounds()
    {
        gbolSoundOn = true;
        setSoundPlayer(this);
    }
    ~RecordedSounds() override { setSoundPlayer(nullptr); }
    void play(const std::string& file, bool) override { files.push_back(file); }
    void stop() override {}
    std::vector<std::string> files;
};

bool samePixels(const QImage& a, const QImage& b)
{
    // Both sides are converted to one format first, so images with the same pixels but different
    // storage formats compare equal.
    return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The frames picDisplay showed, each with the tick count it appeared at.
std::vector<std::pair<int16_t, int32_t>> playWhileWatching(FrmVideo& form, SteppingClock& clock,
                                                           std::function<void()> atEachTick = {})
{
    // The first entry is the frame shown before the clip starts. It reads clock.now directly, so
    // it takes no tick.
    std::vector<std::pair<int16_t, int32_t>> shown{{form.currentFrame(), clock.now}};
    // A change is noticed only at the next clock reading, so each time recorded is late by at most
    // one step.
    clock.onTick = [&] {
        if (form.currentFrame() != shown.back().first)
            shown.emplace_back(form.currentFrame(), clock.now);
        if (atEachTick)
            atEachTick();
    };
    // Form_Activate returns only when the clip has finished, and the clock's readings drive it
    // throughout.
    form.Form_Activate();
    // The hook captures shown and form by reference, so it is cleared before they go out of scope.
    clock.onTick = nullptr;
    return shown;
}

TEST(FrmVideo, TheBombedCityClipRunsItsFramesAndClosesItself)
{
    // This start lies 647 ms below the int32 maximum, so the clip's waits cross the wrap.
    SteppingClock clock(2'147'483'000); // the tick count wraps during the clip
    RecordedSounds sounds;
    FrmVideo form;
    // Frame 2 is painted first so the record starts with 2; the clip's own first frame, 1, then
    // appears as a change.
    form.PaintVideoP(2);
    gbytVideoKind = VideoKind::BombedCity;
    const auto shown = playWhileWatching(form, clock);

    std::vector<int16_t> frames;
    for (const auto& [frame, at] : shown)
        frames.push_back(frame);
    EXPECT_EQ(frames, (std::vector<int16_t>{2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1}));
    // The difference is taken in unsigned arithmetic and then cast back, so an interval that spans
    // the wrap still comes out small and positive.
    auto since = [&](size_t i) { return static_cast<int32_t>(static_cast<uint32_t>(shown.at(i).second) -
                                                             static_cast<uint32_t>(shown.at(i - 1).second)); };
    EXPECT_GE(since(2), 1500) << "frame 1 stays 1.5 s";
    for (size_t i = 3; i <= 9; ++i)
        EXPECT_GT(since(i), 150) << "frame " << shown.at(i).first;
    EXPECT_GT(static_cast<int32_t>(static_cast<uint32_t>(clock.now) - static_cast<uint32_t>(shown.back().second)),
              2000)
        << "the last frame stays 2 s";
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_EQ(sounds.files, (std::vector<std::string>{"Sounds/VdoBombCity.wav"}));
}

TEST(FrmVideo, ContinueClosesAtOnceAndNothingIsPaintedAfterwards)
{
    SteppingClock clock;
    RecordedSounds sounds;
    FrmVideo form;
    gbytVideoKind = VideoKind::BombedCity;
    int32_t closedAt = 0;
    // Frame 3 is copied before the clip runs, so the final picture can be compared against it.
    const QImage frame3 = form.imlVideo.at(3);
    // Continue is clicked only once, at the first reading on which frame 3 shows; closedAt marks
    // that tick.
    const auto shown = playWhileWatching(form, clock, [&] {
        if (closedAt == 0 && form.currentFrame() == 3) {
            form.cmdVideo->click();
            closedAt = clock.now;
        }
    });
    EXPECT_TRUE(form.isUnloaded());
    EXPECT_EQ(shown.back().first, 3) << "no frame after the window closed";
    EXPECT_TRUE(samePixels(form.picDisplay->image(), frame3));
    // With 40 ms per reading, a gap of more than 2000 means that more than 50 readings happened
    // after the close.
    EXPECT_GT(clock.now - closedAt, 2000) << "the clip's remaining waits still ran";
    // The click adds its own sound after the clip's sound.
    EXPECT_EQ(sounds.files, (std::vector<std::string>{"Sounds/VdoBombCity.wav", "Sounds/SoftPop.wav"}));
}

TEST(FrmVideo, TheModalShowingReturnsWhenTheClipIsOver)
{
    SteppingClock clock;
    RecordedSounds sounds;
    // The form's own modal loop, which the clip must end by itself.
    struct RealModalShowing final : Prompts {
        int messageBox(const std::string&, int, const std::string&) override { return Mb::Ok; }
        std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
        {
            return std::nullopt;
        }
        int showModal(QDialog& form) override { return form.exec(); }
    } real;
    setPrompts(&real);
    int32_t ticks = 0;
    clock.onTick = [&] { ++ticks; };
    showVideoWindowModal(" DEATH FROM ABOVE!", "text", VideoKind::BombedCity);
    clock.onTick = nullptr;
    // The prompts are reset before real goes out of scope.
    setPrompts(nullptr);
    EXPECT_GT(ticks, 0) << "the clip ran inside the showing";
    EXPECT_EQ(sounds.files, (std::vector<std::string>{"Sounds/VdoBombCity.wav"}));
}

TEST(FrmVideo, AnyOtherKindPlaysNothing)
{
    SteppingClock clock;
    FrmVideo form;
    form.PaintVideoP(1);
    // Any value other than BombedCity leaves the frame alone and keeps the form open.
    gbytVideoKind = 2;
    form.Form_Activate();
    EXPECT_FALSE(form.isUnloaded()) << "it waits for Continue";
    EXPECT_EQ(form.currentFrame(), 1);
    // gbytVideoKind is global, so it is reset so that later tests do not inherit it.
    gbytVideoKind = 0;
}

TEST(FrmVideo, AMissingFrameLeavesThePictureAsItIs)
{
    FrmVideo form;
    form.PaintVideoP(4);
    // Frames 10 and 0 lie outside the stored 1 to 9, so these calls change nothing.
    form.PaintVideoP(10);
    form.PaintVideoP(0);
    EXPECT_EQ(form.currentFrame(), 4);
    EXPECT_TRUE(samePixels(form.picDisplay->image(), form.imlVideo.at(4)));
}

TEST(FrmVideo, CallersSetCaptionTextAndTheFirstFrame)
{
    ScriptedPrompts prompts;
    // The check runs on the dialog when showVideoWindowModal asks for a modal showing, and its
    // return value becomes the dialog's result.
    prompts.expectModal("frmVideo", [](QDialog& d) {
        auto& f = dynamic_cast<FrmVideo&>(d);
        EXPECT_EQ(f.windowTitle(), " DEATH FROM ABOVE!");
        // The caller's CR LF appears as a bare line feed in the label.
        EXPECT_EQ(f.lblVideo->text(),
                  "The enemy successfully bombed and killed Heavy Tank-906\nwhich was in your city Delta.");
        EXPECT_EQ(f.lblVideo->font().family(), "Bookman Old Style");
        EXPECT_TRUE(f.lblVideo->font().bold());
        EXPECT_EQ(f.cmdVideo->text(), "&Continue");
        EXPECT_EQ(f.currentFrame(), 1);
        EXPECT_EQ(f.picDisplay->size(), QSize(72, 72));
        // There are ten slots; only slots 1 to 9 are checked for a 72 by 72 picture.
        EXPECT_EQ(f.imlVideo.size(), 10u);
        for (size_t i = 1; i <= 9; ++i)
            EXPECT_EQ(f.imlVideo[i].size(), QSize(72, 72)) << "frame " << i;
        EXPECT_LE(f.height(), twipsToPixels(2190));
        EXPECT_TRUE(f.cmdVideo->geometry().bottom() < f.height());
        // Screenshots of three frames are saved only when TORVANE_SHOTS names a folder.
        if (const char* folder = std::getenv("TORVANE_SHOTS")) {
            f.show();
            for (int16_t n : {1, 5, 7}) {
                f.PaintVideoP(n);
                f.grab().save(QString("%1/frmVideo_frame%2.png").arg(folder).arg(n));
            }
            f.hide();
        }
        return QDialog::Accepted;
    });
    showVideoWindowModal(" DEATH FROM ABOVE!",
                         "The enemy successfully bombed and killed Heavy Tank-906\r\nwhich was in your city Delta.",
                         VideoKind::BombedCity);
    // The chosen kind stays in the global after the showing ends.
    EXPECT_EQ(gbytVideoKind, VideoKind::BombedCity);
}

} // namespace
