// The orders a player gives over the fake link: whatever this side's walk,
// keys and clicks leave of a unit's orders, mission, destination and patrol
// point, the other machine holds the same when this side ends its turn, and
// the master's save carries it, whichever side owns the unit. (The patrol
// string itself is each owner's own: no record carries it.)

#include "two_machines.h"

#include "display/frm_map.h"
#include "model/geometry.h"
#include "platform/prompts.h"
#include "storage/game_register_state.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"
#include "support/world.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"

#include <QDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint8_t kPatrolKey = 80;
constexpr uint8_t kDestinationKey = 68;
constexpr uint8_t kSentryKey = 83;
constexpr uint8_t kExploreKey = 88;
constexpr uint8_t kEndTurnKey = 69;
constexpr uint8_t kRightArrowKey = 39;

// The other machine takes everything of the turn up to its end. The end of
// turn itself would start the other side's turn in this one process, over
// turn globals both machines share here: it and what follows are kept only.
class LinkUpToTheEndOfTurn final : public Link {
public:
    using Link::Link;
    void send(const std::string& text) override
    {
        ended = ended || text.starts_with("22");
        if (ended)
            texts.push_back(text);
        else
            Link::send(text);
    }
    bool ended = false;
};

// The player ends the turn at the end-turn prompt; every other box is noted
// and answered OK.
class EndsTheTurn final : public Prompts {
public:
    EndsTheTurn() { setPrompts(this); }
    ~EndsTheTurn() override { setPrompts(nullptr); }
    int messageBox(const std::string&, int, const std::string& title) override
    {
        boxes.push_back(title);
        return Mb::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string& title, const std::string&) override
    {
        boxes.push_back(title);
        return std::nullopt;
    }
    int showModal(QDialog& form) override
    {
        if (form.objectName() != "frmEndTurn") {
            boxes.push_back(form.objectName().toStdString());
            return 0;
        }
        if (auto* end = form.findChild<QPushButton*>("cmdEndTurn"))
            end->click();
        return 0;
    }
    std::vector<std::string> boxes;
};

std::string ordersOf(const PieceInfo& p)
{
    std::ostringstream text;
    text << "Ord " << int{p.Ord} << " Mis " << int{p.Mis} << " Des " << p.Des << " Pat " << p.Pat;
    return text.str();
}

void expectSameOrders(const std::vector<PieceInfo>& here, const std::vector<PieceInfo>& there, const char* what)
{
    ASSERT_EQ(here.size(), there.size());
    for (int32_t k = firstUnitIndex(); k <= glngTotNumOfPieces; ++k)
        EXPECT_EQ(ordersOf(there.at(static_cast<size_t>(k))), ordersOf(here.at(static_cast<size_t>(k))))
            << what << ", unit " << k;
}

// The pieces of the master's save, as its reader gives them back (and as
// the resumed slave takes them from the master's records).
std::vector<PieceInfo> savedAndReadBack()
{
    return decodeSavedGame(encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames)).world.pieces;
}

void leftClick(int32_t square)
{
    glngClickedSquare = square;
    ImagePieceMouseDownP(0, 1, 0, 0, 0);
}

void rightClick(int32_t square)
{
    glngClickedSquare = square;
    ImagePieceMouseDownP(0, 2, 0, 0, 0);
}

// Where a side's units stand: Green's in the north, Red's in the south, on
// land from column 2 to 14; the sea lies east of it.
struct Stage {
    World& w;
    int16_t row;
    int32_t unit = 0;  // the unit given the orders, the current one
    int32_t spare = 0; // another of this side's, still to move, walked after it
    FrmMap* window = nullptr;
};

// An Infantry on the coast is sent on a patrol whose first point lies at
// sea: the terrain refuses the first step, and the unit, its patrol kept,
// waits for the player after the spare, who is put on sentry.
void patrolRefusedAtSea(Stage& s)
{
    GlobalMenusP(kPatrolKey, 0);
    leftClick(s.w.square(s.row, 15));
    rightClick(s.w.square(s.row, 15)); // closes the patrol
    ASSERT_EQ(gCPI, s.spare);
    GlobalMenusP(kSentryKey, 0);
    ASSERT_EQ(gCPI, s.unit);
    ASSERT_EQ(piece(s.unit).Mis, Mis::Patrol);
}

// An explorer on its way stands at the shore, the current unit.
void exploringAtTheShore(Stage& s)
{
    piece(s.unit).Ord = Ord::Destination;
    piece(s.unit).Mis = Mis::RemoveDarkness;
}

