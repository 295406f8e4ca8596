#pragma once
// The progress window frmProgress that every start shows while it builds or
// reads the world: a label, a bar and "&Quit", which ends the program.

#include "setup/progress.h"

#include <QWidget>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class ShapeBox;

// The text the window shows when it loads; each start sets it first.
inline std::string gstrProgressText;

class FrmProgress : public QWidget, public ProgressWindow {
    Q_OBJECT
public:
    explicit FrmProgress(QWidget* parent = nullptr);
    ~FrmProgress() override;

    QLabel* lblProgress = nullptr;
    QProgressBar* pbrProgress = nullptr;
    QLabel* lblIncomming = nullptr;
    ShapeBox* shpProgress = nullptr;
    QPushButton* cmdQuitConnecting = nullptr;

    void Form_Load();
    void cmdQuitConnecting_Click();

    // ProgressWindow: the builders reach the label and the bar through these.
    void setProgressText(const std::string& text) override;
    void setProgressMax(int32_t max) override;
    void setProgressValue(int32_t value) override;
    void refreshProgress() override;
    void unloadProgress() override;
};

// The open progress window, or nullptr.
FrmProgress* frmProgress();
// Creates the window, runs its load and shows it modeless; the builders
// report to it from then on.
void showFrmProgress();
// Drops the window; it is deleted once the events in flight are done.
void releaseFrmProgress();
