/*
 * The setup screen's option handlers and the reading of its choices. connectHandlers wires clicks
 * straight to handlers, and routes presses and moves on five buttons through eventFilter. Each
 * handler changes a setup global or a control caption and plays an option sound. The land and city
 * choices live only in their label captions, which the tables below cycle and decode.
 * GetUsersSetupP reads all the controls back into the setup outputs just before a new game or map
 * start opens the main window.
 */
#include "setup/frm_game_setup.h"

#include "display/picture_box.h"
#include "model/pieces.h"
#include "network/messages.h"
#include "platform/guard.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "storage/file_bytes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>
#include <string>

namespace {

// Each density caption, the caption a click moves to, and the value
// GetUsersSetupP reads from it.
struct DensityCaption {
    const char* caption;
    const char* next;
    uint8_t value;
};

// A click moves through Random, Low, Medium, High, Xtra Low and back to Random. Xtra Low reads as
// 0 and Random as 4.
constexpr DensityCaption kLand[] = {
    {"Land = Random", "Land = Low", 4},   {"Land = Low", "Land = Medium", 1},
    {"Land = Medium", "Land = High", 2},  {"Land = High", "Land = Xtra Low", 3},
    {"Land = Xtra Low", "Land = Random", 0},
};
// Cities have no Xtra Low, so a click moves through four captions, and Random again reads as 4.
constexpr DensityCaption kCities[] = {
    {"Cities = Random", "Cities = Low", 4},
    {"Cities = Low", "Cities = Medium", 1},
    {"Cities = Medium", "Cities = High", 2},
    {"Cities = High", "Cities = Random", 3},
};

// Exact text match, scanned in order. A caption found in no row gives nullptr, and callers then
// leave the label or value unchanged.
template <size_t N>
const DensityCaption* findCaption(const DensityCaption (&table)[N], const QString& caption)
{
    for (const DensityCaption& row : table) {
        if (caption == QLatin1String(row.caption))
            return &row;
    }
    return nullptr;
}

void setBold(QPushButton* button, bool bold)
{
    QFont f = button->font();
    f.setBold(bold);
    button->setFont(f);
}

// The whole number a text starts with, blanks ignored: " 1" gives 1.
uint8_t leadingNumber(const std::string& text)
{
    // strtol stops at the first non-digit, so text with no number gives 0. The cast keeps only the
    // low byte of larger values.
    return static_cast<uint8_t>(std::strtol(text.c_str(), nullptr, 10));
}

} // namespace

