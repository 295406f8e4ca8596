#include "combat/unload_unit.h"

#include "combat/darkness.h"
#include "combat/hit_animation.h"
#include "combat/invisibility.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/piece_images.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/containers.h"
#include "model/money.h"
#include "model/names.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "network/data_out.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "setup/game_state.h"
#include "storage/checksum_strength.h"
#include "storage/game_register_state.h"
#include "storage/movie_record.h"
#include "turns/end_game.h"
#include "turns/engineer_build.h"
#include "turns/turn_state.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kName = "UnloadUnitP";
constexpr int16_t kBuildSound = 10;

struct Removal {
    int32_t piece = 0;
    int32_t square = 0;
};
Removal gLastRemoval;

int16_t deathSound(uint8_t type)
{
    if (gbolUnloadForBuild)
        return kBuildSound;
    if (type <= Typ::Spy)
        return 42;
    if (type <= Typ::Appache)
        return 43;
    if (type <= Typ::NuclearMissile)
        return 46;
    if (type <= Typ::Mine)
        return 44;
    if (type <= Typ::Patriot)
        return 47;
    return 45;
}

bool isCapital(int32_t p) { return p == glngGreenCapital || p == glngRedCapital; }

// A world without a capital index for a side (0) has no capital to lose.
bool capitalHasFallen(int32_t capital) { return capital != 0 && !piece(capital).Alv; }

// A piece that dies with another one: no sound, no explosion, no replay
// row, only the kill counted. Its own passengers (the riders of a carried
// chopper) go down with it. While the other machine's action is replayed
// the death is not announced back: that machine has just made it itself.
void diesAlong(int32_t winner, int32_t p)
{
    std::vector<int32_t> riders;
    guardP(kName, [&] { riders = cargoList(piece(p).Cry); });
    guardP(kName, [&] { UpdateStatKillsP(winner, p); });
    guardP(kName, [&] { unloadPieceImage(p); });
    guardP(kName, [&] { AssignDeadValuesP(p, gbolIsRemoteAction); });
    for (int32_t rider : riders)
        guardP(kName, [&] {
            const PieceInfo& r = piece(rider);
            if (r.Alv && !r.Cry.empty() && r.Cry[0] == 'B')
                diesAlong(winner, rider);
        });
}

void refreshIntegrityTotal()
{
    glngCheckSumStrength = DatabaseCalculateCheckSumStrengthF();
    DatabaseUpdateCheckSumStrengthP();
}

void captureCity(int32_t city, int32_t attacker, int32_t winner, int32_t loser, bool noAnimation)
{
    PieceInfo& c = piece(city);
    if (c.Typ != Typ::NeutralCity)
        guardP(kName, [&] { UpdateStatKillsP(winner, loser); });
    c.Str = 10;
    c.Age = 1;
    c.Typ = Typ::City;
    c.Own = piece(attacker).Own;
    if (!noAnimation)
        DisplayDeathHitP(city);
    guardP(kName, [&] {
        const int16_t image = GetICIF(city);
        PaintingSingleUnitP(image, Typ::City, gbytWhosTurn, c.Loc);
        spriteImage(image).picture = Typ::City;
        spriteImage(image).owner = gbytWhosTurn;
        mapDisplay().imageChanged(image);
    });
    // The garrison does not surrender.
    for (int32_t u = firstUnitIndex(); u <= glngTotNumOfPieces; ++u)
        guardP(kName, [&] {
            const PieceInfo& p = piece(u);
            if (p.Alv && p.Loc == c.Loc)
                diesAlong(winner, u);
        });
    // A bombed city's income comes back with its new owner.
    if (c.Val == 0) {
        c.Val = static_cast<int16_t>(c.Pat);
        c.Pat = 0;
        c.Ord = Ord::None;
    }
    if (c.Own == GetPlayerNumberF()) {
        DarknessRemoveP(city);
        InvisibilityUpdateP(city, 0);
    }
    guardP(kName, [] { CosmeticAdjustOilStatusP(); });
    guardP(kName, [] { CosmeticAdjustIncomeBarsP(); });
    guardP(kName, [] { refreshIntegrityTotal(); });
    MovieRecordDataP(city, MovieAction::Placed, c.Own, c.Loc, 0);
}

