#include "reports/music.h"

#include "platform/guard.h"
#include "platform/midi_device.h"

#include <QCoreApplication>
#include <QTimer>

#include <string>

namespace {

constexpr int kStatusUpdateMs = 500;

// The status updates begin with the first piece; they cost nothing while
// the device is closed.
void startStatusUpdates()
{
    static QTimer* timer = nullptr;
    if (timer || !QCoreApplication::instance())
        return;
    timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [] { frmMap_mmcMap_StatusUpdate(); });
    timer->start(kStatusUpdateMs);
}

} // namespace

void closeMidiMusic()
{
    if (midiDevice().mode() != MidiMode::NotOpen)
        midiDevice().command("Close");
}

// Each command is a step of its own: a missing file is reported and the
// next step still runs, as the menu's check mark and the remembered choice
// change whether or not the piece plays.
void playMidiFile(const char* procedureName, const char* fileName)
{
    runGuardedSteps({
        {procedureName, [] { closeMidiMusic(); }},
        {procedureName, [fileName] { midiDevice().setFileName(std::string("Sounds/") + fileName); }},
        {procedureName, [] { midiDevice().command("Open"); }},
        {procedureName, [] { midiDevice().command("Play"); }},
    });
    startStatusUpdates();
}

void playMidiSelection(int selection)
{
    static const char* const kHandler[] = {"", "frmMap_mnuMidiSelection1_Click", "frmMap_mnuMidiSelection2_Click",
                                           "frmMap_mnuMidiSelection3_Click", "frmMap_mnuMidiSelection4_Click"};
    static const char* const kFile[] = {"", "Selection1.mid", "Selection2.mid", "Selection3.mid", "Selection4.mid"};
    if (selection < 1 || selection > 4)
        return;
    playMidiFile(kHandler[selection], kFile[selection]);
}

void frmMap_mmcMap_StatusUpdate()
{
    guardP("frmMap_mmcMap_StatusUpdate", [] {
        if (midiDevice().mode() != MidiMode::Stopped)
            return;
        midiDevice().command("Prev");
        midiDevice().command("Play");
    });
}
