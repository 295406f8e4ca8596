// An attack in a network game: the attacking machine rolls and sends the
// roll (message 23); the other machine replays the same resolution and ends
// with the same piece records. Two game states over a fake link.

#include "combat_fixture.h"

#include "combat/combat_receivers.h"
#include "model/containers.h"
#include "model/rules.h"
#include "network/messages.h"
#include "network/two_machines.h"
#include "platform/random.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

// The combat globals each machine keeps for itself.
struct CombatState {
    int32_t hits1 = 0, hits2 = 0, checkSum = 0, target = 0;
    int16_t hitNumber = 0, adder = 0;
    uint8_t remoteRoll = 0;
    bool inRange = false;
    std::string infoBar;

    void swapWithGlobals()
    {
        using std::swap;
        swap(hits1, glngPlayer1HitsScored);
        swap(hits2, glngPlayer2HitsScored);
        swap(checkSum, glngCheckSumStrength);
        swap(target, glngTargetPiece);
        swap(hitNumber, gintHitNumber);
        swap(adder, gintExperienceAdder);
        swap(remoteRoll, gbytRemoteDiceRoll);
        swap(inRange, gbolIsTargetInRange);
        swap(infoBar, infoBarText);
    }
};

// Delivers each text to the other machine, as Link does, and notes which
// machine sent it. The whole-record updates (34 and 27) are kept but not
// delivered: their receiver comes with the network game's own work, and
// the replay must not need them.
class CombatLink : public MessageTransport {
public:
    explicit CombatLink(Machine other) : other_(std::move(other)) { setMessageTransport(this); }
    ~CombatLink() override { setMessageTransport(nullptr); }

    void send(const std::string& text) override
    {
        (depth_ % 2 == 0 ? fromAttacker : fromDefender).push_back(text.substr(0, 2));
        const std::string code = text.substr(0, 2);
        if (code == "34" || code == "27")
            return;
        const std::string end = kMessageEnd;
        const std::string body = text.ends_with(end) ? text.substr(0, text.size() - end.size()) : text;
        swapMachines();
        ++depth_;
        DataInP(body);
        --depth_;
        swapMachines();
    }
    Machine& other() { return other_; }
    CombatState& otherCombat() { return combat_; }
    std::vector<std::string> fromAttacker, fromDefender; // message codes

private:
    void swapMachines()
    {
        other_.swapWithGlobals();
        combat_.swapWithGlobals();
    }
    Machine other_;
    CombatState combat_;
    int depth_ = 0;
};

class NetworkAttack : public ::testing::Test {
protected:
    NetworkAttack()
    {
        port = w.city(Own::Red, 20, 28);
        w.start();
        freshCombatState();
        gbytWhosTurn = 1;
    }
    ~NetworkAttack() override { gbytGameType = GameType::OnePlayer; }

    // The game becomes a network game once its units stand (a unit placed
    // later would ask the other machine for its index); the slave has the
    // same world and plays player 2.
    static Machine slave()
    {
        gbytGameType = GameType::Network;
        Machine m;
        m.master = false;
        m.playerNumber = 2;
        return m;
    }
    static void board(int32_t container, int32_t rider)
    {
        piece(container).Cry += cargoEntry(rider);
        piece(rider).Cry = withCargoFlag(piece(rider).Cry, 'B');
    }
    // hits, when given, seeds the roll to just reach the attack's hit
    // number, or to fall one short of it.
    void attack(int32_t attacker, int32_t defender, std::optional<bool> hits = std::nullopt)
    {
        gCPI = attacker;
        glngTargetPiece = defender;
        GatherPieceDataP(attacker);
        CheckAttackP();
        if (hits) {
            ASSERT_GE(gintHitNumber, 2);
            ASSERT_LE(gintHitNumber, 10);
            seedForNextRoll(10, *hits ? gintHitNumber : gintHitNumber - 1);
        }
        AttackResolveP(false, false, CheckDistanceF(attacker, defender));
    }

    World w = twoCapitalsWorld();
    int32_t port = 0;
    SoundLog sounds;
};

