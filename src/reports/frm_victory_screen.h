#pragma once
// The end-of-game window: the victory or defeat picture, a caption with the
// local player's name and the text of the end of the game. It has no
// buttons; the player closes it with the close box.

#include <QDialog>

class QLabel;
class QTextEdit;

class FrmVictoryScreen : public QDialog {
public:
    explicit FrmVictoryScreen(QWidget* parent = nullptr);

    QLabel* picVictoryScreen = nullptr;
    QTextEdit* txtVictoryScreen = nullptr;

    void Form_Load();
};
