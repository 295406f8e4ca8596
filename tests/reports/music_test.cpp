/*
 * Tests the music menu from both ends: each choice's effect on the menu checks, the remembered
 * preference and the commands sent to the MIDI device, and then each bundled MIDI resource
 * rendered offline through FluidSynth. The Music fixture builds a main window over freshly reset
 * preferences and uses a FakeMidi whose recorded command list and mode the tests read and set.
 * Each test clears that list after any setup trigger so that only the commands of the step under
 * test are compared. The MusicFiles test needs no window: it reads the resources directly and
 * renders each one.
 */
#include "reports/fake_midi.h"
#include "reports/music.h"
#include "setup/preferences.h"
#include "setup/start_fixture.h"

#include <QAction>
#include <QFile>

#include <fluidsynth.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Said = std::vector<std::string>;

class Music : public StartFixture {
protected:
    // Tests set its mode to pose the device state a handler sees, and compare its said list in
    // order; the failing-device test swaps in another device and then reinstalls this one.
    FakeMidi midi;
    FrmMap* f = nullptr;

    void SetUp() override
    {
        StartFixture::SetUp();
        // Built over fresh preferences, so the remembered choice read back comes only from the
        // triggers in the test.
        f = mainWindowOverFreshPreferences();
        f->ControlsEnabled = true;
    }

    // Opens its own connection and reads fldLastSelected from the preferences row with sort order
    // 3; returns an empty string when that row is missing.
    static std::string rememberedMusic()
    {
        Database db;
        db.open(gstrConnectionString);
        Statement q = db.prepare("SELECT fldLastSelected FROM tblPreferences WHERE fldSortOrder = 3");
        return q.step() ? q.columnText(0) : "";
    }

    // Off plus selections 1 to 4; the first test checks that exactly one of these five carries the
    // check mark.
    std::vector<QAction*> items() const
    {
        return {f->mnuMidiOff, f->mnuMidiSelection[1], f->mnuMidiSelection[2], f->mnuMidiSelection[3],
                f->mnuMidiSelection[4]};
    }
};

TEST_F(Music, ASelectionCarriesTheOnlyMarkIsRememberedAndPlays)
{
    f->mnuMidiSelection[2]->trigger();
    for (QAction* item : items())
        EXPECT_EQ(item->isChecked(), item == f->mnuMidiSelection[2]) << item->objectName().toStdString();
    EXPECT_EQ(rememberedMusic(), "Selection2");
    // Order matters: the file name is set before Open, and Play comes last.
    EXPECT_EQ(midi.said, (Said{"FileName Sounds/Selection2.mid", "Open", "Play"}));
    EXPECT_EQ(midi.mode(), MidiMode::Playing);
}

TEST_F(Music, OffWithNothingOpenGivesNoCommandAndIsStillRemembered)
{
    f->mnuMidiSelection[1]->trigger();
    midi.said.clear();
    // Posing a closed device is what makes Off send no Close here.
    midi.setMode(MidiMode::NotOpen);
    f->mnuMidiOff->trigger();
    EXPECT_TRUE(midi.said.empty());
    EXPECT_TRUE(f->mnuMidiOff->isChecked());
    EXPECT_EQ(rememberedMusic(), "Off");
}

TEST_F(Music, OffClosesAPlayingPiece)
{
    f->mnuMidiSelection[3]->trigger();
    midi.said.clear();
    f->mnuMidiOff->trigger();
    EXPECT_EQ(midi.said, Said{"Close"});
}

TEST_F(Music, TheSameSelectionTwiceStartsItAgainFromTheBeginning)
{
    f->mnuMidiSelection[4]->trigger();
    midi.said.clear();
    f->mnuMidiSelection[4]->trigger();
    // Even when the same piece is chosen again, it is closed first and then reopened, so it
    // restarts from the beginning.
    EXPECT_EQ(midi.said, (Said{"Close", "FileName Sounds/Selection4.mid", "Open", "Play"}));
}

