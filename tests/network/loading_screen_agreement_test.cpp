// The loading screen over the fake link: a container loaded in a city where
// another container of its side carries a rider leaves that rider to its
// own container; what the container carried and the screen left behind
// rides nothing on the other machine too. Both machines hold the same cargo
// lists and riders' marks afterwards, each a world that saves and reads
// back.

#include "network/same_records.h"

#include "display/frm_load_units.h"
#include "model/containers.h"
#include "storage/saved_game_file.h"
#include "storage/saved_game_globals.h"
#include "support/autoplay.h"
#include "support/scripted_prompts.h"
#include "support/world.h"
#include "turns/order_dispatcher.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int32_t> rowUnits(const QListWidget* list)
{
    std::vector<int32_t> units;
    for (int i = 0; i < list->count(); ++i)
        units.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return units;
}

// What the game's own checks and reader make of the world in the globals.
void expectWholeWorld(const char* machine)
{
    EXPECT_EQ(pieceArrayProblems(), std::vector<std::string>{}) << machine;
    EXPECT_NO_THROW(decodeSavedGame(encodeSavedGame(captureSavedGame(), Gpiece, gstrCityNames))) << machine;
}

TEST(LoadingScreenAgreement, ARiderOfAnotherContainerIsLeftToItOnBothMachines)
{
    const struct {
        const char* what;
        bool moveEveryRow;
    } cases[] = {
        {"closed with nothing moved", false},
        {"every unit offered moved aboard", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Green's capital at (3, 3) holds two Transports, each with an
        // Infantry aboard, and a Lite Tank that rides nothing.
        World w = twoCapitalsWorld();
        const int32_t first = w.unit(Typ::Transport, Own::Green, 3, 3);
        const int32_t rider = w.unit(Typ::Infantry, Own::Green, 3, 3);
        const int32_t second = w.unit(Typ::Transport, Own::Green, 3, 3);
        const int32_t secondsRider = w.unit(Typ::Infantry, Own::Green, 3, 3);
        const int32_t free = w.unit(Typ::LiteTank, Own::Green, 3, 3);
        ContainerCheckCapacityP(rider, first);
        ContainerCheckCapacityP(secondsRider, second);
        gstrCityNames = {"", "Alpha", "Bravo"};
        gbytGameType = GameType::Network;
        w.start();
        Machine slave;
        slave.master = false;
        slave.playerNumber = Own::Red;
        {
            Link link(std::move(slave));
            ScriptedPrompts prompts;
            const NewLogLines logged;
            prompts.expectModal("frmLoadUnits", [&](QDialog& d) {
                auto& f = dynamic_cast<FrmLoadUnits&>(d);
                EXPECT_EQ(rowUnits(f.lstCityUnits), (std::vector<int32_t>{secondsRider, free}));
                while (c.moveEveryRow && f.lstCityUnits->count() > 0) {
                    f.lstCityUnits->setCurrentRow(0);
                    f.cmdCityUnits->click();
                }
                f.cmdContinueLoading->click();
                return QDialog::Accepted;
            });
            gCPI = second;
            GlobalMenusP(76, 0);
            EXPECT_TRUE(prompts.allAnswered());

            EXPECT_EQ(piece(first).Cry, "A" + cargoEntry(rider));
            EXPECT_EQ(piece(rider).Cry, "B");
            EXPECT_EQ(piece(second).Cry, c.moveEveryRow ? "A" + cargoEntry(secondsRider) + cargoEntry(free) : "A");
            for (const int32_t p : {secondsRider, free})
                EXPECT_EQ(piece(p).Cry, c.moveEveryRow ? "B" : "A") << p;
            expectSameRecords(link.other());
            expectWholeWorld("this machine");
            link.other().swapWithGlobals();
            expectWholeWorld("the other machine");
            link.other().swapWithGlobals();
            EXPECT_EQ(logged(), std::vector<std::string>{});
        }
        gbytGameType = GameType::OnePlayer;
    }
}

} // namespace
