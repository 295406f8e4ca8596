/*
 * Plays the game's MIDI pieces through FluidSynth behind the MidiDevice interface, or through a
 * device a test installs instead. command turns the text commands into steps: Open reads the piece
 * from the program's resources and builds a player over those bytes, Play starts it, Prev swaps in
 * a fresh player at the start, and Close drops the player. The settings, synthesizer and audio
 * driver are made once, at the first Open, and kept until the device is destroyed. open_ and
 * playing_ carry the modes even where the synthesizer could not be made.
 */
#include "platform/midi_device.h"

#include "platform/guard.h"

#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QtGlobal>

#include <fluidsynth.h>

#include <filesystem>
#include <memory>

namespace {

// Plays the pieces through FluidSynth, started at the first "Open". The
// piece is read from the program's resources and handed to the player from
// memory.
class FluidMidiDevice final : public MidiDevice {
public:
    ~FluidMidiDevice() override { release(); }

    int mode() const override
    {
        if (!open_)
            return MidiMode::NotOpen;
        if (!playing_)
            return MidiMode::Stopped;
        // A silent device never reaches the end of a piece.
        if (player_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE)
            return MidiMode::Stopped;
        return MidiMode::Playing;
    }

    void setFileName(const std::string& fileName) override { fileName_ = fileName; }

    void command(const std::string& name) override
    {
        if (name == "Open")
            openPiece();
        else if (name == "Play")
            play();
        else if (name == "Prev")
            rewind();
        else if (name == "Close")
            close();
        else
            throw RuntimeError("Unknown MIDI command " + name);
    }

private:
    void openPiece()
    {
        QFile file(QStringLiteral(":/") + QString::fromStdString(fileName_));
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError("Cannot open MIDI file " + fileName_);
        const QByteArray bytes = file.readAll();
        // Both checks come before close(), so a file that fails to open or lacks the MIDI header
        // throws and leaves the piece already open untouched.
        if (!bytes.startsWith("MThd"))
            throw RuntimeError("Not a MIDI file: " + fileName_);
        close();
        piece_ = bytes;
        open_ = true;
        // newPlayer needs piece_ set first, as it loads the player from those bytes; startSynth
        // does nothing after the first Open.
        startSynth();
        newPlayer();
    }

    void play()
    {
        if (!open_)
            throw RuntimeError("MIDI device not open");
        // playing_ is set even without a player, so a silent device reports Playing just as a
        // sounding one does.
        playing_ = true;
        if (player_)
            fluid_player_play(player_);
    }

    // A player that ended cannot be started again: a fresh one stands at the
    // beginning of the piece.
    void rewind()
    {
        if (!open_)
            throw RuntimeError("MIDI device not open");
        // The new player starts only if the old one was playing: Prev on a stopped piece leaves it
        // stopped at its start.
        const bool wasPlaying = playing_;
        newPlayer();
        if (wasPlaying && player_)
            fluid_player_play(player_);
    }

    void close()
    {
        deletePlayer();
        // Channel -1 takes in every channel; the synthesizer itself is kept for the next Open.
        if (synth_)
            fluid_synth_all_sounds_off(synth_, -1);
        open_ = false;
        playing_ = false;
    }

    void newPlayer()
    {
        deletePlayer();
        if (!synth_)
            return;
        player_ = new_fluid_player(synth_);
        if (player_)
            fluid_player_add_mem(player_, piece_.constData(), static_cast<size_t>(piece_.size()));
        // Silences any notes the deleted player left sounding before the new one starts.
        fluid_synth_all_sounds_off(synth_, -1);
    }

    void deletePlayer()
    {
        if (!player_)
            return;
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }

    // Once per run: a synthesizer and an audio driver where a device and
    // the soundfont exist; otherwise the device stays silent.
    void startSynth()
    {
        if (triedSynth_)
            return;
        // Set before any check, so a missing soundfont or audio device is looked for only once per
        // run.
        triedSynth_ = true;
        // Null log functions keep FluidSynth from printing its own messages at every level.
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        const std::string font = midiSoundFont();
        if (font.empty()) {
            qWarning("MIDI music is silent: no General MIDI soundfont is installed");
            return;
        }
        if (QMediaDevices::audioOutputs().isEmpty()) {
            qWarning("MIDI music is silent: there is no audio device");
            return;
        }
        settings_ = new_fluid_settings();
        synth_ = settings_ ? new_fluid_synth(settings_) : nullptr;
        if (synth_ && fluid_synth_sfload(synth_, font.c_str(), 1) != FLUID_FAILED)
            driver_ = new_fluid_audio_driver(settings_, synth_);
        if (!driver_) {
            qWarning("MIDI music is silent: the synthesizer could not reach the audio device");
            // Frees whatever was made, so synth_ is null and newPlayer leaves the device silent.
            release();
        }
    }

    void release()
    {
        // The driver goes before the synthesizer it plays, and both before the settings they were
        // made from.
        deletePlayer();
        if (driver_)
            delete_fluid_audio_driver(driver_);
        if (synth_)
            delete_fluid_synth(synth_);
        if (settings_)
            delete_fluid_settings(settings_);
        driver_ = nullptr;
        synth_ = nullptr;
        settings_ = nullptr;
    }

    std::string fileName_;
    QByteArray piece_;
    bool open_ = false;
    bool playing_ = false;
    bool triedSynth_ = false;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    fluid_player_t* player_ = nullptr;
};

MidiDevice* installed = nullptr;

} // namespace

MidiDevice& midiDevice()
{
    // Made at the first call and kept for the run; a device set through setMidiDevice takes its
    // place while set.
    static FluidMidiDevice fluid;
    return installed ? *installed : fluid;
}

void setMidiDevice(MidiDevice* d) { installed = d; }

std::string midiSoundFont()
{
    // The first of these paths that exists is used; if neither exists the name is empty.
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"})
        if (std::filesystem::exists(path))
            return path;
    return {};
}