TEST_F(NetworkAttack, TheOtherMachineSinksTheSameTransportWithItsCargo)
{
    const int32_t sub = w.unit(Typ::Submarine, Own::Green, 29, 10);
    const int32_t transport = w.unit(Typ::Transport, Own::Red, 29, 11);
    const int32_t tank1 = w.unit(Typ::LiteTank, Own::Red, 29, 11);
    const int32_t tank2 = w.unit(Typ::HeavyTank, Own::Red, 29, 11);
    board(transport, tank1);
    board(transport, tank2);
    piece(sub).Spd = 4;
    piece(sub).Age = 31; // an adder of 2
    piece(transport).Str = 3;
    CombatLink link(slave());
    // A seed whose first roll reaches the hit number of 3.
    uint32_t seed = 1;
    for (seedRandom(seed); std::floor(Rnd() * 10.0f) + 1 < 3; seedRandom(++seed)) {
    }
    seedRandom(seed);

    attack(sub, transport);

    ASSERT_EQ(gintExperienceAdder, 2);
    ASSERT_FALSE(piece(transport).Alv) << "the seeded roll hits";
    const Machine& there = link.other();
    EXPECT_EQ(there.pieces, Gpiece) << "every record the same on both machines";
    for (int32_t p : {transport, tank1, tank2})
        EXPECT_FALSE(there.pieces.at(p).Alv) << p;
    EXPECT_EQ(there.pieces.at(sub).Bat, 1);
    EXPECT_EQ(there.pieces.at(sub).Age, 31);
    EXPECT_EQ(there.pieces.at(sub).Spd, 3);
    EXPECT_EQ(link.fromAttacker.front(), "23");
    EXPECT_EQ(link.otherCombat().hits1, 1) << "the hit is counted there too";
    EXPECT_NE(link.otherCombat().infoBar.find("The attacker's experience adder is 2"), std::string::npos)
        << "the adder shown there is the one the attacker had";
    EXPECT_FALSE(there.remoteAction);
}

TEST_F(NetworkAttack, ReturnFireAndWokenSentriesAreTheSameOnBothMachines)
{
    const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 10, 10);
    const int32_t heavy = w.unit(Typ::HeavyTank, Own::Red, 10, 11);
    piece(tank).Spd = 4;
    piece(tank).Ord = Ord::Destination;
    piece(heavy).Ord = Ord::Sentry;
    piece(heavy).Age = 20;
    CombatLink link(slave());

    attack(tank, heavy, false);

    EXPECT_EQ(piece(tank).Str, 2);
    EXPECT_EQ(piece(heavy).Ord, Ord::None);
    EXPECT_EQ(link.other().pieces, Gpiece);
    EXPECT_EQ(link.other().pieces.at(heavy).Bat, 1);
    EXPECT_EQ(link.otherCombat().hits2, 1) << "the miss scores for the defender there too";
}

// The Fighter over the sunk Destroyer takes its square on the replaying
// machine too, from the replay alone.
TEST_F(NetworkAttack, TheFighterOverASunkDestroyerTakesItsSquareOnBothMachines)
{
    const int32_t sub = w.unit(Typ::Submarine, Own::Green, 29, 10);
    const int32_t destroyer = w.unit(Typ::Destroyer, Own::Red, 29, 11);
    const int32_t fighter = w.unit(Typ::Fighter, Own::Red, 29, 11);
    piece(fighter).Ord = Ord::Sentry;
    piece(sub).Spd = 4;
    piece(destroyer).Str = 1;
    CombatLink link(slave());

    attack(sub, destroyer, true);

    ASSERT_FALSE(piece(destroyer).Alv);
    EXPECT_EQ(piece(w.square(29, 11)).OcI, fighter);
    EXPECT_EQ(link.other().pieces, Gpiece) << "every record the same on both machines";
}

// Mend: the garrison of a city taken dies on the replaying machine without
// its dead records being sent back to the machine that took the city.
TEST_F(NetworkAttack, AGarrisonDyingInTheReplayIsNotEchoed)
{
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Green, 20, 27);
    const int32_t g1 = w.unit(Typ::Infantry, Own::Red, 20, 28);
    const int32_t g2 = w.unit(Typ::Artillery, Own::Red, 20, 28);
    piece(tank).Spd = 4;
    piece(port).Str = 1;
    CombatLink link(slave());

    attack(tank, port, true);

    EXPECT_EQ(piece(port).Own, Own::Green);
    EXPECT_EQ(link.other().pieces, Gpiece);
    EXPECT_FALSE(link.other().pieces.at(g1).Alv);
    EXPECT_FALSE(link.other().pieces.at(g2).Alv);
    for (const std::string& code : link.fromDefender)
        EXPECT_NE(code, "34") << "no dead record comes back";
    EXPECT_NE(std::find(link.fromAttacker.begin(), link.fromAttacker.end(), "34"), link.fromAttacker.end())
        << "the attacking machine announces its own kills";
}

