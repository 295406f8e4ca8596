/*
 * Closes the game on this machine once. EndGameP works out from this machine's side which capital
 * fell, then runs each closing step guarded on its own. The steps are the statistics, the game
 * register, the music marks, victory or defeat, the movie and the revealed map. The map is then
 * repainted with cities and top units shown, the buttons are disabled, and the final report and
 * the credits follow. endGameWhenACapitalIsDead starts this path when either capital record is
 * dead.
 */
#include "turns/end_game.h"

#include "display/animation.h"
#include "display/frm_message_state.h"
#include "display/map_display.h"
#include "display/painters.h"
#include "display/scrolling.h"
#include "display/sprite_images.h"
#include "model/pieces.h"
#include "model/replay_state.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/ini_file.h"
#include "reports/credits.h"
#include "reports/music.h"
#include "reports/frm_victory_screen_state.h"
#include "reports/hall_of_fame.h"
#include "reports/hall_of_fame_state.h"
#include "reports/report_window.h"
#include "reports/scores.h"
#include "reports/statistics_report.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/game_register.h"
#include "storage/replay_file.h"
#include "turns/end_game_window.h"

namespace {

// The master's side is green, the other machine's red.
int32_t localCapital() { return gbolIsMaster ? glngGreenCapital : glngRedCapital; }
int32_t opponentCapital() { return gbolIsMaster ? glngRedCapital : glngGreenCapital; }

bool isDead(int32_t capital) { return !piece(capital).Alv; }

const char* const kVictoryText =
    "Congratulations, your enemies Capital is in flames.  You have won the war.  "
    "The joint chiefs of staff are reviewing your performance to see how "
    "you have compared with past Generals.  Hopefully you performed well "
    "enough to guarantee yourself a place in history.";

const char* const kDefeatText =
    "We regret to inform you that you have been removed from command and "
    "possibly court-marshaled.  Your army is beaten and your Capital is in "
    "ruins.  The joint chiefs of staff have reviewed your performance "
    "and given you the lowest possible rating. Hopefully you will do "
    "better in your next mission... cleaning the latrines!";

void showVictory(int16_t picture, const char* text)
{
    gintMessagePicture = picture;
    gstrMessageText = text;
    showVictoryScreenModal();
}

// Only a victory plays the victory music and records a score in the hall of fame.
void victory()
{
    gbolLocalSideLost = false;
    playMidiFile("EndGameP", "Victory.mid");
    showVictory(1, kVictoryText);
    ReportsStatisticsP(false);
    gbolScoresDisplayOnly = false;
    HighScoreShowHighScoresP(glngYourScore, "  HALL OF FAME", settingsPath().string());
}

void defeat()
{
    gbolLocalSideLost = true;
    // Waits 2.5 seconds before the defeat music and screen.
    PauseP(2.5f);
    playMidiFile("EndGameP", "Defeat.mid");
    showVictory(2, kDefeatText);
}

void revealMap()
{
    // With all terrain already visible there is nothing to reveal or repaint.
    if (gbolIsAllTerrainVisible)
        return;
    const int32_t squares = int32_t{gintMapColumns} * gintMapRows;
    for (int32_t s = 1; s <= squares; ++s) {
        PieceInfo& square = piece(s);
        square.Mis = View::Explored;
        // Every square is marked explored, but only types from Mountain to LandOil are repainted
        // one by one; the full repaint follows in a later step.
        if (square.Typ >= Typ::Mountain && square.Typ <= Typ::LandOil)
            PaintingMapSquareP(s);
    }
}

void showPiece(int32_t index)
{
    const int16_t image = GetICIF(index);
    spriteImage(image).visible = true;
    bringImageToFront(image);
    mapDisplay().imageChanged(image);
}

void showCitiesAndTopUnits()
{
    const int32_t firstUnit = glngFirstCityIndex + gbytTotNumOfCities;
    for (int32_t c = glngFirstCityIndex; c < firstUnit; ++c)
        skipOnError([c] {
            if (piece(c).Alv)
                showPiece(c);
        });
    // A unit shows only when it is the top occupant of its square, so riders and units beneath
    // others stay hidden.
    for (int32_t u = firstUnit; u <= glngTotNumOfPieces; ++u)
        skipOnError([u] {
            const PieceInfo& p = piece(u);
            if (p.Alv && piece(p.Loc).OcI == u)
                showPiece(u);
        });
}

} // namespace

void EndGameP()
{
    if (gbolEndGameDone)
        return;
    // Set before any step runs, so a call made while the steps run also returns at once.
    gbolEndGameDone = true;
    // Each step on its own: a failing one never keeps the player from the
    // revealed map and the report.
    const char* const name = "EndGameP";
    bool opponentFell = false;
    bool localFell = false;
    runGuardedSteps({
        {name, [&] {
             opponentFell = isDead(opponentCapital());
             localFell = isDead(localCapital());
             // When both capitals are dead, the second test wins: the local side is counted as the
             // loser.
             if (opponentFell)
                 gbolLocalSideLost = false;
             if (localFell)
                 gbolLocalSideLost = true;
         }},
        {name, [] { DisableBlinkTimerP(); }},
        {name, [] { ReportsStatisticsP(false); }},
        {name, [] { DatabaseEndGameP(); }},
        {name, [] { clearMidiMarksForEnd(); }},
        // With both capitals in ruins the war is lost: no victory, no place
        // in the hall of fame.
        {name, [&] {
             if (opponentFell && !localFell)
                 victory();
         }},
        {name, [&] {
             // This also runs when both capitals fell, as no victory was shown.
             if (localFell)
                 defeat();
         }},
        {name, [] {
             if (gbolMovieRecording)
                 MovieBuildMovieFileP();
         }},
        {name, [] { revealMap(); }},
        {name, [] {
             PaintingTerrainStyleRoughP();
             repaintWholeMap();
         }},
        {name, [] { showCitiesAndTopUnits(); }},
        {name, [] { disableRadarAndBuyForEnd(); }},
        {name, [] { ReportsStatisticsP(true, ReportMode::Modal); }},
        {name, [] { DisplayCreditsInitializeP(); }},
    });
}

void endGameWhenACapitalIsDead()
{
    guardP("EndGameP", [] {
        // Either capital being dead is enough; gbolGameOver is set before the closing steps run.
        if (isDead(glngGreenCapital) || isDead(glngRedCapital)) {
            gbolGameOver = true;
            EndGameP();
        }
    });
}
