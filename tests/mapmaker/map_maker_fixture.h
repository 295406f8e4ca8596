#pragma once
// The map maker as the setup screen's "Map Maker" starts it: the main window
// loaded with game type 5, an empty map of the given size, its palette. The
// sounds are recorded and the boxes answered from a script.

#include "display/frm_map.h"
#include "display/sprite_images.h"
#include "display/painters_surfaces.h"
#include "mapmaker/map_checks.h"
#include "mapmaker/palette_state.h"
#include "model/pieces.h"
#include "setup/city_names.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "storage/game_connection.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <memory>

class MapMakerTest : public ::testing::Test {
public:
    SoundsAsked sounds;
    ScriptedPrompts boxes;
    std::unique_ptr<FrmMap> window;

    void TearDown() override
    {
        EXPECT_TRUE(boxes.allAnswered());
        window.reset();
        releaseFrmProgress();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gobjGameConnection.close();
        gbytGameType = GameType::OnePlayer;
    }

    void start(int16_t columns, int16_t rows)
    {
        gbytGameType = GameType::MapMaker;
        gbytStartMode = 0;
        gbytLandDensity = 5;
        gbytTileSize = 32;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gintMapColumns = columns;
        gintMapRows = rows;
        Gpiece.clear();
        imgPiece.assign(1, SpriteImage{});
        clearImagePictures();
        gbytTotNumOfCities = 0;
        glngGreenCapital = 0;
        glngRedCapital = 0;
        gbytSetCapitalMode = 0;
        gbolIsMapCheckBusy = false;
        gstrMapAuthor.clear();
        window = std::make_unique<FrmMap>();
        window->Form_Load();
        sounds.numbers.clear();
    }

    static int32_t at(int16_t row, int16_t column) { return (row - 1) * int32_t{gintMapColumns} + column; }

    // A press on the bare map at the middle of square (row, column).
    void press(int16_t row, int16_t column, int16_t button = 1, int16_t shift = 0);
    // A press on the picture of piece.
    void pressPiece(int32_t index, int16_t button = 1, int16_t shift = 0);
    // Rows r1..r2 and columns c1..c2 painted with the left button's item.
    void paint(uint8_t terrain, int16_t r1, int16_t c1, int16_t r2, int16_t c2);
    // A city founded with the palette slot's button (8 Green, 9 Red, 7
    // neutral) on Clear; returns its index.
    int32_t found(int16_t slot, int16_t row, int16_t column);
    // Two islands of 6 x 6 squares: Green's capital on the first island's
    // corner at (3, 3), Red's on the second's at (redRow, redRow); land oil
    // two squares inside each, four neutral cities, three water oil fields.
    void buildMap(int16_t columns, int16_t redRow);
    // The buy panel's type placed by the left button for owner at (row, column).
    void armUnit(uint8_t type, uint8_t owner);
};
