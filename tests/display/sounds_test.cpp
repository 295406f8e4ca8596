// SoundPlayP through a recording player: the switches, the synchronous
// sounds, the low-fuel flash, and the wave files the game ships.

#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "platform/program_folder.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One log for the player and the info bar, so their order shows.
std::vector<std::string> gEvents;

// Records each play request in gEvents instead of sounding it, tagging it "sync " or "async " so
// tests can tell the two kinds apart and read the file that was asked for.
class RecordingPlayer final : public SoundPlayer {
public:
    void play(const std::string& file, bool synchronous) override
    {
        // The "sync "/"async " prefix is what played() and the synchronous test look for, with
        // rfind(..., 0) used as a starts-with test.
        gEvents.push_back((synchronous ? "sync " : "async ") + file);
    }
    void stop() override { gEvents.push_back("stop"); }
};

// Writes info bar colour changes into the same gEvents as the player, so the low-fuel tests can
// check that the flash comes before and after the sound.
class RecordingInfoBar final : public MapDisplay {
public:
    void setInfoBarBackground(uint8_t r, uint8_t g, uint8_t b) override
    {
        gEvents.push_back("bar " + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b));
    }
};

// Returns the error log's whole text, so a test can compare it before and after a call and catch
// any line written in between.
std::string errorLogText()
{
    std::ifstream in(errorLogPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Sounds : public ::testing::Test {
protected:
    // Every test starts with all three switches on and both recorders installed; the switch rows
    // and the file table depend on this reset.
    void SetUp() override
    {
        gEvents.clear();
        setSoundPlayer(&player);
        setMapDisplay(&bar);
        gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = true;
    }
    // Uninstalls the recorders, which are fixture members, so nothing still points at them once
    // the fixture is destroyed.
    void TearDown() override
    {
        setSoundPlayer(nullptr);
        setMapDisplay(nullptr);
    }

    // The numbers 1 to 74 that reach the player.
    static std::set<int> played()
    {
        // Each number is played on a cleared log and counted only if a play event appears. The
        // info bar lines from number 13 are not counted, so a flash alone does not make a number
        // "played".
        std::set<int> numbers;
        for (int16_t n = 1; n <= 74; ++n) {
            gEvents.clear();
            SoundPlayP(n);
            for (const std::string& e : gEvents)
                if (e.rfind("sync ", 0) == 0 || e.rfind("async ", 0) == 0)
                    numbers.insert(n);
        }
        return numbers;
    }

    // Numbers 1 to 74 outside from..to; allBut(75, 75) excludes nothing and gives all 74.
    static std::set<int> allBut(int from, int to)
    {
        std::set<int> numbers;
        for (int n = 1; n <= 74; ++n)
            if (n < from || n > to)
                numbers.insert(n);
        return numbers;
    }

    RecordingPlayer player;
    RecordingInfoBar bar;
};

TEST_F(Sounds, SwitchesSilenceTheirNumbers)
{
    struct Row {
        const char* name;
        bool sound, speech, movement;
        std::set<int> expected;
    } rows[] = {
        {"all on", true, true, true, allBut(75, 75)},
        {"speech off: 48 to 68 silent, 47 and 69 play", true, false, true, allBut(48, 68)},
        {"movement off: 17 to 25 silent, 16 and 26 play", true, true, false, allBut(17, 25)},
        {"all off", false, false, false, {}},
        {"all off whatever the other two say", false, true, true, {}},
    };
    // The switches carry over from row to row, so each row sets all three.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        gbolSoundOn = r.sound;
        gbolSpeechOn = r.speech;
        gbolMovementSoundOn = r.movement;
        EXPECT_EQ(played(), r.expected);
    }
}

TEST_F(Sounds, SynchronousSoundsAreExactlyTheEightThatHoldTheGame)
{
    std::set<int> synchronous;
    for (int16_t n = 1; n <= 74; ++n) {
        gEvents.clear();
        SoundPlayP(n);
        for (const std::string& e : gEvents)
            if (e.rfind("sync ", 0) == 0)
                synchronous.insert(n);
        // With every switch on, gintSoundFlags is 0 after a synchronous sound and 3 after any
        // other, checked number by number.
        EXPECT_EQ(gintSoundFlags, synchronous.count(n) ? 0 : 3) << n;
    }
    EXPECT_EQ(synchronous, (std::set<int>{5, 10, 11, 13, 14, 15, 26, 45}));
}

TEST_F(Sounds, LowFuelFlashesTheInfoBarAroundTheSound)
{
    // Number 13 turns the bar red (255,0,0) before the synchronous play and white again after it.
    SoundPlayP(13);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"bar 255,0,0", "sync Sounds/LowFuel.wav", "bar 255,255,255"}));
}

