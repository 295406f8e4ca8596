/*
 * Runs the setup screen's own reading of its controls on a fresh form. It first clears the names
 * and start mode that reading writes, and leaves a single empty piece image, as a fresh program
 * has.
 */
#include "support/setup_screen.h"

#include "display/sprite_images.h"
#include "setup/frm_game_setup.h"
#include "setup/setup_outputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

void typedOnTheSetupScreen(const std::string& name, int gameKind)
{
    imgPiece.assign(1, SpriteImage{});
    gstrPlayer1Name.clear();
    gstrPlayer2Name.clear();
    gbytStartMode = 0;
    FrmGameSetup screen;
    screen.cboGameType->setCurrentIndex(gameKind);
    screen.optOpponent[2]->setChecked(true);
    screen.txtName->setText(QString::fromStdString(name));
    screen.GetUsersSetupP();
}
