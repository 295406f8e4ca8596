#pragma once
// frmEndTurn, the end-turn prompt: the walk has nothing left for the player,
// who ends the turn or goes on buying. The answer is left in
// gbolEndTurnChosen.

#include <QDialog>

class QLabel;
class QPushButton;

class FrmEndTurn : public QDialog {
    Q_OBJECT
public:
    explicit FrmEndTurn(QWidget* parent = nullptr);

    QLabel* imgQuestion = nullptr;
    QLabel* lblEndTurn = nullptr;
    QLabel* lblWhatToDo = nullptr;
    QPushButton* cmdEndTurn = nullptr;
    QPushButton* cmdBuyUnits = nullptr;

    void Form_Load();
    void cmdEndTurn_Click();
    void cmdBuyUnits_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
