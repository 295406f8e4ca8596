#pragma once
// frmScores, the hall of fame window: a picture with a recurring explosion
// above the six columns of the table, and in entry mode the prompt, the
// name box and the offered score. Entry mode turns into display mode once
// the entry is saved, never back.

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>

class ClockTimer;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class FrmScores : public QDialog {
public:
    explicit FrmScores(QWidget* parent = nullptr);

    QLabel* imgHallOfFame = nullptr;
    QLabel* lblPlayers = nullptr;
    QLabel* lblSkill = nullptr;
    QLabel* lblScores = nullptr;
    QLabel* Label1 = nullptr; // "MAP SIZE"
    QLabel* lblDays = nullptr;
    QLabel* lblDate = nullptr;
    QListWidget* lstNames = nullptr;
    QListWidget* lstSkill = nullptr;
    QListWidget* lstScores = nullptr;
    QListWidget* lstMapSize = nullptr;
    QListWidget* lstDays = nullptr;
    QListWidget* lstDate = nullptr;
    QLabel* lblInfo = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtScore = nullptr;
    QPushButton* btnNewScore = nullptr;
    QPushButton* btnOK = nullptr;
    ClockTimer* tmrBlast = nullptr;
    // Frames 1 (at rest), 2 and 3 (firing); entry 0 unused.
    std::array<QPixmap, 4> imlBlast{};

    void Form_Load();
    void DisplayScoresP();
    void SetForDisplayP();
    void btnNewScore_Click();
    void btnOK_Click();
    void tmrBlast_Timer();

    // The explosion frame now shown, 0 before the first tick.
    uint8_t blastFrame() const { return frame_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    uint8_t frame_ = 0;
};