// Every field of the received attack is checked first; a roll, hit number
// or index out of range is refused, logged, and changes nothing.
TEST_F(NetworkAttack, ABadAttackMessageChangesNothing)
{
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 10, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 10, 11);
    const int32_t ownTank = w.unit(Typ::HeavyTank, Own::Green, 11, 10);
    const int32_t redInfantry = w.unit(Typ::Infantry, Own::Red, 11, 11);
    const std::string a = zeroPadded(tank, 5), d = zeroPadded(infantry, 5);
    // Red, the sender, is to move: the fields themselves are refused.
    gbytWhosTurn = Own::Red;
    const struct {
        const char* name;
        std::string text;
    } rows[] = {
        {"roll 0", "23" + a + d + "00" + "05" + "0" + "1"},
        {"roll 11", "23" + a + d + "11" + "05" + "0" + "1"},
        {"hit number 0", "23" + a + d + "05" + "00" + "0" + "1"},
        {"hit number 12", "23" + a + d + "05" + "12" + "0" + "1"},
        {"attacker a square", "23" + zeroPadded(5, 5) + d + "05" + "05" + "0" + "1"},
        {"attacker past the array", "23" + zeroPadded(99999, 5) + d + "05" + "05" + "0" + "1"},
        {"defender a dead slot", "23" + a + zeroPadded(infantry + 5, 5) + "05" + "05" + "0" + "1"},
        {"bombing flag 2", "23" + a + d + "05" + "05" + "2" + "1"},
        {"distance 3", "23" + a + d + "05" + "05" + "0" + "3"},
        {"distance missing", "23" + a + d + "05" + "05" + "0"},
        {"a sign in the roll", "23" + a + d + "-5" + "05" + "0" + "1"},
        {"attacking itself", "23" + a + a + "05" + "05" + "0" + "1"},
        {"a hit number other than this fight's", "23" + a + d + "05" + "05" + "0" + "1"},
        {"neighbours two squares apart", "23" + a + d + "06" + "06" + "0" + "2"},
        {"this side's own tank attacks", "23" + zeroPadded(ownTank, 5) + zeroPadded(redInfantry, 5) + "06" + "06" + "0" + "1"},
        {"the sender's tank attacks its own side", "23" + a + zeroPadded(redInfantry, 5) + "06" + "06" + "0" + "1"},
    };
    const std::vector<PieceInfo> before = Gpiece;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const NewLogLines logged;
        DataInP(r.text);
        EXPECT_EQ(Gpiece, before);
        EXPECT_EQ(glngPlayer2HitsScored, 0);
        ASSERT_EQ(logged().size(), 1u);
        EXPECT_NE(logged()[0].find("DataInP"), std::string::npos);
    }
    EXPECT_TRUE(sounds.numbers.empty());
}

TEST_F(NetworkAttack, AGoodAttackMessageIsReplayedWithItsRoll)
{
    gbytWhosTurn = 2;
    const int32_t tank = w.unit(Typ::HeavyTank, Own::Red, 10, 10);
    const int32_t infantry = w.unit(Typ::Infantry, Own::Green, 10, 11);
    piece(tank).Spd = 4;
    // The hit number is this world's: the Heavy Tank's against Infantry.
    const int16_t hitNumber = attackOddsF(tank, infantry).hitNumber;
    ASSERT_EQ(hitNumber, 6);
    DataInP("23" + zeroPadded(tank, 5) + zeroPadded(infantry, 5) + "06" + "06" + "0" + "1");
    EXPECT_FALSE(piece(infantry).Alv) << "the roll equal to the hit number hits";
    EXPECT_EQ(infoBarText.rfind("Heavy Tank-", 0), 0u);
    EXPECT_NE(infoBarText.find("The dice roll = 6   The hit Num is 6"), std::string::npos);
    EXPECT_FALSE(gbolIsRemoteAction);
}

} // namespace
