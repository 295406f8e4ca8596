#pragma once
// frmConnect, " 2-Player Setup": each player says whether this machine
// listens as the slave or connects as the master, on which port and to which
// address, and types the secret number. Its answers go into the connection
// globals when it closes.

#include <QDialog>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class ShapeBox;

class FrmConnect : public QDialog {
public:
    explicit FrmConnect(QWidget* parent = nullptr);

    QLabel* lblPlayGameOn = nullptr;
    QFrame* picPlayGameOn = nullptr;
    std::array<QRadioButton*, 3> optPlayGameOn{}; // 2: Internet
    QLabel* lbl2Net = nullptr;
    QLabel* lblConnectAs = nullptr;
    std::array<QRadioButton*, 3> optConnectAs{}; // 1 slave, 2 master
    QLabel* lblSlave = nullptr;
    QLabel* lblMaster = nullptr;
    QLabel* lblYourComPort = nullptr;
    QLineEdit* txtSlavePort = nullptr;
    QScrollBar* vsbSlavePort = nullptr;
    QLineEdit* txtIPAddress = nullptr;
    QPushButton* cmdSlaveIpNum = nullptr;
    QTextEdit* txtSecretCode = nullptr;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdCancel = nullptr;
    ShapeBox* shpConnect = nullptr;

    void Form_Load();
    void optPlayGameOn_Click(int16_t Index);
    void optConnectAs_Click(int16_t Index);
    void vsbSlavePort_Change();
    void cmdSlaveIpNum_Click();
    void cmdConnect_Click();
    void cmdCancel_Click();
    void Form_Unload();

    // Closing by either button or the window frame runs the unload once.
    void done(int result) override;
    // The window frame's close box and Escape are the Cancel button.
    void reject() override;
    bool isUnloaded() const { return unloaded_; }

private:
    void layOut(int widthTwips);
    bool unloaded_ = false;
};

// This machine's own address as dotted text: the first IPv4 address of an
// interface that is up and not the loopback; "0.0.0.0" when there is none.
std::string ownIpAddress();
