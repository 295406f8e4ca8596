// " 2-Player Setup": what the dialog shows when it opens, which secret
// numbers and ports it takes, and what it leaves in the connection globals
// for each way of closing it.

#include "network/connection.h"
#include "network/frm_connect.h"
#include "network/frm_connect_form.h"
#include "network/secret_code.h"
#include "setup/game_state.h"
#include "support/scripted_prompts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTcpServer>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kInvalidSecret = "Your secret code must be a\r\nnumber between 1 and 25000.";

struct Settings {
    int16_t listenPort = -1;
    int16_t slaveSecret = -1;
    int16_t masterSecret = -1;
    int16_t remotePort = -1;
    std::string address = "unset";
};

void resetSettings()
{
    gbytGameType = GameType::OnePlayer;
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gintListenPort = -1;
    gintSlaveSecretNumber = -1;
    gintMasterSecretNumber = -1;
    gintRemotePort = -1;
    gstrRemoteIpAddress = "unset";
    gbolConnectCancelled = false;
    gbolIsConnected = true;
    gbolSlaveOceansDone = true;
}

Settings settings()
{
    return {gintListenPort, gintSlaveSecretNumber, gintMasterSecretNumber, gintRemotePort, gstrRemoteIpAddress};
}

// The dialog as it opens.
struct Opened {
    FrmConnect form;
    Opened()
    {
        resetSettings();
        form.Form_Load();
    }
    void secret(const char* text) { form.txtSecretCode->setPlainText(QString::fromLatin1(text)); }
    void port(const char* text) { form.txtSlavePort->setText(QString::fromLatin1(text)); }
    void master() { form.optConnectAs[2]->click(); }
};

} // namespace

TEST(FrmConnect, OpensAsTheSlaveOnAPortAnyUserMayListenOnWithTheAddressButton)
{
    Opened d;
    EXPECT_EQ(d.form.windowTitle().toStdString(), " 2-Player Setup");
    EXPECT_TRUE(d.form.optConnectAs[1]->isChecked());
    const int port = d.form.txtSlavePort->text().toInt();
    EXPECT_GE(port, 1024) << "below 1024 only a privileged user may listen";
    EXPECT_LE(port, 9999) << "within the scroll bar's ports";
    EXPECT_EQ(10000 - d.form.vsbSlavePort->value(), port) << "the scroll bar stands at the port shown";
    EXPECT_FALSE(d.form.cmdSlaveIpNum->isHidden());
    EXPECT_EQ(d.form.cmdSlaveIpNum->text().toStdString(), "&View IP Address");
    EXPECT_TRUE(d.form.txtIPAddress->isHidden());
    EXPECT_EQ(gbytGameType, GameType::Network) << "the Internet option is applied";
    EXPECT_FALSE(gbolConnectCancelled);
    EXPECT_FALSE(gbolIsConnected);
    EXPECT_FALSE(gbolSlaveOceansDone);
    EXPECT_TRUE(d.form.optPlayGameOn[2]->isChecked());
    d.master();
    EXPECT_TRUE(d.form.optPlayGameOn[2]->isChecked()) << "the game kind stays chosen";
    EXPECT_FALSE(d.form.optConnectAs[1]->isChecked());
    EXPECT_FALSE(d.form.txtIPAddress->isHidden());
    EXPECT_TRUE(d.form.cmdSlaveIpNum->isHidden());
    EXPECT_EQ(d.form.txtSlavePort->text().toInt(), port) << "the same port on both roles";
}

TEST(FrmConnect, TheScrollBarCountsThePortDownFromItsTop)
{
    Opened d;
    const struct {
        int value;
        const char* port;
    } rows[] = {{9999, "1"}, {1, "9999"}, {5000, "5000"}, {9000, "1000"}};
    for (const auto& r : rows) {
        d.form.vsbSlavePort->setValue(r.value == 9999 ? 9998 : 9999);
        d.form.vsbSlavePort->setValue(r.value);
        EXPECT_EQ(d.form.txtSlavePort->text().toStdString(), r.port) << r.value;
    }
}

TEST(FrmConnect, BeginTakesSecretNumbersFrom1To25000Only)
{
    const struct {
        const char* secret;
        bool taken;
    } rows[] = {{"0", false}, {"25001", false}, {"Secret-Number\r\n", false}, {"", false}, {"12a", false},
                {"1", true},  {"25000", true},  {" 777\r\n", true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.secret);
        Opened d;
        d.secret(r.secret);
        ScriptedPrompts prompts;
        if (!r.taken)
            prompts.expectMessage("INVALID SECRET CODE", Mb::Ok, kInvalidSecret);
        d.form.cmdConnect->click();
        EXPECT_TRUE(prompts.allAnswered());
        EXPECT_EQ(d.form.isUnloaded(), r.taken) << "a refused number keeps the dialog open";
        EXPECT_EQ(gbolConnectCancelled, false);
    }
}

TEST(FrmConnect, ClosingStoresTheChosenSidesSettings)
{
    {
        Opened d;
        d.port("4321");
        d.secret("25000");
        d.form.cmdConnect->click();
        EXPECT_FALSE(gbolIsMaster);
        EXPECT_EQ(gbytMyPlayerNumber, 2);
        const Settings s = settings();
        EXPECT_EQ(s.listenPort, 4321);
        EXPECT_EQ(s.slaveSecret, 25000);
        EXPECT_EQ(s.masterSecret, -1);
        EXPECT_EQ(s.remotePort, -1);
        EXPECT_EQ(s.address, "unset");
    }
    {
        Opened d;
        d.master();
        d.port("32767");
        d.secret("1");
        d.form.txtIPAddress->setText("127.0.0.1");
        d.form.cmdConnect->click();
        EXPECT_TRUE(gbolIsMaster);
        EXPECT_EQ(gbytMyPlayerNumber, 1);
        const Settings s = settings();
        EXPECT_EQ(s.listenPort, -1);
        EXPECT_EQ(s.slaveSecret, -1);
        EXPECT_EQ(s.masterSecret, 1);
        EXPECT_EQ(s.remotePort, 32767);
        EXPECT_EQ(s.address, "127.0.0.1");
        EXPECT_FALSE(gbolConnectCancelled);
    }
}

