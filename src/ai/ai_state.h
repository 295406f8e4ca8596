#pragma once
// The computer opponent's standing state: what every one-player start resets
// and the computer's turn reads and changes. Its planning and missions come
// with the computer player itself.

#include <cstdint>
#include <string>
#include <vector>

// Its posture, 1 at a start.
inline uint8_t gbytAiPosture = 1;
// How far it looks for targets; grows with the skill level.
inline int16_t gintAiSearchRadius = 0;
// Enemy structures it has spotted.
inline int16_t gintSpottedStructureCount = 0;
// The next plane it buys: 7 Fighter or 8 Bomber.
inline uint8_t gbytAiNextPlaneType = 8;
// Every Water Oil square of the world, in increasing order, one entry each.
inline std::vector<int32_t> glngWaterOilSquares;
// Enemy submarines that attacked it this turn, entries 1 to
// gintAttackingSubCount (entry 0 only when none), and beside each the square
// where it was seen fighting. Its readers never go past its end.
inline std::vector<int32_t> glngAttackingSubs;
inline std::vector<int32_t> glngAttackingSubSquares;
inline int16_t gintAttackingSubCount = 0;

// Its battle groups, one per computer Battleship, entries 1 to the count:
// the leader and its members' indexes, five digits each.
struct WolfPack {
    int32_t leader = 0;
    std::string members;
};
inline std::vector<WolfPack> gWolfPacks;
inline int16_t gintWolfPackCount = 0;

// Enemy Air Bases, Oil Rigs and Patriots its pieces have passed, entries 1
// to gintSpottedStructureCount.
inline std::vector<int32_t> glngSpottedStructures;

// Every human ICBM Sub and how many pieces it carried when the day began,
// entries 1 to the count.
struct NukeSubPayload {
    int32_t sub = 0;
    int16_t missiles = 0;
};
inline std::vector<NukeSubPayload> gNukeSubPayloads;
inline int16_t gintNukeSubPayloadCount = 0;
// The human ICBM Sub whose load last shrank; 0 until the first.
inline int32_t glngGuiltyNukeSub = 0;

// The purchase planner's once-per-game choices, kept in saved games: the
// Transport it gave itself for building oil rigs (0 until then), whether the
// free battle group has been given, and how many invasion carriers it has
// tried to buy.
inline int32_t glngAiBuildingTransport = 0;
inline bool gbolAiWolfPackBuying = false;
inline int16_t gintAiTransportsBought = 0;

// The search procedures' shared results: the candidates of the nearest-piece
// searches (glngAiCandidates, model/geometry.h) number glngAiCandidateCount;
// the threat distances of the last threat search.
inline int32_t glngAiCandidateCount = 0;
inline int16_t gintAiClosestThreatDistance = 0;
inline int16_t gintAiThreatDistance = -1;

// The computer cities the route purchases start from, each with the city its
// forces go for: entries 1 to the pair count (entry 0 unused), rebuilt from
// nothing in every turn that plans by routes; a field no search filled is 0.
struct CityPair {
    int32_t computerCity = 0;
    int32_t targetCity = 0;
};
inline std::vector<CityPair> glngCityPairs;
