#pragma once
// What the report tests share: the usual two-capital world on day 10 of a
// game against the computer at skill 7, every report setting at a known
// value, and the report window's caption and text as the player sees them.

#include "combat/attack_resolve.h"
#include "display/frm_report.h"
#include "model/pieces.h"
#include "model/statistics.h"
#include "reports/scores.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/turn_state.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ReportTest : public ::testing::Test {
protected:
    ReportTest() : w(twoCapitalsWorld())
    {
        gintDayNumber = 10;
        gbytSkillLevel = 7;
        gbytLandDensity = 2;
        gbytCityDensity = 3;
        gbolIsEconomicBalancingOn = false;
        gbolPlayAMapChosen = false;
        gstrMapAuthor.clear();
        gbolLocalSideLost = false;
        gintMyUnitStats = {};
        gintOpponentUnitStats = {};
        glngPlayer1HitsScored = 3;
        glngPlayer2HitsScored = 2;
        glngYourScore = 0;
        glngOpponentScore = 0;
    }
    ~ReportTest() override
    {
        if (isFrmReportLoaded())
            frmReportForm().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        gbytGameType = GameType::OnePlayer;
        gbolLocalSideLost = false;
        gbolPlayAMapChosen = false;
        gstrMapAuthor.clear();
        gintMyUnitStats = {};
        gintOpponentUnitStats = {};
        glngPlayer1HitsScored = 0;
        glngPlayer2HitsScored = 0;
    }

    // This machine becomes the slave (Red, player 2) of a network game.
    static void beSlave()
    {
        gbytGameType = GameType::Network;
        gbolIsMaster = false;
        gbytMyPlayerNumber = 2;
    }

    static std::string windowTitle() { return frmReportForm().windowTitle().toStdString(); }
    // The window's text with the game's CR LF line breaks back in place.
    static std::string windowText()
    {
        const QString shown = frmReportForm().txtReport->toPlainText();
        return QString(shown).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i)
            text += (i ? "\r\n" : "") + lines[i];
        return text;
    }

    World w;
};
