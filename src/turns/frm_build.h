#pragma once
// The engineer's build dialog " Build Screen": five choices, enabled by the
// terrain under the engineer gCPI; the answer is left in gbytBuildChoice,
// gstrUnitTypeName and gbolBuildCancelled.

#include <QDialog>

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class FrmBuild : public QDialog {
public:
    explicit FrmBuild(QWidget* parent = nullptr);

    QGroupBox* freBuild = nullptr;
    // Entries 1 to 5 (entry 0 unused).
    std::array<QRadioButton*, 6> optBuild{};
    std::array<QLabel*, 6> imgBuild{};
    QPushButton* cmdBuild = nullptr;
    QPushButton* cmdCancelBuild = nullptr;

    void Form_Load();
    void optBuild_Click(int16_t index);
    void cmdBuild_Click();
    void cmdCancelBuild_Click();
};
