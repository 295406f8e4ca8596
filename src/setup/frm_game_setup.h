#pragma once
// The setup screen frmGameSetup: the intro, the choices of a game (kind,
// opponent, skill, map size, densities, name, world options) and BEGIN,
// which stores them in the setup outputs and opens the main window.
//
// frm_game_setup.cpp builds the window and plays the intro,
// frm_game_setup_options.cpp holds the option handlers and GetUsersSetupP,
// frm_game_setup_begin.cpp the BEGIN dispatch and the Begin procedures.

#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>

class PictureBox;
class ShapeBox;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class FrmGameSetup : public QWidget {
    Q_OBJECT
public:
    explicit FrmGameSetup(QWidget* parent = nullptr);
    ~FrmGameSetup() override;

    // ---- Controls (an array holds each control at the index it is named by)
    PictureBox* picExplosion = nullptr;
    PictureBox* picStartUp = nullptr;           // hidden staging copy of one intro picture
    std::array<QPixmap, 11> imlStartup{};       // intro pictures 1 to 10
    QLabel* lblReadingFile = nullptr;
    QLabel* lblSkillLevel = nullptr;
    QPushButton* cmdSkillLevel = nullptr;
    QPushButton* cmdMapSize = nullptr;
    QLabel* lblMapSize = nullptr;
    QComboBox* cboGameType = nullptr;
    ShapeBox* shpMap = nullptr;
    PictureBox* imgMapSize = nullptr;
    QPushButton* cmdBegin = nullptr;
    QGroupBox* freOpponent = nullptr;
    std::array<QRadioButton*, 3> optOpponent{}; // 1 "Computer", 2 "Human"
    QCheckBox* chkAllTerrainVisible = nullptr;
    QCheckBox* chkEconomicBalancing = nullptr;
    QPushButton* cmdInvisibility = nullptr;
    std::array<QLabel*, 3> lblDensity{};        // 0 heading, 1 land, 2 cities
    std::array<QPushButton*, 3> cmdDensity{};   // 1 land, 2 cities
    QLineEdit* txtName = nullptr;
    QFileDialog* cdbSetup = nullptr;            // the file-open dialog of the file starts

    // False until the intro has run; the option sounds play only once it is True.
    bool IntroFinished = false;

    // ---- Load, intro, unload (frm_game_setup.cpp) -----------------------
    void Form_Load();
    void Form_Activate();
    void VdoStartUpP();
    void PaintStartUpP(int16_t frame);

    // ---- Option handlers (frm_game_setup_options.cpp) -------------------
    void cmdDensity_Click(int16_t Index);
    void cmdSkillLevel_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void cmdMapSize_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    void optOpponent_Click(int16_t Index);
    void chkAllTerrainVisible_Click();
    void chkEconomicBalancing_Click();
    void cmdInvisibility_Click();
    void cmdBegin_MouseMove();
    void cmdDensity_MouseMove(int16_t Index);
    void cmdMapSize_MouseMove();
    void cmdSkillLevel_MouseMove();
    void GetUsersSetupP();

    // ---- BEGIN (frm_game_setup_begin.cpp) --------------------------------
    void cmdBegin_Click();
    void BeginNewGameP();
    void BeginMapMakerP();
    void BeginSavedGameP();
    void BeginMapHumanP();
    void BeginMapComputerP();
    void BeginTutorialP();
    // The replay start (setup/frm_game_setup_watch.cpp): no button offers it.
    void BeginWatchMovieP();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void connectHandlers();
    // Plays sound only once the intro has finished.
    void optionSound(int16_t number) const;
    void boldOnly(QPushButton* hovered);
    // Shows cdbSetup on a folder of the program folder; false on Cancel.
    bool chooseFile(const char* title, const char* subfolder, const QStringList& filters);
    // The file chosen in cdbSetup.
    std::filesystem::path chosenPath() const;
    // The frame of the file starts: the file chosen, readFile, the main
    // window opened; a start that fails on the way leaves the screen as it was.
    void beginFileStart(const char* title, const char* subfolder, const QStringList& filters,
                        const std::function<void()>& readFile);
    // The "Play A Map" starts, against a human or the computer.
    void beginMap(const QStringList& filters, uint8_t startMode, uint8_t gameType);
};

// The open setup screen, or nullptr once it is released (or before it opens).
FrmGameSetup* frmGameSetup();
// What the start-up form's Continue does: creates the setup screen, runs its
// load and shows it modeless.
void showFrmGameSetup();
// Drops the setup screen; it is deleted once the events in flight are done.
void releaseFrmGameSetup();