// The refused step drops the orders and keeps the mission.
void refusedAtTheShore(const Stage& s)
{
    EXPECT_EQ(piece(s.unit).Loc, s.w.square(s.row, 14));
    EXPECT_EQ(piece(s.unit).Ord, Ord::None);
    EXPECT_EQ(piece(s.unit).Mis, Mis::RemoveDarkness);
}

struct Case {
    const char* what;
    // The unit given the orders, with its movement.
    uint8_t type;
    int16_t column;
    int16_t speed;
    std::function<void(Stage&)> play;
    // What the unit holds on its owner's machine at the end.
    std::function<void(const Stage&)> expectOwners;
    // The boxes the player answers on the way.
    std::vector<std::string> boxes = {};
    // What both machines hold before the turn goes on.
    std::function<void(Stage&)> arrange = {};
};

const Case kCases[] = {
    {"a patrol closed at its third point: the walk steps the unit to the first point and heads it for the "
     "second with no moves left",
     Typ::Infantry, 8, 1,
     [](Stage& s) {
         GlobalMenusP(kPatrolKey, 0);
         for (const int32_t point : {s.w.square(s.row, 9), s.w.square(s.row + 3, 9), s.w.square(s.row + 3, 8)})
             leftClick(point);
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Loc, s.w.square(s.row, 9));
         EXPECT_EQ(piece(s.unit).Des, s.w.square(s.row + 3, 9));
     }},
    {"a destination reached with moves left", Typ::LiteTank, 6, 3,
     [](Stage& s) {
         GlobalMenusP(kDestinationKey, 0);
         leftClick(s.w.square(s.row, 8));
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Loc, s.w.square(s.row, 8));
         EXPECT_EQ(piece(s.unit).Ord, Ord::None);
     }},
    {"an explorer that sees the last dark square after its first step", Typ::LiteTank, 6, 2,
     [](Stage& s) {
         piece(s.w.square(s.row, 8)).Mis = View::Unexplored;
         GlobalMenusP(kExploreKey, 0);
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Loc, s.w.square(s.row, 7));
         EXPECT_EQ(piece(s.unit).Mis, Mis::None);
     }},
    {"a patrol whose first step the terrain refused, then Sentry", Typ::Infantry, 14, 1,
     [](Stage& s) {
         patrolRefusedAtSea(s);
         GlobalMenusP(kSentryKey, 0);
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Ord, Ord::Sentry);
         EXPECT_EQ(piece(s.unit).Mis, Mis::Patrol);
     }},
    {"a patrol whose first step the terrain refused, then STOP!", Typ::Infantry, 14, 1,
     [](Stage& s) {
         patrolRefusedAtSea(s);
         s.window->cmdStop->click();
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Ord, Ord::None);
         EXPECT_EQ(piece(s.unit).Mis, Mis::None);
     }},
    {"a patrol whose first step the terrain refused, then a patrol to a dark square, refused", Typ::Infantry, 14, 1,
     [](Stage& s) {
         patrolRefusedAtSea(s);
         piece(s.w.square(s.row, 10)).Mis = View::Unexplored;
         GlobalMenusP(kPatrolKey, 0);
         leftClick(s.w.square(s.row, 10));
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Ord, Ord::None);
         EXPECT_EQ(piece(s.unit).Mis, Mis::None);
         EXPECT_FALSE(gbolIsDestinationPick);
     },
     {"UNEXPLORED TERRITORY!"}},
    // Orders given to a unit with no moves left: the walk passes it over at
    // once, moving nothing and sending nothing of its own.
    {"a destination given to a unit with no moves left", Typ::LiteTank, 6, 0,
     [](Stage& s) {
         GlobalMenusP(kDestinationKey, 0);
         leftClick(s.w.square(s.row, 9));
     },
     [](const Stage& s) {
         EXPECT_EQ(gCPI, s.spare);
         EXPECT_EQ(piece(s.unit).Ord, Ord::Destination);
         EXPECT_EQ(piece(s.unit).Des, s.w.square(s.row, 9));
     }},
    {"a patrol closed for a unit with no moves left", Typ::Infantry, 8, 0,
     [](Stage& s) {
         GlobalMenusP(kPatrolKey, 0);
         for (const int32_t point : {s.w.square(s.row, 9), s.w.square(s.row + 3, 9), s.w.square(s.row + 3, 8)})
             leftClick(point);
     },
     [](const Stage& s) {
         EXPECT_EQ(gCPI, s.spare);
         EXPECT_EQ(piece(s.unit).Ord, Ord::Destination);
         EXPECT_EQ(piece(s.unit).Mis, Mis::Patrol);
     }},
    {"explore given to a unit with no moves left", Typ::LiteTank, 6, 0, [](Stage&) { GlobalMenusP(kExploreKey, 0); },
     [](const Stage& s) {
         EXPECT_EQ(gCPI, s.spare);
         EXPECT_EQ(piece(s.unit).Ord, Ord::Destination);
         EXPECT_EQ(piece(s.unit).Mis, Mis::RemoveDarkness);
     }},
    {"a destination pick left open for a unit still set to explore when another unit is taken up",
     Typ::LiteTank, 6, 2,
     [](Stage& s) {
         GlobalMenusP(kDestinationKey, 0);
         ImagePieceMouseDownP(GetICIF(s.spare), 2, 1, 0, 0); // Shift + right click
     },
     [](const Stage& s) {
         EXPECT_EQ(gCPI, s.spare);
         EXPECT_EQ(piece(s.unit).Ord, Ord::None);
         EXPECT_EQ(piece(s.unit).Mis, Mis::None);
     },
     {},
     // A step the terrain refused keeps the mission it was taken for.
     [](Stage& s) { piece(s.unit).Mis = Mis::RemoveDarkness; }},
    {"an exploring Infantry at the shore clicked one square out to sea: the terrain refuses the step",
     Typ::Infantry, 14, 1, [](Stage& s) { leftClick(s.w.square(s.row, 15)); }, refusedAtTheShore, {},
     exploringAtTheShore},
    {"an exploring Infantry at the shore stepped out to sea with the Right arrow: the terrain refuses the step",
     Typ::Infantry, 14, 1, [](Stage&) { GlobalMenusP(kRightArrowKey, 0); }, refusedAtTheShore, {},
     exploringAtTheShore},
    // A sighting in the other side's move cleared the explorer's mission on
    // its owner's machine alone; the owner's next order settles it there too.
    {"Sentry on a unit that woke on its owner's machine alone", Typ::LiteTank, 6, 2,
     [](Stage& s) {
         piece(s.unit).Mis = Mis::None;
         GlobalMenusP(kSentryKey, 0);
     },
     [](const Stage& s) {
         EXPECT_EQ(piece(s.unit).Ord, Ord::Sentry);
         EXPECT_EQ(piece(s.unit).Mis, Mis::None);
     },
     {},
     [](Stage& s) { piece(s.unit).Mis = Mis::RemoveDarkness; }},
};