TEST_F(Sounds, LowFuelWithSoundsOffStillFlashesTheInfoBar)
{
    gbolSoundOn = false;
    // With sound off, 13 still gives both bar events but no play, and 5 (synchronous) leaves no
    // event at all.
    SoundPlayP(13);
    EXPECT_EQ(gEvents, (std::vector<std::string>{"bar 255,0,0", "bar 255,255,255"}));
    gEvents.clear();
    SoundPlayP(5);
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(Sounds, NumbersChooseTheirFiles)
{
    struct Row {
        int16_t number;
        const char* file;
    } rows[] = {{1, "Sounds/Pop.wav"},          {13, "Sounds/LowFuel.wav"}, {17, "Sounds/ManMove.wav"},
                {47, "Sounds/EnmyCityDeath.wav"}, {48, "Sounds/AsInfantry.wav"}, {58, "Sounds/AsAppache.wav"},
                {68, "Sounds/AsNukeSub.wav"},     {74, "Sounds/Creak.wav"}};
    // The rows sit at the edges of the switch ranges: 17 is movement, 47 is the last before
    // speech, and 48 and 68 are speech's first and last.
    for (const Row& r : rows) {
        SoundPlayP(r.number);
        EXPECT_EQ(gstrSoundFile, r.file);
    }
}

TEST_F(Sounds, NumberOutsideTheTablePlaysNothingAndKeepsTheLastFile)
{
    // Playing 2 first sets gstrSoundFile to SoftPop.wav, and each out-of-range number must leave
    // it there.
    SoundPlayP(2);
    gEvents.clear();
    for (int16_t n : {0, 75, -1}) {
        SoundPlayP(n);
        EXPECT_TRUE(gEvents.empty()) << n;
        EXPECT_EQ(gstrSoundFile, "Sounds/SoftPop.wav");
    }
}

TEST_F(Sounds, StopSilencesThePlayer)
{
    SoundStopP();
    EXPECT_EQ(gEvents, std::vector<std::string>{"stop"});
}

TEST_F(Sounds, EveryFileShipsAsShortMonoSixteenBitWave)
{
    double total = 0;
    for (int16_t n = 1; n <= 74; ++n) {
        const std::string name = soundFileName(n);
        SCOPED_TRACE(name);
        // Reads each file from the ":/Sounds/" Qt resource and checks the standard 44-byte WAV
        // header.
        QFile file(QStringLiteral(":/Sounds/") + QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        ASSERT_GE(bytes.size(), 44);
        ASSERT_TRUE(bytes.startsWith("RIFF"));
        // Little-endian fields. Each byte goes through uint8_t so that a negative char does not
        // sign-extend into the high bits.
        const auto u16 = [&](int at) { return uint8_t(bytes[at]) | (uint8_t(bytes[at + 1]) << 8); };
        const auto u32 = [&](int at) { return uint32_t(u16(at)) | (uint32_t(u16(at + 2)) << 16); };
        EXPECT_EQ(u16(22), 1);        // channels
        EXPECT_EQ(u32(24), 22050u);   // sample rate
        EXPECT_EQ(u16(34), 16);       // bits
        // Duration assumes the samples start right after the 44-byte header; mono 16-bit at 22050
        // Hz is 44100 bytes a second, so a 44144-byte file lasts 1.0 s.
        const double seconds = double(bytes.size() - 44) / (22050 * 2);
        EXPECT_LT(seconds, 2.5);
        if (isSynchronousSound(n)) {
            EXPECT_LT(seconds, 1.3) << "a synchronous sound holds the game";
        }
        total += seconds;
    }
    EXPECT_LT(total, 80.0);
}

TEST_F(Sounds, RealPlayerStaysQuietAndLogsNothing)
{
    // A null player puts the real player back; the error log must stay the same through a play, a
    // synchronous play and a stop.
    setSoundPlayer(nullptr);
    const std::string before = errorLogText();
    SoundPlayP(2);
    SoundPlayP(5); // synchronous: waits its length (no time at the tests' pause scale)
    SoundStopP();
    EXPECT_EQ(errorLogText(), before);
}

} // namespace