TEST_F(Music, OnlyAPieceThatHasEndedStartsAgainAtTheStatusUpdate)
{
    const struct {
        const char* name;
        int mode;
        Said said;
    } rows[] = {
        {"ended", MidiMode::Stopped, {"Prev", "Play"}},
        {"playing", MidiMode::Playing, {}},
        {"closed", MidiMode::NotOpen, {}},
    };
    for (const auto& row : rows) {
        midi.said.clear();
        midi.setMode(row.mode);
        // Calls the status-update handler directly, with no timer involved.
        frmMap_mmcMap_StatusUpdate();
        EXPECT_EQ(midi.said, row.said) << row.name;
    }
}

// A damaged piece is reported and the choice still shows and is kept.
TEST_F(Music, AFailingDeviceIsLoggedAndTheChoiceStands)
{
    // Reports NotOpen, ignores the file name and throws on every command, so the first command of
    // the selection fails.
    class Refusing final : public MidiDevice {
    public:
        int mode() const override { return MidiMode::NotOpen; }
        void setFileName(const std::string&) override {}
        void command(const std::string& name) override { throw RuntimeError("Cannot open MIDI file " + name); }
    } refusing;
    setMidiDevice(&refusing);
    f->mnuMidiSelection[1]->trigger();
    // The fake is reinstalled before the checks, so later code does not reach the local device
    // once it goes out of scope.
    setMidiDevice(&midi);
    EXPECT_TRUE(f->mnuMidiSelection[1]->isChecked());
    EXPECT_EQ(rememberedMusic(), "Selection1");
    EXPECT_NE(errorLog().find("frmMap_mnuMidiSelection1_Click"), std::string::npos);
}

// Each piece through the synthesizer with no audio driver, as fast as it
// renders: how long it plays and that it makes sound.
struct Rendered {
    // Frames rendered divided by the rate; always a whole number of 1024-frame blocks, so it can
    // run up to about 0.046 s past the true end.
    double seconds = 0;
    // Largest absolute sample seen on the left channel only.
    float peak = 0;
};

// Gives zero seconds and zero peak when the sound font fails to load, because the player is then
// never created.
Rendered render(const QByteArray& piece)
{
    constexpr double kRate = 22050;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    Rendered out;
    if (fluid_synth_sfload(synth, midiSoundFont().c_str(), 1) != FLUID_FAILED) {
        fluid_player_t* player = new_fluid_player(synth);
        fluid_player_add_mem(player, piece.constData(), static_cast<size_t>(piece.size()));
        fluid_player_play(player);
        std::vector<float> left(1024), right(1024);
        long frames = 0;
        // Caps the render at 600 s, that is 13,230,000 frames, in case a piece never reports that
        // it has stopped.
        while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < kRate * 600) {
            fluid_synth_write_float(synth, 1024, left.data(), 0, 1, right.data(), 0, 1);
            frames += 1024;
            for (float v : left)
                out.peak = std::max(out.peak, std::fabs(v));
        }
        // For example, 1470 blocks are 1,505,280 frames, or about 68.3 s at 22050 Hz.
        out.seconds = frames / kRate;
        // Freed in the reverse order of creation: player, then synth, then settings.
        delete_fluid_player(player);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return out;
}

TEST(MusicFiles, EachPieceRendersToAudibleSoundOfItsLength)
{
    // With no sound font, every render would give zeros and the failures would point at the wrong
    // cause.
    ASSERT_FALSE(midiSoundFont().empty());
    // A null function for each level keeps FluidSynth's log output out of the test output.
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
    const struct {
        const char* file;
        double fromSeconds, toSeconds;
    } pieces[] = {
        {"Selection1.mid", 60, 90}, {"Selection2.mid", 60, 90}, {"Selection3.mid", 60, 90},
        {"Selection4.mid", 60, 90}, {"Victory.mid", 8, 20},     {"Defeat.mid", 20, 45},
    };
    std::vector<QByteArray> seen;
    for (const auto& p : pieces) {
        QFile file(QStringLiteral(":/Sounds/") + p.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << p.file;
        const QByteArray bytes = file.readAll();
        // Whole-file byte comparison: a piece identical to an earlier one fails here, even if its
        // length passes.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), bytes), 0) << p.file << " repeats another piece";
        seen.push_back(bytes);
        const Rendered r = render(bytes);
        EXPECT_GE(r.seconds, p.fromSeconds) << p.file;
        EXPECT_LE(r.seconds, p.toSeconds) << p.file;
        EXPECT_GT(r.peak, 0.05f) << p.file;
    }
}

} // namespace