class OrdersAgreement : public ::testing::Test {
protected:
    ~OrdersAgreement() override
    {
        gbytGameType = GameType::OnePlayer;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytWhosTurn = 1;
        gintDayNumber = 1;
        gbolIsRemoteAction = false;
        gbolIsAutoSaveOn = true;
        glngGameId = 0;
    }
};

TEST_F(OrdersAgreement, BothMachinesHoldTheOwnersOrdersAtTheEndOfTheTurnAndInTheSave)
{
    for (const Case& c : kCases) {
        for (const uint8_t side : {Own::Green, Own::Red}) {
            SCOPED_TRACE(std::string(c.what) + (side == Own::Green ? ", Green's unit" : ", Red's unit"));
            const auto window = std::make_unique<FrmMap>();
            World w(30, 30);
            w.land(2, 2, 28, 14);
            w.city(Own::Green, 3, 3);
            w.city(Own::Red, 27, 3);
            Stage s{w, side == Own::Green ? int16_t{8} : int16_t{18}, 0, 0, window.get()};
            s.unit = w.unit(c.type, side, s.row, c.column);
            s.spare = w.unit(Typ::Infantry, side, s.row + 6, 4);
            gstrCityNames = {"", "Alpha", "Bravo"};
            gbytGameType = GameType::Network;
            gbolIsAutoSaveOn = false;
            gintDayNumber = 2;
            w.start();
            piece(s.unit).Spd = c.speed;
            piece(s.spare).Spd = 1;
            if (c.arrange)
                c.arrange(s);
            Machine other = startSidesWalk(side, s.unit);
            LinkUpToTheEndOfTurn link(std::move(other));
            EndsTheTurn player;
            const NewLogLines logged;

            c.play(s);
            c.expectOwners(s);
            if (gbytWhosTurn == side)
                GlobalMenusP(kEndTurnKey, 0);

            ASSERT_TRUE(link.ended) << "the turn ended";
            expectSameOrders(Gpiece, link.other().pieces, "the other machine at the end of the turn");
            std::vector<PieceInfo> saved;
            if (side == Own::Green) {
                saved = savedAndReadBack();
            } else {
                link.other().swapWithGlobals();
                saved = savedAndReadBack();
                link.other().swapWithGlobals();
            }
            expectSameOrders(Gpiece, saved, "the master's save");
            EXPECT_EQ(player.boxes, c.boxes);
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
    }
}

} // namespace
