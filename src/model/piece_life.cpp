#include "model/piece_life.h"

#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sounds.h"
#include "display/sprite_images.h"
#include "model/error_log.h"
#include "model/geometry.h"
#include "model/pieces.h"
#include "network/data_out.h"
#include "network/messages.h"
#include "network/remote_update.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/prompts.h"
#include "setup/game_state.h"
#include "turns/orders_patrol.h"

#include <algorithm>
#include <chrono>
#include <deque>

namespace {

// Creation is mirrored only once play has begun: the world transfer sends
// the starting pieces its own way.
bool sendsCreation()
{
    return gbytGameType == GameType::Network && !gbolIsRemoteAction && gbolIsGameStarted;
}

void bringToFront(int32_t piece)
{
    const int16_t k = GetICIF(piece);
    spriteImage(k).zOrder = zOrderRange().highest + 1;
    mapDisplay().imageChanged(k);
}

// What a record starts a life with, and what it keeps after one: no
// destination, patrol, age, battles, cargo mark or piece on top.
void clearLifeFields(PieceInfo& p)
{
    p.Des = 0;
    p.Pat = 0;
    p.PatStr = "0";
    p.Age = 0;
    p.Bat = 0;
    p.Cry = "A";
    p.OcT = OcT::Empty;
    p.OcI = NoOccupant;
}

int16_t startingFuel(uint8_t type)
{
    switch (type) {
    case Typ::Fighter:
    case Typ::TacticalMissile: return 27;
    case Typ::Bomber: return 24;
    case Typ::HeavyBomber: return 35;
    case Typ::TransportChopper: return 14;
    case Typ::Appache: return 21;
    case Typ::NuclearMissile: return 33;
    default: return 1;
    }
}

// Replies to index queries come back in the order the queries went out, so
// each reply belongs to the oldest query still unanswered; only the reply to
// the query being waited for is taken, a late one of a timed-out query is not.
std::deque<uint64_t> gUnansweredQueries;
uint64_t gLastQuery = 0;
uint64_t gAwaitedQuery = 0;
// The connection the unanswered queries went out on.
unsigned long gQueryConnection = 0;

void forgetQueriesOfAnOldConnection()
{
    if (gQueryConnection != messageConnectionNumber()) {
        gUnansweredQueries.clear();
        gQueryConnection = messageConnectionNumber();
    }
}

// Ends the oldest unanswered query with answer (0: a reply refused here);
// false when no query is unanswered.
bool endOldestQuery(uint8_t answer)
{
    forgetQueriesOfAnOldConnection();
    if (gUnansweredQueries.empty())
        return false;
    const uint64_t query = gUnansweredQueries.front();
    gUnansweredQueries.pop_front();
    if (query == gAwaitedQuery && gbytIndexReply == 1)
        gbytIndexReply = answer;
    return true;
}

} // namespace

void AssignPieceInfoP(int32_t index, uint8_t Typ, uint8_t Cat, int32_t Loc, uint8_t Own, int16_t Str,
                      int16_t Spd, int16_t Val, uint8_t Ord, uint8_t Mis, int32_t Hnt)
{
    runGuardedSteps({
        {"AssignPieceInfoP",
         [&] {
             glngLastUsedIndex = index;
             PieceInfo& p = piece(index);
             p.Typ = Typ;
             p.Cat = Cat;
             p.Loc = Loc;
             p.Own = Own;
             p.Str = Str;
             p.Spd = Spd;
             p.Val = Val;
             p.Ord = Ord;
             p.Mis = Mis;
             p.Hnt = Hnt;
             clearLifeFields(p);
             p.Alv = true;
             p.Fue = startingFuel(Typ);
             if (index <= int32_t{gintMapColumns} * gintMapRows)
                 terrainChanged();
             if (Typ == Typ::City || Typ == Typ::NeutralCity || Typ == Typ::Mine) {
                 PieceInfo& square = piece(Loc);
                 square.OcT = Typ == Typ::Mine ? OcT::Unit : OcT::City;
                 square.OcI = index;
                 bringToFront(index);
                 if (Typ != Typ::Mine)
                     terrainChanged();
             }
         }},
        {"AssignPieceInfoP",
         [&] {
             if (sendsCreation()) {
                 std::string text = pieceCreatedMessage(index, Typ, Cat, Loc, Own, Str, Spd, Val, Ord, Mis, Hnt);
                 DataOutP(text);
             }
         }},
    });
    gbolIsRemoteAction = false;
    glngNextPieceIndex = glngTotNumOfPieces;
}