void FrmGameSetup::connectHandlers()
{
    // Only indices 1 and 2 are wired, the ones the click handlers and lblDensity rows use.
    for (int16_t i = 1; i <= 2; ++i) {
        connect(cmdDensity[i], &QPushButton::clicked, this, [this, i] { cmdDensity_Click(i); });
        connect(optOpponent[i], &QRadioButton::clicked, this, [this, i] { optOpponent_Click(i); });
    }
    connect(chkAllTerrainVisible, &QCheckBox::clicked, this, [this] { chkAllTerrainVisible_Click(); });
    connect(chkEconomicBalancing, &QCheckBox::clicked, this, [this] { chkEconomicBalancing_Click(); });
    connect(cmdInvisibility, &QPushButton::clicked, this, [this] { cmdInvisibility_Click(); });
    connect(cmdBegin, &QPushButton::clicked, this, [this] { cmdBegin_Click(); });
    // Skill and map size act on the mouse button pressed (left up, right
    // down), so they listen to the presses; the hover highlight listens to
    // the moves.
    for (QPushButton* b : {cmdSkillLevel, cmdMapSize, cmdBegin, cmdDensity[1], cmdDensity[2]}) {
        // Without tracking, a button gets MouseMove only while a mouse button is held, and the
        // hover highlight would not follow the pointer.
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

bool FrmGameSetup::eventFilter(QObject* watched, QEvent* e)
{
    // The window system turns the second press of a quick pair into a
    // double-click; to the player it is one more press, and it counts.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
        // Both press and double-click arrive as QMouseEvent, so the cast holds for either type.
        const auto& m = static_cast<const QMouseEvent&>(*e);
        const auto x = static_cast<float>(m.position().x());
        const auto y = static_cast<float>(m.position().y());
        if (watched == cmdSkillLevel)
            cmdSkillLevel_MouseDown(mouseButtonOf(m), shiftStateOf(m.modifiers()), x, y);
        else if (watched == cmdMapSize)
            cmdMapSize_MouseDown(mouseButtonOf(m), shiftStateOf(m.modifiers()), x, y);
    } else if (e->type() == QEvent::MouseMove) {
        if (watched == cmdBegin)
            cmdBegin_MouseMove();
        else if (watched == cmdMapSize)
            cmdMapSize_MouseMove();
        else if (watched == cmdSkillLevel)
            cmdSkillLevel_MouseMove();
        else if (watched == cmdDensity[1])
            cmdDensity_MouseMove(1);
        else if (watched == cmdDensity[2])
            cmdDensity_MouseMove(2);
    }
    // The base filter does not swallow the event, so the buttons still get it and cmdBegin still
    // emits clicked.
    return QWidget::eventFilter(watched, e);
}

void FrmGameSetup::cmdDensity_Click(int16_t Index)
{
    guardP("frmGameSetup_cmdDensity_Click", [this, Index] {
        optionSound(2);
        // Index 1 is land and 2 is cities; lblDensity[0] is the heading and never changes.
        QLabel* label = lblDensity.at(static_cast<size_t>(Index));
        const DensityCaption* row =
            Index == 1 ? findCaption(kLand, label->text()) : findCaption(kCities, label->text());
        if (row)
            label->setText(QLatin1String(row->next));
    });
}

void FrmGameSetup::cmdSkillLevel_MouseDown(int16_t Button, int16_t, float, float)
{
    guardP("frmGameSetup_cmdSkillLevel_MouseDown", [this, Button] {
        // Button 1 raises and 2 lowers the skill, so it stays within 1 to 10. At 10 a left press
        // plays sound 5 and keeps 10; at 1 a right press does the same.
        if (Button == 1) {
            if (gbytSkillLevel > 9) {
                optionSound(5);
            } else {
                optionSound(2);
                ++gbytSkillLevel;
            }
        }
        if (Button == 2) {
            if (gbytSkillLevel < 2) {
                optionSound(5);
            } else {
                optionSound(2);
                --gbytSkillLevel;
            }
        }
        // The caption is rewritten on every press, including presses of other buttons.
        lblSkillLevel->setText(QStringLiteral("Skill Level = %1").arg(gbytSkillLevel));
    });
}

void FrmGameSetup::cmdMapSize_MouseDown(int16_t Button, int16_t, float, float)
{
    guardP("frmGameSetup_cmdMapSize_MouseDown", [this, Button] {
        // Steps are 10 and rows always follow columns. At exactly 291 (or 39 going down) neither
        // branch runs, so there is no sound and no change. For example, 281 goes to 291, then a
        // further left press is silent.
        if (Button == 1) {
            if (gintMapColumns > 291) {
                optionSound(5);
            } else if (gintMapColumns < 291) {
                optionSound(2);
                gintMapColumns = static_cast<int16_t>(gintMapColumns + 10);
                gintMapRows = gintMapColumns;
            }
        }
        if (Button == 2) {
            if (gintMapColumns < 39) {
                optionSound(5);
            } else if (gintMapColumns > 39) {
                optionSound(2);
                gintMapColumns = static_cast<int16_t>(gintMapColumns - 10);
                gintMapRows = gintMapColumns;
            }
        }
        lblMapSize->setText(QStringLiteral("Map Size: %1x%2").arg(gintMapColumns).arg(gintMapRows));
        // The preview square grows with the map, centred in its frame.
        const int side = static_cast<int>(gintMapColumns * 0.2);
        const int offset = (shpMap->width() - side) / 2;
        imgMapSize->setGeometry(shpMap->x() + offset, shpMap->y() + offset, side, side);
    });
}

void FrmGameSetup::optOpponent_Click(int16_t Index)
{
    guardP("frmGameSetup_optOpponent_Click", [this, Index] {
        // Against the computer this machine becomes master player 1 of a one-player game, and the
        // all-terrain option is cleared and locked. Choosing a human only unlocks it and leaves
        // master, player number and game type as they were.
        if (Index == 1) {
            gbolIsMaster = true;
            gbytMyPlayerNumber = 1;
            gbytGameType = GameType::OnePlayer;
            chkAllTerrainVisible->setChecked(false);
            chkAllTerrainVisible->setEnabled(false);
        } else if (Index == 2) {
            chkAllTerrainVisible->setEnabled(true);
        }
        optionSound(1);
    });
}

void FrmGameSetup::chkAllTerrainVisible_Click()
{
    guardP("chkAllTerrainVisible_Click", [this] { optionSound(2); });
}

void FrmGameSetup::chkEconomicBalancing_Click()
{
    guardP("chkEconomicBalancing_Click", [this] { optionSound(2); });
}

void FrmGameSetup::cmdInvisibility_Click()
{
    guardP("frmGameSetup_cmdInvisibility_Click", [this] {
        // Only this toggle sets gbolAllPiecesVisible here; the caption shows the new state.
        gbolAllPiecesVisible = !gbolAllPiecesVisible;
        cmdInvisibility->setText(gbolAllPiecesVisible ? QStringLiteral("Pieces Are Visible")
                                                      : QStringLiteral("Pieces Are Invisible"));
    });
}

void FrmGameSetup::boldOnly(QPushButton* hovered)
{
    // A button outside this list would leave all five plain.
    for (QPushButton* b : {cmdBegin, cmdDensity[1], cmdDensity[2], cmdSkillLevel, cmdMapSize})
        setBold(b, b == hovered);
}

void FrmGameSetup::cmdBegin_MouseMove()
{
    guardP("frmGameSetup_cmdBegin_MouseMove", [this] { boldOnly(cmdBegin); });
}

void FrmGameSetup::cmdDensity_MouseMove(int16_t Index)
{
    guardP("frmGameSetup_cmdDensity_MouseMove",
           [this, Index] { boldOnly(cmdDensity.at(static_cast<size_t>(Index))); });
}

void FrmGameSetup::cmdMapSize_MouseMove()
{
    guardP("frmGameSetup_cmdMapSize_MouseMove", [this] { boldOnly(cmdMapSize); });
}

void FrmGameSetup::cmdSkillLevel_MouseMove()
{
    guardP("frmGameSetup_cmdSkillLevel_MouseMove", [this] { boldOnly(cmdSkillLevel); });
}

void FrmGameSetup::GetUsersSetupP()
{
    guardP("GetUsersSetupP", [this] {
        // Any nonzero start mode leaves every output untouched.
        if (gbytStartMode != 0)
            return;
        // A land density of 5, set by the map-maker and map starts, skips the density captions, so
        // 5 survives to the start.
        if (gbytLandDensity != 5) {
            if (const DensityCaption* land = findCaption(kLand, lblDensity[1]->text()))
                gbytLandDensity = land->value;
            if (const DensityCaption* cities = findCaption(kCities, lblDensity[2]->text()))
                gbytCityDensity = cities->value;
        }
        gstrSetupName = txtName->text().toStdString();
        // The resume message joins the two names with "~23~": a name holding
        // it would move the split.
        for (auto at = gstrSetupName.find(kPlayerNamesSeparator); at != std::string::npos;
             at = gstrSetupName.find(kPlayerNamesSeparator))
            gstrSetupName.erase(at, kPlayerNamesSeparator.size());
        // Cut to what a saved game's name field holds, then trimmed: the
        // name shown in play is the one its saves give back. Against a human
        // the other machine holds the name as the wire carries it; this one
        // keeps the same, so both show one name. A game against the computer
        // keeps every letter typed.
        gstrSetupName = optOpponent[2]->isChecked() ? carriedName(gstrSetupName) : fixedTextOf(gstrSetupName);
        // Only spaces are trimmed; an all-blank name becomes empty.
        const auto first = gstrSetupName.find_first_not_of(' ');
        const auto last = gstrSetupName.find_last_not_of(' ');
        gstrSetupName = first == std::string::npos ? std::string() : gstrSetupName.substr(first, last - first + 1);
        // The master fills player 1's name and the other side player 2's.
        if (gbolIsMaster)
            gstrPlayer1Name = gstrSetupName;
        else
            gstrPlayer2Name = gstrSetupName;
        // Only player 1's placeholder is replaced.
        if (gstrPlayer1Name == "Enter-Name")
            gstrPlayer1Name = "Player1";
        // Against the computer, player 2 is always named "Computer"; otherwise an empty name falls
        // back to "Player2".
        const bool computer = optOpponent[1]->isChecked();
        if (computer)
            gstrPlayer2Name = "Computer";
        if (gstrPlayer2Name.empty())
            gstrPlayer2Name = "Player2";
        // True only for Play A Map (entry 1) against a human.
        gbolPlayMapWithHuman = cboGameType->currentIndex() == 1 && optOpponent[2]->isChecked();
        const std::string skill = lblSkillLevel->text().toStdString();
        // The last two characters of the caption carry the number: "Skill Level = 10" gives 10 and
        // "Skill Level = 7" gives " 7", which is 7. Against a human the skill becomes 0.
        gbytSkillLevel = computer ? leadingNumber(skill.substr(skill.size() >= 2 ? skill.size() - 2 : 0)) : 0;
        // A partially checked box counts as on.
        gbolIsAllTerrainVisible = chkAllTerrainVisible->checkState() != Qt::Unchecked;
        gbolIsEconomicBalancingOn = chkEconomicBalancing->checkState() != Qt::Unchecked;
    });
}
