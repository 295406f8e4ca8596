/*
 * Tests BuildStuffP, the engineer's build command, from the refusals before the dialog, through
 * the build dialog, to the piece it leaves. The EngineerBuild fixture sets up a two-capital world
 * on Green's turn with a spare Green infantry. engineerOn sets the terrain under a new sentried
 * engineer with one move and makes it the current piece in gCPI. expectBuildScreen and
 * expectBuildError queue scripted answers for the frmBuild and frmMessage dialogs. A refusal's
 * caption and text are written into a string owned by refusals, so the returned pointer stays
 * valid until the fixture is destroyed. A computer-owned engineer builds from gbytBuildChoice with
 * no dialog, check or sound.
 */
#include "end_of_turn_fixture.h"

#include "display/frm_message_state.h"
#include "display/painters.h"
#include "display/painters_surfaces.h"
#include "display/sprite_images.h"
#include "display/sprite_sheet.h"
#include "model/pieces.h"
#include "model/rules.h"
#include "setup/game_state.h"
#include "turns/engineer_build.h"
#include "turns/frm_build.h"
#include "turns/turn_state.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

class EngineerBuild : public EndOfTurnTest {
protected:
    // twoCapitalsWorld: land (2, 2)-(28, 28), Green's capital at (3, 3).
    // A spare Green Infantry with movement left stops the unit walk that
    // the end of the engineer's move re-enters.
    EngineerBuild() : w(twoCapitalsWorld())
    {
        w.start();
        // On Green's turn the engineers placed below are the human's, so dialogs and sounds are
        // expected.
        gbytWhosTurn = Own::Green;
        spare = w.unit(Typ::Infantry, Own::Green, 20, 20);
        piece(spare).Spd = 1;
        // Starting as cancelled with no choice lets a test see the dialog's own marking, and a
        // Build click, change both.
        gbolBuildCancelled = true;
        gbytBuildChoice = 0;
    }

    int32_t engineerOn(uint8_t terrain, int16_t row = 10, int16_t column = 10, uint8_t owner = Own::Green)
    {
        // The terrain is set on the square's own piece before the engineer is put on it.
        piece(w.square(row, column)).Typ = terrain;
        const int32_t e = w.unit(Typ::Engineer, owner, row, column);
        piece(e).Spd = 1;
        // Sentry orders and one move let a refused build be seen to keep the engineer's orders.
        piece(e).Ord = Ord::Sentry;
        // BuildStuffP acts on the current piece in gCPI.
        gCPI = e;
        return e;
    }

    // The build dialog, answered by act.
    void expectBuildScreen(std::function<void(FrmBuild&)> act)
    {
        prompts.expectModal("frmBuild", [act](QDialog& d) {
            act(static_cast<FrmBuild&>(d));
            // The dialog's own result is returned, so Build and Cancel each report what the form
            // set.
            return d.result();
        });
    }

    // The information window of a refusal; returns what it showed.
    std::string* expectBuildError()
    {
        // Allocated and owned by refusals, so the handler, which runs after this returns, writes
        // to memory that lives until the fixture ends.
        auto* shown = new std::string;
        refusals.emplace_back(shown);
        prompts.expectModal("frmMessage", [shown](QDialog&) {
            *shown = gstrMessageCaption + "|" + gstrMessageText;
            return 0;
        });
        return shown;
    }

    World w;
    int32_t spare = 0;
    std::vector<std::unique_ptr<std::string>> refusals;
};

// The refusal shown for anything but an Engineer alone on open ground.
const std::string kNotAlone = "  BUILD ERROR|Only an Engineer can build on empty terrain.\r\n"
                              "An engineer can build air bases, oil rigs,\r\n"
                              "patriot missile defenses, dig clear land\r\n"
                              "to water or water to clear land. The space\r\n"
                              "where an engineer builds must be empty.";