void LoadPieceP(uint8_t spriteCode, int16_t top, int16_t left, int32_t index, uint8_t owner)
{
    const int16_t k = GetICIF(index);
    runGuardedSteps({
        {"LoadPieceP",
         [&] {
             if (glngNextPieceIndex == INT32_MAX)
                 throw Overflow();
             ++glngNextPieceIndex;
             if (index > glngTotNumOfPieces)
                 glngTotNumOfPieces = index;
         }},
        // A slot whose image was never unloaded keeps its element: the
        // creation fails (logged) and the old element is set up anew.
        {"LoadPieceP",
         [&] {
             if (k < 1)
                 throw std::out_of_range("image index");
             if (static_cast<size_t>(k) >= imgPiece.size())
                 imgPiece.resize(static_cast<size_t>(k) + 1);
             if (imgPiece[static_cast<size_t>(k)].loaded) {
                 // A slot the other machine's message named: the line is
                 // one its messages cause, and counts as theirs.
                 if (gbolIsRemoteAction)
                     throw PeerFault("Object already loaded");
                 throw RuntimeError("Object already loaded");
             }
             imgPiece[static_cast<size_t>(k)] = SpriteImage{};
             imgPiece[static_cast<size_t>(k)].loaded = true;
         }},
        {"LoadPieceP",
         [&] {
             PaintingUnitsOnLoadP(spriteCode, squareAtPixel(top, left), owner);
             setImagePicture(k, picBitBlt);
         }},
        {"LoadPieceP",
         [&] {
             SpriteImage& image = spriteImage(k);
             image.picture = spriteCode;
             image.owner = owner;
             image.top = top;
             image.left = left;
             image.visible = false;
             image.enabled = true;
             image.zOrder = zOrderRange().lowest - 1;
             mapDisplay().imageChanged(k);
         }},
        {"LoadPieceP",
         [&] {
             if (sendsCreation()) {
                 std::string text = pieceImageMessage(spriteCode, top, left, index, owner);
                 DataOutP(text);
             }
         }},
    });
    gbolIsRemoteAction = false;
}

void AssignDeadValuesP(int32_t pieceIndex, bool remote)
{
    guardP("AssignDeadValuesP", [&] {
        PieceInfo& p = piece(pieceIndex);
        p.Cat = 0;
        p.Typ = 0;
        p.Loc = 0;
        p.Str = 0;
        p.Spd = 0;
        p.Fue = 0;
        p.Val = 0;
        p.Ord = 0;
        p.Mis = 0;
        p.Hnt = 0;
        p.Alv = false;
        clearLifeFields(p);
        endPicksOfDeadPiece(pieceIndex);
        // Sent even before play has begun; the receiver passes remote = True.
        if (!remote && gbytGameType == GameType::Network)
            RemoteUpdatePropertiesP(pieceIndex);
    });
}

bool squareLosesTopPiece(int32_t square, int32_t gone)
{
    if (!isOnMap(square) || piece(square).OcI != gone)
        return false;
    for (int32_t u = firstUnitIndex(); u <= glngTotNumOfPieces; ++u) {
        const PieceInfo& p = piece(u);
        // Only land and air units stand over other pieces of their side.
        const bool standsThere = u != gone && p.Alv && p.Loc == square && p.Typ >= Typ::Infantry &&
                                 p.Typ <= Typ::NuclearMissile && !p.Cry.starts_with('B');
        if (standsThere) {
            takeBareSquare(u);
            return true;
        }
    }
    piece(square).OcT = OcT::Empty;
    piece(square).OcI = NoOccupant;
    return true;
}

