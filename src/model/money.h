#pragma once
// The two sides' money, the income of cities and the oil gauge. A balance
// may go negative. AdjustMoneyP is the one way money changes outside the
// day change, and it tells the other machine in a network game.

#include <cstdint>
#include <string>

inline int32_t glngPlayer1BankAccount = 0;
inline int32_t glngPlayer2BankAccount = 0;
// The computer opponent pays Int(factor x price); set from the skill level.
inline float gsngCpuCostFactor = 1.0f;
// This machine's side: oil consumers and the oil it can supply.
inline int16_t gintOilUsed = 0;
inline int16_t gintOilAvailable = 0;

// What the General's Desk shows of the economy. The main window's side panel
// stands behind it while it is open; tests install a recorder.
class DeskDisplay {
public:
    virtual ~DeskDisplay() = default;
    // control: "lblBankAccount", "lblPlayer2Funds" or "lblOil".
    virtual void setLabel(const std::string& /*control*/, const std::string& /*text*/) {}
    // Width of lblOilStatus(index) in twips; returns the width the control
    // now reports, which may differ by the screen's rounding.
    virtual int32_t setOilStatusWidth(int /*index*/, int32_t twips) { return twips; }
    virtual void setOilStatusLeft(int /*index*/, int32_t /*twips*/) {}
    // pbrPlayer1 / pbrPlayer2.
    virtual void setIncomeBarMax(int /*player*/, float /*max*/) {}
    virtual void setIncomeBarValue(int /*player*/, float /*value*/) {}
};

// The installed desk, else the open main window's, else one that does nothing.
DeskDisplay& deskDisplay();
// Installs d (not owned); nullptr goes back to the main window.
void setDeskDisplay(DeskDisplay* d);
// The main window's desk (display side); does nothing while no window is open.
DeskDisplay& frmMapDeskDisplay();

// Takes amount from player's account (a negative amount gives). ownSide is
// False when this machine changed the opponent's account (theft, bombing).
void AdjustMoneyP(uint8_t player, int16_t amount, bool ownSide);
// A city's economic efficiency in percent, from its strength.
uint8_t GetEcoEffF(int32_t city);
// The player's income per day, scaled by the efficiency of its capital.
int16_t GetIncomeF(uint8_t player);
void CosmeticAdjustOilStatusP();
void CosmeticAdjustIncomeBarsP();
float CpuCostMultiplierF(uint8_t skill);
