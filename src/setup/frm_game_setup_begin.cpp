#include "setup/frm_game_setup.h"

#include "model/pieces.h"
#include "network/frm_connect.h"
#include "platform/guard.h"
#include "platform/program_folder.h"
#include "platform/prompts.h"
#include "reports/help.h"
#include "setup/game_state.h"
#include "setup/setup_outputs.h"
#include "setup/start_dispatch.h"
#include "storage/file_starts.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QRadioButton>

namespace {

// The reading label follows every row and unit, but is drawn at most every
// few frames: drawing it for each of a large map's units would take longer
// than the reading itself. The first text and the last are always drawn.
class ReadingLabel {
public:
    explicit ReadingLabel(QLabel* label) : label_(label) {}
    void show(const std::string& text)
    {
        last_ = text;
        if (clock_.isValid() && clock_.elapsed() < kFrameMs)
            return;
        draw();
    }
    void showLast() { draw(); }

private:
    void draw()
    {
        label_->setText(QString::fromStdString(last_));
        label_->setVisible(true);
        label_->repaint();
        clock_.start();
    }
    static constexpr qint64 kFrameMs = 40;
    QLabel* label_;
    std::string last_;
    QElapsedTimer clock_;
};

// A file start that ends without opening the main window leaves the screen
// as a new game needs it. The start mode goes back to 0; so do the map flag
// and the land density the map and saved-game starts set, else the next new
// game would skip the density choices and build a world from no file.
struct AbandonedFileStart {
    uint8_t landDensity = gbytLandDensity;
    void restore() const
    {
        gbytStartMode = 0;
        gbytLandDensity = landDensity;
        gbolPlayAMapChosen = false;
    }
};

} // namespace

void FrmGameSetup::cmdBegin_Click()
{
    guardP("frmGameSetup_cmdBegin_Click", [this] {
        switch (cboGameType->currentIndex()) {
        case 0:
            BeginNewGameP();
            break;
        case 1:
            gbolPlayAMapChosen = true;
            if (optOpponent[1]->isChecked())
                BeginMapComputerP();
            else
                BeginMapHumanP();
            break;
        case 2:
            BeginSavedGameP();
            break;
        case 3:
            BeginMapMakerP();
            break;
        case 4:
            BeginTutorialP();
            break;
        default:
            break; // no entry selected
        }
    });
}

void FrmGameSetup::BeginNewGameP()
{
    guardP("BeginNewGameP", [this] {
        optionSound(2);
        gbytStartMode = 0;
        gbytTileSize = 32;
        if (optOpponent[2]->isChecked()) {
            showFrmConnect();
            if (gbolConnectCancelled)
                return;
        }
        GetUsersSetupP();
        showFrmMap();
        if (frmGameSetup() == this)
            close();
    });
}

void FrmGameSetup::BeginMapMakerP()
{
    guardP("BeginMapMakerP", [this] {
        optionSound(2);
        gbytStartMode = 0;
        gbytGameType = GameType::MapMaker;
        gbytLandDensity = 5;
        gbytTileSize = 32;
        GetUsersSetupP();
        showFrmMap();
        if (frmGameSetup() == this)
            close();
    });
}

void FrmGameSetup::BeginTutorialP()
{
    guardP("BeginTutorialP", [this] {
        optionSound(2);
        showHelpTopic(kTutorialTopic);
    });
}

bool FrmGameSetup::chooseFile(const char* title, const char* subfolder, const QStringList& filters)
{
    cdbSetup->setWindowTitle(QString::fromLatin1(title));
    cdbSetup->setDirectory(QString::fromStdString((programFolder() / subfolder).string()));
    cdbSetup->setNameFilters(filters);
    cdbSetup->selectFile(QString());
    return prompts().showModal(*cdbSetup) == QDialog::Accepted && !cdbSetup->selectedFiles().isEmpty();
}

std::filesystem::path FrmGameSetup::chosenPath() const
{
    return std::filesystem::path(cdbSetup->selectedFiles().first().toStdString());
}

void FrmGameSetup::beginFileStart(const char* title, const char* subfolder, const QStringList& filters,
                                  const std::function<void()>& readFile)
{
    optionSound(2);
    const AbandonedFileStart abandoned;
    // Cancel, or any run-time error on the way (the reader's included),
    // abandons the start; the screen is back as it was before the reading.
    try {
        if (!chooseFile(title, subfolder, filters)) {
            abandoned.restore();
            return;
        }
        gbytTileSize = 32;
        gbolIsMaster = true;
        gbytMyPlayerNumber = 1;
        readFile();
        showFrmMap();
    } catch (...) {
        abandoned.restore();
        lblReadingFile->setVisible(false);
    }
}

void FrmGameSetup::BeginSavedGameP()
{
    guardP("BeginSavedGameP", [this] {
        beginFileStart("Select A Saved Game To Play", "SavedGames",
                       {QStringLiteral("Saved Game (*.tvg)"), QStringLiteral("All Files (*)")}, [this] {
                           gbytStartMode = 1;
                           ReadingLabel label(lblReadingFile);
                           ReadSavedGameFileP(chosenPath(), [&](const std::string& text) { label.show(text); });
                           label.showLast();
                       });
    });
}

void FrmGameSetup::beginMap(const QStringList& filters, uint8_t startMode, uint8_t gameType)
{
    beginFileStart("Select A Map To Play", "Maps", filters, [this, startMode, gameType] {
        gbytLandDensity = 5;
        // The start mode is still 0: the name, skill and options are copied,
        // the density labels skipped.
        GetUsersSetupP();
        gbytStartMode = startMode;
        ReadMapFileP(chosenPath(), optOpponent[2]->isChecked());
        gbytGameType = gameType;
    });
}

void FrmGameSetup::BeginMapHumanP()
{
    guardP("BeginMapHumanP",
           [this] { beginMap({QStringLiteral("Saved Map (*.tvm)")}, 1, GameType::Network); });
}

void FrmGameSetup::BeginMapComputerP()
{
    guardP("BeginMapComputerP",
           [this] { beginMap({QStringLiteral("Saved Game (*.tvm)")}, 2, GameType::OnePlayer); });
}