void takeBareSquare(int32_t unit)
{
    PieceInfo& p = piece(unit);
    // Woken, so its player finds it standing alone.
    p.Ord = Ord::None;
    PieceInfo& square = piece(p.Loc);
    square.OcI = unit;
    square.OcT = OcT::Unit;
}

int32_t GetNewIndexF()
{
    return guardF("GetNewIndexF", int32_t{0}, [] {
        const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
        const int32_t lastInUse = glngTotNumOfPieces;
        // The highest index a unit can take; the other machine refusing every
        // candidate must not lead us past the array.
        const int32_t highest = glngGpieceUpperBound - 1;
        const bool ask = gbytGameType == GameType::Network &&
                         glngNextPieceIndex > int32_t{gintMapColumns} * gintMapRows;
        // 1 = take it, 0 = taken there, -1 = no answer (or one refused
        // here): give up.
        auto offer = [ask](int32_t candidate) {
            if (!ask || IsIndexAvailableF(candidate))
                return 1;
            return gbytIndexReply == 2 ? 0 : -1;
        };
        for (int32_t i = firstUnit; i <= lastInUse && i <= highest; ++i) {
            if (piece(i).Alv)
                continue;
            const int verdict = offer(i);
            if (verdict != 0)
                return verdict == 1 ? i : 0;
        }
        for (int32_t i = std::max(lastInUse + 1, firstUnit); i <= highest; ++i) {
            const int verdict = offer(i);
            if (verdict != 0)
                return verdict == 1 ? i : 0;
        }
        return int32_t{0};
    });
}

bool IsIndexAvailableF(int32_t index)
{
    return guardF("IsIndexAvailableF", false, [index] {
        gbytIndexReply = 1;
        if (!messageTransport())
            return false;
        forgetQueriesOfAnOldConnection();
        gAwaitedQuery = ++gLastQuery;
        gUnansweredQueries.push_back(gAwaitedQuery);
        std::string text = indexQueryMessage(index);
        DataOutP(text);
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + std::chrono::duration<double>(indexQueryTimeout);
        while (gbytIndexReply == 1 && messageTransport() && Clock::now() < deadline)
            PauseP(0.01f);
        gAwaitedQuery = 0;
        if (gbytIndexReply == 1 && messageTransport())
            ErrorHandlerWriteErrorP("No answer to the index query for " + std::to_string(index),
                                    "IsIndexAvailableF");
        return gbytIndexReply == 3;
    });
}

void receiveIndexReply(uint8_t answer)
{
    if (!endOldestQuery(answer))
        throw PeerFault("Index reply without a query");
}

void endQueryOfRefusedIndexReply() { endOldestQuery(0); }

bool IsMaxGpieceArraySizeReachedF(bool showMessage)
{
    return guardF("IsMaxGpieceArraySizeReachedF", false, [showMessage] {
        for (int32_t i = glngFirstCityIndex + gbytTotNumOfCities; i <= glngTotNumOfPieces; ++i)
            if (!piece(i).Alv)
                return false;
        if (glngNextPieceIndex < glngGpieceUpperBound - 1)
            return false;
        if (showMessage) {
            SoundPlayP(5);
            gstrMessageText = "The maximum number of units allowed\r\n"
                              "in the game has  been reached, your\r\n"
                              "purchase was refused.  You won't be\r\n"
                              "able to buy another unit till an existing\r\n"
                              "one is destroyed.";
            prompts().messageBox(gstrMessageText, Mb::OkOnly + Mb::Exclamation, "TOO MANY UNITS!");
        }
        return true;
    });
}
