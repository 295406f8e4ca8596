/*
 * Keeps the computer's lists of enemy submarines that attacked, enemy structures seen near its
 * pieces and human ICBM Subs with their loads, and turns the first two lists into hunt orders
 * through setHunt. Each list is a global vector with entry 0 unused and a separate global count,
 * which readers clamp to what the vector holds before indexing. AiNukeSubPayloadGuiltyP compares
 * current loads with those taken by the last AiNukeSubPayloadGenerateArrayP, so the generate call
 * must come first.
 */
#include "ai/memory.h"

#include "ai/ai_state.h"
#include "ai/quick_paths.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "platform/guard.h"
#include "platform/random.h"
#include "setup/setup_outputs.h"

#include <algorithm>

namespace {

void setHunt(PieceInfo& hunter, int32_t prey, int32_t square)
{
    hunter.Mis = Mis::Hunt;
    hunter.Hnt = prey;
    hunter.Ord = Ord::Destination;
    hunter.Des = square;
}

// The entries in use: the count, never past what the list holds.
int16_t attackingSubCount()
{
    const auto held = static_cast<int16_t>(std::max<size_t>(glngAttackingSubs.size(), 1) - 1);
    gintAttackingSubCount = std::min(gintAttackingSubCount, held);
    // Entry 0 is unused, so a subs vector of size 4 holds 3 entries and a count of 5 drops to 3;
    // the squares list is then sized to 4 so both lists index 1 to the count together, and an
    // empty vector gives 0 instead of underflowing.
    glngAttackingSubSquares.resize(static_cast<size_t>(gintAttackingSubCount) + 1);
    return gintAttackingSubCount;
}

int16_t carriedCount(int32_t container)
{
    const auto length = static_cast<int32_t>(piece(container).Cry.size());
    // A cargo string is one leading character followed by five-character groups: length 11 gives
    // (11 - 1) / 5 = 2 pieces, and an empty string gives 0.
    return static_cast<int16_t>(std::max(length - 1, 0) / 5);
}

bool isStructure(uint8_t type) { return type == Typ::AirBase || type == Typ::OilRig || type == Typ::Patriot; }

// The skill roll of the chasing passes: skill 1 succeeds 30 times in 100,
// skill 10 75 times.
bool skillRollSucceeds()
{
    const int roll = static_cast<int>(Rnd() * 100.0f + 1.0f);
    return roll <= gbytSkillLevel * 5 + 25;
}

} // namespace

uint8_t AiWolfCountOfTypeInPackF(uint8_t pack, uint8_t type)
{
    return guardF("AiWolfCountOfTypeInPackF", uint8_t{0}, [&] {
        const std::string& members = gWolfPacks.at(pack).members;
        uint8_t count = 0;
        // Members are five-character piece numbers; a trailing group shorter than five characters
        // is not counted.
        for (size_t k = 0; k + 5 <= members.size(); k += 5)
            if (piece(std::stoi(members.substr(k, 5))).Typ == type)
                ++count;
        return count;
    });
}

void AiRecordAttackingSubsP(int32_t sub, int32_t square)
{
    guardP("AiRecordAttackingSubsP", [&] {
        const int16_t count = attackingSubCount();
        // A sub already recorded only has its square moved, so each sub appears once; a new one is
        // appended after both lists are resized to the new count, which drops anything past the
        // clamped count.
        for (int16_t i = 1; i <= count; ++i) {
            if (glngAttackingSubs[static_cast<size_t>(i)] == sub) {
                glngAttackingSubSquares[static_cast<size_t>(i)] = square;
                return;
            }
        }
        gintAttackingSubCount = checkedNarrow<int16_t>(count + 1);
        glngAttackingSubs.resize(static_cast<size_t>(gintAttackingSubCount) + 1);
        glngAttackingSubSquares.resize(static_cast<size_t>(gintAttackingSubCount) + 1);
        glngAttackingSubs.back() = sub;
        glngAttackingSubSquares.back() = square;
    });
}

bool AiWasAnAttackingSubFoundF(int32_t unit)
{
    return guardF("AiWasAnAttackingSubFoundF", false, [&] {
        PieceInfo& hunter = piece(unit);
        const int16_t count = attackingSubCount();
        for (int16_t i = 1; i <= count; ++i) {
            const int32_t sub = glngAttackingSubs[static_cast<size_t>(i)];
            const int32_t seenAt = glngAttackingSubSquares[static_cast<size_t>(i)];
            // First pass: a remembered sub still standing where it was recorded and within the
            // hunter's speed is hunted at once, the first such in list order, with no skill roll,
            // alive check or path check.
            if (piece(sub).Loc == seenAt && CheckDistanceF(unit, sub) <= hunter.Spd) {
                setHunt(hunter, sub, seenAt);
                return true;
            }
        }
        // Only sea and air units get the wider second pass, and only when the skill roll succeeds.
        if (hunter.Cat != Cat::Sea && hunter.Cat != Cat::Air)
            return false;
        if (!skillRollSucceeds())
            return false;
        // A sub at the column count or farther is never chosen; the strict comparison keeps the
        // earliest sub on equal distances, and index 0 means none was found.
        int16_t best = gintMapColumns;
        int32_t chosen = 0;
        for (int16_t i = 1; i <= count; ++i) {
            const int32_t sub = glngAttackingSubs[static_cast<size_t>(i)];
            const int16_t d = CheckDistanceF(unit, sub);
            if (!piece(sub).Alv || d > hunter.Spd || d >= best)
                continue;
            // A ship needs a water path unless the sub is adjacent.
            if (hunter.Cat == Cat::Sea && d != 1 && !AiFindPathWaterQuicklyF(unit, sub))
                continue;
            best = d;
            chosen = sub;
        }
        if (chosen == 0)
            return false;
        setHunt(hunter, chosen, piece(chosen).Loc);
        return true;
    });
}

