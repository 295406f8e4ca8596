#pragma once
// What the start tests share: the program as it stands before the setup
// screen opens (no windows, the setup defaults, no database), the sounds and
// the program's end recorded instead of played and done.

#include "display/frm_map.h"
#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "display/sprite_images.h"
#include "display/painters_surfaces.h"
#include "model/error_log.h"
#include "platform/database.h"
#include "platform/ini_file.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "reports/shared_timer.h"
#include "setup/frm_game_setup.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/preferences.h"
#include "setup/setup_outputs.h"
#include "storage/game_connection.h"
#include "support/world.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class RecordedSounds final : public SoundPlayer {
public:
    RecordedSounds() { setSoundPlayer(this); }
    ~RecordedSounds() override { setSoundPlayer(nullptr); }
    void play(const std::string& file, bool) override { played.push_back(file); }
    void stop() override { ++stops; }

    // The numbers played, by their files.
    std::vector<int> numbers() const
    {
        std::vector<int> out;
        for (const std::string& file : played) {
            for (int16_t n = 1; n <= 74; ++n) {
                if (file == "Sounds/" + soundFileName(n))
                    out.push_back(n);
            }
        }
        return out;
    }

    std::vector<std::string> played;
    int stops = 0;
};

class StartFixture : public ::testing::Test {
protected:
    RecordedSounds sounds;
    int programEnds = 0;

    void SetUp() override
    {
        closeWindows();
        std::filesystem::remove(databasePath());
        std::filesystem::remove(settingsPath());
        std::ofstream(errorLogPath(), std::ios::binary | std::ios::trunc);
        setProgramEnd([this] { ++programEnds; });
        gbolIntroPlayed = false;
        gbytLandDensity = 4;
        gbytCityDensity = 4;
        gbolPlayAMapChosen = false;
        gbolIsEconomicBalancingOn = false;
        gbolIsAllTerrainVisible = false;
        gstrPlayer1Name.clear();
        gstrPlayer2Name.clear();
        gbytSharedTimerMode = 0;
        resetComputerMemory();
        // The program starts with sounds on; a test may have switched them off.
        gbolSoundOn = gbolSpeechOn = gbolMovementSoundOn = true;
        // A program run starts with no piece images but the template; the
        // world builders expect no image left from an earlier world.
        imgPiece.assign(1, SpriteImage{});
        clearImagePictures();
    }

    void TearDown() override
    {
        closeWindows();
        setProgramEnd({});
    }

    static void closeWindows()
    {
        delete frmMap();
        releaseFrmGameSetup();
        releaseFrmProgress();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gobjGameConnection.close();
    }

    // The setup screen as the start-up form opens it, its intro played (at
    // the tests' pause scale it takes no time).
    FrmGameSetup& openSetupScreen()
    {
        showFrmGameSetup();
        frmGameSetup()->VdoStartUpP();
        sounds.played.clear();
        return *frmGameSetup();
    }

    static std::string errorLog() { return errorLogText(); }

    // A main window over the game's database, made fresh with its
    // preferences table (the four rows come when first read).
    static FrmMap* mainWindowOverFreshPreferences()
    {
        gstrConnectionString = ConnectionString{databasePath(), databasePasswordSetting()};
        Database db;
        db.open(gstrConnectionString, true);
        ensurePreferencesTable(db);
        return new FrmMap;
    }
};