// The slave listens on its port: one this machine cannot listen on is named
// while the player can still change it, and the dialog stays as typed. The
// master only connects to the port, so its Begin does not try it.
TEST(FrmConnect, TheSlavesBeginTriesItsPort)
{
    QTcpServer otherProgram;
    uint16_t taken = 20000;
    while (!otherProgram.listen(QHostAddress::Any, taken))
        ++taken;
    const std::string box = "This machine cannot wait for the master on port " + std::to_string(taken) +
                            ":\r\nThe bound address is already in use.\r\n\r\nChoose another port and tell it to "
                            "the master player.";
    for (bool master : {false, true}) {
        SCOPED_TRACE(master ? "master" : "slave");
        Opened d;
        if (master)
            d.master();
        d.port(std::to_string(taken).c_str());
        d.secret("77");
        ScriptedPrompts prompts;
        if (!master)
            prompts.expectMessage("CANNOT LISTEN", Mb::Ok, box);
        d.form.cmdConnect->click();
        EXPECT_TRUE(prompts.allAnswered());
        EXPECT_EQ(d.form.isUnloaded(), master);
        EXPECT_EQ(d.form.txtSlavePort->text().toStdString(), std::to_string(taken));
        EXPECT_EQ(d.form.txtSecretCode->toPlainText().toStdString(), "77");
        EXPECT_FALSE(gbolConnectCancelled);
        EXPECT_EQ(connectionLink(), nullptr) << "the try leaves no link behind";
    }
    otherProgram.close();
    Opened d;
    d.port(std::to_string(taken).c_str());
    d.secret("77");
    d.form.cmdConnect->click();
    EXPECT_TRUE(d.form.isUnloaded()) << "the port, free now, is taken";
    EXPECT_EQ(gintListenPort, taken);
}

TEST(FrmConnect, APortThatIsNoPortGivesASetupError)
{
    for (const char* port : {"abc", "0", "70000", "32768", "-5", ""}) {
        for (bool master : {false, true}) {
            SCOPED_TRACE(std::string(port) + (master ? " master" : " slave"));
            Opened d;
            if (master)
                d.master();
            d.port(port);
            d.secret("99");
            ScriptedPrompts prompts;
            prompts.expectMessage(" SETUP ERROR", Mb::Ok, "Some of the setting you used are invalid.");
            d.form.cmdConnect->click();
            EXPECT_TRUE(prompts.allAnswered());
            EXPECT_TRUE(gbolConnectCancelled);
            EXPECT_EQ(gintListenPort, -1);
            EXPECT_EQ(gintRemotePort, -1);
        }
    }
}

TEST(FrmConnect, CancelTheCloseBoxAndEscapeLeaveAOnePlayerGame)
{
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        Opened d;
        d.port("4000");
        d.secret("99");
        if (way == 0)
            d.form.cmdCancel->click();
        else if (way == 1) {
            d.form.show();
            d.form.close();
        }
        else
            d.form.reject();
        EXPECT_EQ(gbytGameType, GameType::OnePlayer);
        EXPECT_TRUE(gbolConnectCancelled);
        EXPECT_EQ(gintListenPort, -1) << "no setting written";
        EXPECT_EQ(gintSlaveSecretNumber, -1);
        EXPECT_TRUE(gbolIsMaster);
    }
}

TEST(FrmConnect, TheSetupScreensDialogIsShownModalAndRead)
{
    resetSettings();
    ScriptedPrompts prompts;
    prompts.expectModal("frmConnect", [](QDialog& d) {
        auto& form = static_cast<FrmConnect&>(d);
        form.txtSlavePort->setText("2500");
        form.txtSecretCode->setPlainText("42");
        form.cmdConnect->click();
        return QDialog::Accepted;
    });
    showFrmConnect();
    EXPECT_EQ(gbytGameType, GameType::Network);
    EXPECT_FALSE(gbolConnectCancelled);
    EXPECT_EQ(gintListenPort, 2500);
    EXPECT_EQ(gintSlaveSecretNumber, 42);

    resetSettings();
    prompts.expectModal("frmConnect", [](QDialog&) { return QDialog::Rejected; });
    showFrmConnect();
    EXPECT_TRUE(gbolConnectCancelled) << "a dialog nobody closed is closed by its frame: a Cancel";
    EXPECT_EQ(gbytGameType, GameType::OnePlayer);
}

TEST(FrmConnect, TheAddressButtonShowsThisMachinesAddress)
{
    Opened d;
    d.form.cmdSlaveIpNum->click();
    const std::string address = ownIpAddress();
    EXPECT_EQ(d.form.cmdSlaveIpNum->text().toStdString(), address == "0.0.0.0" ? "Your not on yet" : address);
    EXPECT_NE(address.rfind("127.", 0), 0u) << "never the loopback";
    d.master();
    d.form.optConnectAs[1]->click();
    EXPECT_EQ(d.form.cmdSlaveIpNum->text().toStdString(), "&View IP Address");
}
