#pragma once
// frmLoadUnits: the small modal screen with two lists. In load mode the
// player chooses what a container standing in a city carries; in kill mode
// (a bombing run that hit) the unit in the bombed city that dies. It reads
// its inputs from globals (gCPI, the bombing flags, glngTargetPiece) and
// writes its results into the piece array when it closes.

#include <QDialog>

#include <cstdint>

class PictureBox;
class QLabel;
class QListWidget;
class QPushButton;

class FrmLoadUnits : public QDialog {
    Q_OBJECT
public:
    explicit FrmLoadUnits(QWidget* parent = nullptr);

    QListWidget* lstCityUnits = nullptr;
    QListWidget* lstContainerUnits = nullptr;
    QPushButton* cmdCityUnits = nullptr;
    QPushButton* cmdContainerUnits = nullptr;
    QPushButton* cmdContinueLoading = nullptr;
    QLabel* lblLoad = nullptr;
    PictureBox* imgCityUnits = nullptr;
    PictureBox* imgContainerUnits = nullptr;

    void Form_Load();
    void cmdCityUnits_Click();
    void cmdContainerUnits_Click();
    void cmdContinueLoading_Click();
    void lstCityUnits_DblClick();
    void lstContainerUnits_DblClick();
    void lstCityUnits_MouseDown(int16_t button);
    void lstContainerUnits_MouseDown(int16_t button);
    // Commits the right list; runs once, however the screen closes.
    void Form_Unload();

    // Closing the screen in any way unloads it.
    void done(int result) override;

private:
    void showLoad();

    uint8_t mbytCurrentLoad = 0;
    uint8_t mbytMaxLoad = 0;
    bool mbolIsMoveBusy = false;
    bool unloaded_ = false;
};