TEST_F(EngineerBuild, OnlyAnEngineerAloneOnOpenGroundMayBuild)
{
    struct Row {
        const char* name;
        std::function<int32_t()> make;
    };
    // Each row makes a different piece that may not build and makes it current: a Spy on open
    // ground, an Engineer in Green's capital at (3, 3), and an Engineer carried by a Transport.
    const Row rows[] = {
        {"a Spy", [&] {
             const int32_t spy = w.unit(Typ::Spy, Own::Green, 12, 12);
             gCPI = spy;
             return spy;
         }},
        {"an Engineer in a city", [&] {
             const int32_t e = w.unit(Typ::Engineer, Own::Green, 3, 3);
             gCPI = e;
             return e;
         }},
        {"an Engineer on a Transport", [&] {
             const int32_t t = w.unit(Typ::Transport, Own::Green, 15, 1);
             const int32_t e = w.unit(Typ::Engineer, Own::Green, 15, 1);
             // The carry strings link the two pieces: the engineer's is "B", and the transport's
             // is "A0" followed by the engineer's id.
             piece(e).Cry = "B";
             piece(t).Cry = "A" + std::string("0") + std::to_string(e);
             gCPI = e;
             return e;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int32_t p = row.make();
        // A full copy of the piece, compared after the refusal to show nothing changed.
        const PieceInfo before = piece(p);
        std::string* shown = expectBuildError();
        // Cleared so that only this row's sounds are counted; the refusal must play exactly one
        // sound, number 5.
        sounds.numbers.clear();
        BuildStuffP();
        EXPECT_EQ(*shown, kNotAlone);
        // The refusal's message shows the engineer picture over 4 frames.
        EXPECT_EQ(gintMessagePicture, Typ::Engineer);
        EXPECT_EQ(gbytMessageFrames, 4);
        EXPECT_EQ(sounds.numbers, std::vector<int16_t>{5});
        EXPECT_EQ(piece(p), before);
        EXPECT_TRUE(prompts.allAnswered());
    }
}

TEST_F(EngineerBuild, ForestMountainAndWastelandAreRefusedBeforeTheDialog)
{
    for (uint8_t terrain : {Typ::Forest, Typ::Mountain, Typ::Wasteland}) {
        SCOPED_TRACE(int(terrain));
        // The row is derived from the terrain value, so each of the three engineers stands on a
        // different square.
        const int32_t e = engineerOn(terrain, static_cast<int16_t>(terrain - 20), 10);
        std::string* shown = expectBuildError();
        BuildStuffP();
        EXPECT_EQ(*shown, "  BUILD ERROR|An Engineer can not build anything here.\r\n"
                          "Terrain types where an engineer will not\r\n"
                          "build are forest terrain, mountain terrain\r\n"
                          "and wasteland terrain spaces.");
        EXPECT_EQ(piece(e).Typ, Typ::Engineer);
        EXPECT_EQ(piece(e).Ord, Ord::Sentry);
    }
    // No frmBuild handler was queued, so all prompts being answered shows the dialog never opened.
    EXPECT_TRUE(prompts.allAnswered()) << "no build dialog";
}

TEST_F(EngineerBuild, OnClearLandPatriotIsBuiltUnderTheEngineersIndexWithItsPicture)
{
    const int32_t e = engineerOn(Typ::Clear);
    const PieceInfo before = piece(e);
    // Strength is set to 1 before the build; the battery comes out at 10, so the engineer's
    // strength does not carry over.
    piece(e).Str = 1;
    expectBuildScreen([](FrmBuild& f) {
        EXPECT_EQ(f.windowTitle(), " Build Screen");
        // On clear land Air Base is marked first; options 2 and 4 are disabled, 3 and 5 enabled.
        EXPECT_TRUE(f.optBuild[1]->isChecked()) << "Air Base marked";
        EXPECT_FALSE(f.optBuild[2]->isEnabled());
        EXPECT_FALSE(f.optBuild[4]->isEnabled());
        EXPECT_TRUE(f.optBuild[3]->isEnabled());
        EXPECT_TRUE(f.optBuild[5]->isEnabled());
        EXPECT_EQ(gbytBuildChoice, Typ::AirBase);
        // Clicking an option sets both the build choice and the unit type name.
        f.optBuild[3]->click();
        EXPECT_EQ(gbytBuildChoice, Typ::Patriot);
        EXPECT_EQ(gstrUnitTypeName, "Patriot");
        f.cmdBuild->click();
    });
    BuildStuffP();
    const PieceInfo& p = piece(e);
    EXPECT_EQ(p.Typ, Typ::Patriot);
    EXPECT_EQ(p.Cat, Cat::CityOrStructure);
    EXPECT_EQ(p.Str, 10);
    EXPECT_EQ(p.Spd, 0);
    EXPECT_EQ(p.Ord, Ord::None);
    EXPECT_EQ(p.Mis, Mis::None);
    EXPECT_EQ(p.Age, 1);
    // Owner, square and index all stay the engineer's, so the battery replaces it in place.
    EXPECT_EQ(p.Own, before.Own);
    EXPECT_EQ(p.Loc, before.Loc);
    EXPECT_TRUE(p.Alv);
    EXPECT_EQ(piece(p.Loc).OcI, e) << "the square's top piece is now the battery";
    EXPECT_EQ(sounds.count(1), 1) << "the Pop of the choice";
    EXPECT_EQ(sounds.count(2), 1) << "the SoftPop of Build";
    EXPECT_EQ(sounds.count(10), 1) << "the Build sound";

    // The image shows the battery over its square, in the frame the shared
    // counter gives: the turning frames of a shot redraw it the same way.
    const int16_t image = GetICIF(e);
    const QImage drawn = imagePicture(image);
    // Repainting as a Patriot must leave the image unchanged, which shows it was already drawn as
    // the battery.
    PaintingSingleUnitP(image, Typ::Patriot, Own::Green, p.Loc);
    EXPECT_EQ(drawn, imagePicture(image)) << "the battery's own picture, not the engineer's";
    EXPECT_TRUE(spriteImage(image).visible) << "shown on the map";
    // For frames 1 to 7 the sprite's left edge moves 32 pixels per frame; frame 4, for example,
    // gives 96.
    for (uint8_t frame = 1; frame <= 7; ++frame) {
        gbytAnimationFrame = frame;
        EXPECT_EQ(GetSpriteLeftByIndexF(e), (frame - 1) * 32) << "frame " << int(frame);
    }
    // Its turning frames: the battery at rest and raised are different
    // pictures.
    gbytAnimationFrame = 1;
    // picBitBlt holds what PaintingAnimateUnitsP drew; frames 1 and 4 must differ.
    PaintingAnimateUnitsP(e);
    const QImage atRest = picBitBlt.copy();
    gbytAnimationFrame = 4;
    PaintingAnimateUnitsP(e);
    EXPECT_NE(picBitBlt, atRest);
    // The shared frame counter is put back to 1 for later code.
    gbytAnimationFrame = 1;
    EXPECT_FALSE(drawn.isNull());
    EXPECT_TRUE(spriteImage(image).loaded);
}

TEST_F(EngineerBuild, OnLandOilOnlyTheOilRigIsOfferedAndTheRigTakesTheFieldsValue)
{
    const int32_t e = engineerOn(Typ::LandOil);
    // The oil field's value of 7 must pass to the rig built on it.
    piece(piece(e).Loc).Val = 7;
    expectBuildScreen([this](FrmBuild& f) {
        EXPECT_TRUE(f.optBuild[2]->isChecked());
        EXPECT_FALSE(f.optBuild[1]->isChecked());
        for (int i : {1, 3, 4, 5})
            EXPECT_FALSE(f.optBuild[static_cast<size_t>(i)]->isEnabled()) << i;
        EXPECT_EQ(sounds.count(1), 1) << "marking Oil Rig sounds like a click";
        EXPECT_EQ(gbytBuildChoice, Typ::OilRig);
        f.cmdBuild->click();
    });
    BuildStuffP();
    EXPECT_EQ(piece(e).Typ, Typ::OilRig);
    EXPECT_EQ(piece(e).Val, 7);
}

TEST_F(EngineerBuild, WaterIsRefusedInAOnePlayerGameAfterTheDialogAndTheEngineerStays)
{
    const int32_t e = engineerOn(Typ::Clear);
    const PieceInfo before = piece(e);
    expectBuildScreen([](FrmBuild& f) {
        // Option 5 changes terrain, which a one-player game refuses only after Build is clicked.
        f.optBuild[5]->click();
        f.cmdBuild->click();
    });
    std::string* shown = expectBuildError();
    BuildStuffP();
    EXPECT_EQ(*shown, "  BUILD ERROR|You can't change terrain in a 1-player game.\r\n"
                      "The reason for this is to prevent boxing\r\n"
                      "in the cpu player.\r\n");
    // Both the square's terrain and the engineer are left as they were.
    EXPECT_EQ(piece(piece(e).Loc).Typ, Typ::Clear);
    EXPECT_EQ(piece(e), before);
}

TEST_F(EngineerBuild, CancelChangesNothing)
{
    const int32_t e = engineerOn(Typ::Clear);
    const PieceInfo before = piece(e);
    expectBuildScreen([](FrmBuild& f) { f.cmdCancelBuild->click(); });
    BuildStuffP();
    // Cancel leaves the cancelled flag set and the engineer unchanged.
    EXPECT_TRUE(gbolBuildCancelled);
    EXPECT_EQ(piece(e), before);
}

TEST_F(EngineerBuild, ComputersEngineerBuildsWithoutCheckDialogOrSound)
{
    gbytWhosTurn = Own::Red;
    // A mountain is refused for the human, yet the computer's engineer builds there: the terrain
    // check does not stop it on its turn.
    const int32_t e = engineerOn(Typ::Mountain, 22, 22, Own::Red);
    gbytBuildChoice = Typ::Patriot;
    BuildStuffP();
    EXPECT_EQ(piece(e).Typ, Typ::Patriot);
    EXPECT_TRUE(sounds.numbers.empty());
    // No prompt of any kind was asked.
    EXPECT_TRUE(prompts.asked().empty());
}

} // namespace