// The piece whose cargo list names p: the container it really rides in,
// which need not be the top piece of the square (a chopper aboard a
// transport, a transport in a city). 0 when none does.
int32_t containerOf(int32_t p)
{
    const int32_t loc = piece(p).Loc;
    for (int32_t c = firstUnitIndex(); c <= glngTotNumOfPieces; ++c) {
        const PieceInfo& q = piece(c);
        if (c == p || !q.Alv || q.Loc != loc || q.Cry.size() < 6)
            continue;
        const std::vector<int32_t> list = cargoList(q.Cry);
        if (std::find(list.begin(), list.end(), p) != list.end())
            return c;
    }
    return 0;
}

// A pack leader's death hands the pack to its first member; the rest of the
// pack follows the new leader.
void choosePackLeader(int32_t dead)
{
    const PieceInfo& d = piece(dead);
    if (gbytGameType != GameType::OnePlayer || d.Typ != Typ::Submarine || d.Pat != dead)
        return;
    int32_t leader = 0;
    for (int32_t s = firstUnitIndex(); s <= glngTotNumOfPieces; ++s) {
        PieceInfo& p = piece(s);
        if (s == dead || !p.Alv || p.Own != Own::Red || p.Typ != Typ::Submarine || p.Pat != dead)
            continue;
        if (leader == 0)
            leader = s;
        p.Pat = leader;
    }
}

void removePiece(int32_t dead, int32_t winner)
{
    PieceInfo& d = piece(dead);
    const bool carried = !d.Cry.empty() && d.Cry[0] == 'B';
    // A container that dies in a city sets its cargo down there.
    guardP(kName, [&] {
        if (piece(d.Loc).OcT == OcT::City && d.Typ != Typ::City)
            ContainerUnloadUnitsP(dead);
    });
    guardP(kName, [&] { choosePackLeader(dead); });
    std::vector<int32_t> cargo;
    guardP(kName, [&] { cargo = cargoList(d.Cry); });
    for (int32_t p : cargo)
        guardP(kName, [&] {
            const PieceInfo& c = piece(p);
            if (c.Alv && !c.Cry.empty() && c.Cry[0] == 'B')
                diesAlong(winner, p);
        });
    if (carried)
        guardP(kName, [&] {
            if (const int32_t container = containerOf(dead))
                piece(container).Cry = withoutCargoEntry(piece(container).Cry, dead);
        });
}

} // namespace

void UnloadUnitP(int32_t dead, int32_t attacker, int32_t defender, int16_t noAnimation)
{
    guardP(kName, [&] {
        gLastRemoval = {dead, piece(dead).Loc};
        const int32_t winner = attacker == dead ? defender : attacker;
        const int32_t loser = attacker == dead ? attacker : defender;
        const uint8_t deadType = piece(dead).Typ;
        // The nuclear blast shows and records a city's end itself.
        const bool nuclearOnCity = piece(attacker).Typ == Typ::NuclearMissile && piece(defender).Typ == Typ::City;
        if (!nuclearOnCity)
            guardP(kName, [&] { MovieRecordDataP(loser, MovieAction::Destroyed, piece(loser).Own, piece(loser).Loc, 0); });
        if (!nuclearOnCity) {
            if (!gbolUnloadQuietly) {
                const int16_t sound = deathSound(deadType);
                SoundPlayP(sound);
                const bool soundOnly = sound == kBuildSound || deadType == Typ::TacticalMissile ||
                                       deadType == Typ::NuclearMissile || deadType == Typ::Mine ||
                                       deadType == Typ::NeutralCity;
                if (!soundOnly && deadType != Typ::City)
                    DisplayDeathHitP(dead);
            }
            if ((deadType == Typ::City && !isCapital(dead)) || deadType == Typ::NeutralCity) {
                captureCity(dead, attacker, winner, loser, noAnimation != 0);
                return;
            }
            removePiece(dead, winner);
        }
        // Both machines remove the piece, so both give its square to the
        // same unit without a record sent.
        guardP(kName, [&] { squareLosesTopPiece(piece(dead).Loc, dead); });
        guardP(kName, [&] {
            if (piece(dead).Alv)
                unloadPieceImage(dead);
        });
        PauseP(0.6f);
        guardP(kName, [&] { UpdateStatKillsP(winner, loser); });
        AssignDeadValuesP(dead, gbolIsRemoteAction);
        if (capitalHasFallen(glngGreenCapital) || capitalHasFallen(glngRedCapital)) {
            gbolGameOver = true;
            EndGameP();
        }
        guardP(kName, [] { CosmeticAdjustOilStatusP(); });
        guardP(kName, [] { refreshIntegrityTotal(); });
    });
}

int32_t squareOfRemovedPiece(int32_t pieceIndex)
{
    return gLastRemoval.piece == pieceIndex ? gLastRemoval.square : 0;
}
