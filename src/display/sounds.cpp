/*
 * Maps the sound numbers to wave files and plays them through the player in force, filtered by the
 * three sound switches. SoundPlayP picks asynchronous or synchronous playing and, for the low-fuel
 * warning, turns the info bar red around the sound. The chosen flags and file stay in
 * gintSoundFlags and gstrSoundFile between calls.
 */
#include "display/sounds.h"

#include "display/map_display.h"
#include "display/sound_switches.h"
#include "display/sounds_player.h"
#include "platform/guard.h"
#include "platform/pause.h"

#include <algorithm>
#include <array>

namespace {

constexpr int16_t kLowFuel = 13;

// Indexed by sound number: entry 0 is unused, so entries 1 to 74 match the numbers soundFileName
// accepts.
const std::array<const char*, 75> kFiles = {
    "",
    "Pop.wav", "SoftPop.wav", "SelectUnit.wav", "Purchase.wav", "Error.wav", "Ring.wav", "Startup.wav",
    "Acknowledge.wav", "Miss.wav", "Build.wav", "Repair.wav", "Loading.wav", "LowFuel.wav", "Sighting.wav",
    "FightBell.wav", "Message.wav", "ManMove.wav", "SpyMove.wav", "ShipMove.wav", "TankMove.wav",
    "PlaneMove.wav", "ChopperMove.wav", "MissileMove.wav", "DestMove.wav", "SubMove.wav", "Splash.wav",
    "InfAtak.wav", "EngAtak.wav", "ArtAtak.wav", "LtTankAtak.wav", "TankAtak.wav", "FighterAtak.wav",
    "BomberAtak.wav", "HvyBomberAtak.wav", "ChopperAtak.wav", "SubAtak.wav", "SmlShipAtak.wav",
    "LrgShipAtak.wav", "CityAtak.wav", "Abomb.wav", "PatriotAtak.wav", "ManDeath.wav", "MachineDeath.wav",
    "ShipDeath.wav", "CityDeath.wav", "MissileDeath.wav", "EnmyCityDeath.wav", "AsInfantry.wav",
    "AsEngineer.wav", "AsSpy.wav", "AsArtillery.wav", "AsLtTank.wav", "AsHvyTank.wav", "AsFighter.wav",
    "AsBomber.wav", "AsHvyBomber.wav", "AsChopper.wav", "AsAppache.wav", "AsMissile.wav", "AsNuke.wav",
    "AsDestroyer.wav", "AsSub.wav", "AsTransport.wav", "AsInvasionCraft.wav", "AsCruiser.wav",
    "AsCarrier.wav", "AsBattleship.wav", "AsNukeSub.wav", "VdoBombCity.wav", "Credits.wav", "Hammer.wav",
    "Bullet.wav", "Stop.wav", "Creak.wav"};

// The sounds that hold the game until they end, the low-fuel warning among them.
constexpr std::array<int16_t, 8> kSynchronous = {5, 10, 11, 13, 14, 15, 26, 45};

bool isSpeech(int16_t number) { return number >= 48 && number <= 68; }
bool isMovement(int16_t number) { return number >= 17 && number <= 25; }

void infoBarRed() { mapDisplay().setInfoBarBackground(255, 0, 0); }
void infoBarWhite() { mapDisplay().setInfoBarBackground(255, 255, 255); }

} // namespace

std::string soundFileName(int16_t number)
{
    // Keeps the kFiles index in range; 0 or a negative number gives an empty name.
    if (number < 1 || number > 74)
        return {};
    return kFiles[static_cast<size_t>(number)];
}

bool isSynchronousSound(int16_t number)
{
    return std::find(kSynchronous.begin(), kSynchronous.end(), number) != kSynchronous.end();
}

void SoundPlayP(int16_t number)
{
    guardP("SoundPlayP", [number] {
        if (!gbolSoundOn) {
            // The low-fuel warning must be seen even when nothing may be heard.
            if (number == kLowFuel) {
                infoBarRed();
                PauseP(0.5f);
                infoBarWhite();
            }
            return;
        }
        // Speech and movement sounds each have a switch of their own; sound 20, for example, is
        // dropped while movement sounds are off.
        if ((!gbolSpeechOn && isSpeech(number)) || (!gbolMovementSoundOn && isMovement(number)))
            return;
        gintSoundFlags = 3;
        // With sound on, the bar stays red for half a second before the warning plays
        // synchronously, and turns white only after it ends.
        if (number == kLowFuel) {
            infoBarRed();
            PauseP(0.5f);
            gintSoundFlags = 0;
        }
        const std::string name = soundFileName(number);
        // A number outside the table chooses no file and plays nothing.
        if (!name.empty()) {
            gstrSoundFile = "Sounds/" + name;
            // Sound 5, Error.wav, holds the game; sound 1, Pop.wav, returns at once.
            if (isSynchronousSound(number))
                gintSoundFlags = 0;
            soundPlayer().play(gstrSoundFile, gintSoundFlags == 0);
        }
        if (number == kLowFuel)
            infoBarWhite();
    });
}

void SoundStopP()
{
    guardP("SoundStopP", [] { soundPlayer().stop(); });
}
