#include "display/sounds_player.h"

#include "platform/pause.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <cstdint>
#include <map>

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

// Plays the program's own wave files (resources under ":/") through one
// QSoundEffect each, made when the sound is first asked for.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer() : hasDevice_(!QMediaDevices::audioOutputs().isEmpty()) {}

    void play(const std::string& file, bool synchronous) override
    {
        stop();
        if (hasDevice_) {
            if (QSoundEffect* effect = effectFor(file)) {
                effect->play();
                playing_ = effect;
            }
        }
        // The game holds for the sound's length even where no device plays
        // it, so its pace does not depend on the speakers.
        if (synchronous)
            PauseP(static_cast<float>(seconds(file)));
    }

    void stop() override
    {
        if (playing_)
            playing_->stop();
        playing_ = nullptr;
    }

private:
    QSoundEffect* effectFor(const std::string& file)
    {
        QPointer<QSoundEffect>& effect = effects_[file];
        if (!effect) {
            // Parented to the application so none outlives it.
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(QUrl(QStringLiteral("qrc:/") + QString::fromStdString(file)));
        }
        return effect;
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

    bool hasDevice_;
    std::map<std::string, QPointer<QSoundEffect>> effects_;
    std::map<std::string, double> lengths_;
    QPointer<QSoundEffect> playing_;
};

SoundPlayer* gInstalled = nullptr;

} // namespace

SoundPlayer& soundPlayer()
{
    if (gInstalled)
        return *gInstalled;
    // Made on first use and kept to the end; its effects belong to the application.
    static QtSoundPlayer* real = new QtSoundPlayer;
    return *real;
}

void setSoundPlayer(SoundPlayer* p) { gInstalled = p; }