void AiSpottedStructuresP(int32_t computerPiece)
{
    guardP("AiSpottedStructuresP", [&] {
        const std::vector<int32_t> found = searchRadiusList(2, computerPiece);
        for (int32_t p : found) {
            if (piece(p).Own != Own::Green || !isStructure(piece(p).Typ))
                continue;
            // Resizing to count + 1 before each lookup keeps the vector in step with the count,
            // padding with 0 or dropping entries past it, so the duplicate search and the push
            // agree.
            glngSpottedStructures.resize(static_cast<size_t>(std::max<int16_t>(gintSpottedStructureCount, 0)) + 1);
            const auto known = std::find(glngSpottedStructures.begin() + 1, glngSpottedStructures.end(), p);
            if (known != glngSpottedStructures.end())
                continue;
            gintSpottedStructureCount = checkedNarrow<int16_t>(gintSpottedStructureCount + 1);
            glngSpottedStructures.push_back(p);
        }
    });
}

void AiSpottedStructuresRebuildP()
{
    guardP("AiSpottedStructuresRebuildP", [] {
        std::vector<int32_t> kept{0};
        const size_t count = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(gintSpottedStructureCount, 0)),
                                              std::max<size_t>(glngSpottedStructures.size(), 1) - 1);
        for (size_t i = 1; i <= count; ++i) {
            const int32_t p = glngSpottedStructures[i];
            // A structure stays only while it is still Green-owned and a structure type: with 3
            // listed and one now held by another owner, 2 remain.
            if (piece(p).Own == Own::Green && isStructure(piece(p).Typ))
                kept.push_back(p);
        }
        glngSpottedStructures = kept;
        gintSpottedStructureCount = checkedNarrow<int16_t>(kept.size() - 1);
    });
}

bool AiWasAStructureFoundF(int32_t ship)
{
    return guardF("AiWasAStructureFoundF", false, [&] {
        // Distances must fall strictly, so the path search runs only for structures closer than
        // the best so far, and ties keep the earlier entry.
        int16_t best = gintMapColumns;
        bool found = false;
        const size_t count = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(gintSpottedStructureCount, 0)),
                                              std::max<size_t>(glngSpottedStructures.size(), 1) - 1);
        for (size_t i = 1; i <= count; ++i) {
            const int32_t structure = glngSpottedStructures[i];
            const int16_t d = CheckDistanceF(ship, structure);
            if (d < best && AiFindPathWaterQuicklyF(ship, structure)) {
                // Each closer reachable structure overwrites the hunt, so the last call leaves the
                // nearest.
                setHunt(piece(ship), structure, piece(structure).Loc);
                best = d;
                found = true;
            }
        }
        return found;
    });
}

void AiNukeSubPayloadGenerateArrayP()
{
    guardP("AiNukeSubPayloadGenerateArrayP", [] {
        gNukeSubPayloads.assign(1, NukeSubPayload{});
        gintNukeSubPayloadCount = 0;
        // The scan starts just after the city pieces and runs to the last piece.
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i) {
            if (piece(i).Own != Own::Green || piece(i).Typ != Typ::IcbmSub)
                continue;
            gNukeSubPayloads.push_back({i, carriedCount(i)});
            gintNukeSubPayloadCount = checkedNarrow<int16_t>(gintNukeSubPayloadCount + 1);
        }
    });
}

void AiNukeSubPayloadGuiltyP()
{
    guardP("AiNukeSubPayloadGuiltyP", [] {
        const size_t count = std::min<size_t>(static_cast<size_t>(std::max<int16_t>(gintNukeSubPayloadCount, 0)),
                                              std::max<size_t>(gNukeSubPayloads.size(), 1) - 1);
        // A sub carrying fewer pieces than when recorded is named; the loop does not stop, so a
        // later shrunken sub replaces an earlier one, and when none has shrunk glngGuiltyNukeSub
        // keeps its previous value.
        for (size_t i = 1; i <= count; ++i)
            if (carriedCount(gNukeSubPayloads[i].sub) < gNukeSubPayloads[i].missiles)
                glngGuiltyNukeSub = gNukeSubPayloads[i].sub;
    });
}
