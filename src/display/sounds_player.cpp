#include "display/sounds_player.h"

#include "platform/pause.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <thread>

namespace {

uint32_t readLittle32(const QByteArray& bytes, qsizetype at)
{
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes.at(at + i));
    return v;
}

// The length in seconds of a RIFF wave file, 0 when it is not one.
double waveSeconds(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return 0;
    uint32_t byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const uint32_t size = readLittle32(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size())
            byteRate = readLittle32(bytes, body + 8);
        if (id == "data" && byteRate > 0) {
            const qsizetype available = bytes.size() - body;
            return static_cast<double>(std::min<qsizetype>(size, available)) / byteRate;
        }
        at = body + size + (size & 1);
    }
    return 0;
}

// The sound effects live on a thread of their own: a synchronous sound holds
// the game's thread without letting any event run (no click, timer tick or
// network message may reach the game in the middle of it), while the audio
// device, fed from this thread's own event loop, plays it to its end.
class EffectsThread final : public QObject {
public:
    EffectsThread()
    {
        thread_.setObjectName(QStringLiteral("sounds"));
        thread_.start();
        moveToThread(&thread_);
    }

    // Asks the sound thread to play file (one QSoundEffect a file, made when
    // first asked for), cutting short whatever plays.
    void play(const std::string& file)
    {
        QMetaObject::invokeMethod(this, [this, file] {
            stopPlaying();
            QPointer<QSoundEffect>& effect = effects_[file];
            if (!effect) {
                effect = new QSoundEffect(this);
                effect->setSource(QUrl(QStringLiteral("qrc:/") + QString::fromStdString(file)));
            }
            effect->play();
            playing_ = effect;
        });
    }

    void stop()
    {
        QMetaObject::invokeMethod(this, [this] { stopPlaying(); });
    }

private:
    void stopPlaying()
    {
        if (playing_)
            playing_->stop();
        playing_ = nullptr;
    }

    // Runs to the program's end, which never waits for it.
    QThread thread_;
    std::map<std::string, QPointer<QSoundEffect>> effects_;
    QPointer<QSoundEffect> playing_;
};

// Plays the program's own wave files (resources under ":/").
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer()
    {
        if (!QMediaDevices::audioOutputs().isEmpty())
            effects_ = new EffectsThread;
    }

    void play(const std::string& file, bool synchronous) override
    {
        if (effects_)
            effects_->play(file);
        // The game holds for the sound's length even where no device plays
        // it, so its pace does not depend on the speakers. The hold follows
        // the pause scale, so the tests' pauses of zero hold for nothing.
        if (synchronous)
            holdWithoutEvents(seconds(file) * pauseScale());
    }

    void stop() override
    {
        if (effects_)
            effects_->stop();
    }

private:
    static void holdWithoutEvents(double seconds)
    {
        if (seconds > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    double seconds(const std::string& file)
    {
        const auto known = lengths_.find(file);
        if (known != lengths_.end())
            return known->second;
        QFile wave(QStringLiteral(":/") + QString::fromStdString(file));
        const double length = wave.open(QIODevice::ReadOnly) ? waveSeconds(wave.readAll()) : 0.0;
        lengths_[file] = length;
        return length;
    }

    EffectsThread* effects_ = nullptr; // none without an audio device
    std::map<std::string, double> lengths_;
};

SoundPlayer* gInstalled = nullptr;

} // namespace

SoundPlayer& soundPlayer()
{
    if (gInstalled)
        return *gInstalled;
    // Made on first use and kept to the end of the program.
    static QtSoundPlayer* real = new QtSoundPlayer;
    return *real;
}

void setSoundPlayer(SoundPlayer* p) { gInstalled = p; }
