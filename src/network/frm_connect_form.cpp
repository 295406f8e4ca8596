/*
 * Builds and runs the two-player setup dialog. The constructor creates and styles the widgets, and
 * Form_Load resets the connection flags and opens the dialog already set for an Internet game. The
 * click handlers then switch which widgets are shown for the slave or master role. Begin checks
 * the secret number, and for a slave the port, before accepting. Every close goes through done,
 * which runs Form_Unload once per showing to copy the port, address and secret into the game's
 * globals; Cancel and a closed frame both end in cmdCancel_Click, which marks the game one-player
 * and cancelled so nothing is read.
 */
#include "network/frm_connect_form.h"

#include "display/form_widgets.h"
#include "display/layout_twips.h"
#include "display/picture_box.h"
#include "display/sounds.h"
#include "network/connection.h"
#include "network/frm_connect.h"
#include "network/secret_code.h"
#include "platform/guard.h"
#include "platform/prompts.h"
#include "setup/game_state.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

#include <optional>

namespace {

// Dialog widths are in twips and are converted by twipsToPixels, while the height is fixed in
// pixels; the narrow width holds only until Form_Load selects the Internet game kind.
constexpr int kNarrowTwips = 2470;
constexpr int kWideTwips = 4440;
constexpr int kHeightPixels = 150;
// The port both roles open on.
constexpr int kFirstPort = 2500;

// Makes a named label with Latin-1 text; framed gives it the plain box that the section headings
// use.
QLabel* label(QWidget* parent, const char* name, const char* text, bool framed = false)
{
    auto* l = makeNamed<QLabel>(parent, name);
    l->setText(QString::fromLatin1(text));
    if (framed)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

// A whole number written in digits, with blanks around it at most.
std::optional<int64_t> wholeNumber(const std::string& text)
{
    // Blanks are trimmed from both ends, and text that is empty or all blanks gives no number.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::nullopt;
    const std::string digits = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // At most nine digits keeps stoll far from overflow, and any sign, point or inner blank is
    // refused: " 2500\r\n" reads as 2500, while "-5" and "25 00" read as nothing.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(digits);
}

// A port from 1 to 32767, the range both sockets and the 16-bit setting take.
std::optional<int16_t> portOf(const std::string& text)
{
    const auto n = wholeNumber(text);
    if (!n || *n < 1 || *n > 32767)
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

// Any secret from 0 to 32767 reads, sized for the 16-bit globals; the 1 to 25000 rule is applied
// in cmdConnect_Click.
std::optional<int16_t> secretOf(const std::string& text)
{
    const auto n = wholeNumber(text);
    if (!n || *n > 32767)
        return std::nullopt;
    return static_cast<int16_t>(*n);
}

} // namespace

std::string ownIpAddress()
{
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.ip().isLoopback())
                return e.ip().toString().toStdString();
    }
    return "0.0.0.0";
}

// Creates the widgets under the form's object names, colours them red on black, sets the design
// values and wires each control to its handler; layout and visibility are left to Form_Load.
FrmConnect::FrmConnect(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmConnect");
    setWindowTitle(QStringLiteral(" 2-Player Setup"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) &
                   ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QFont font(QStringLiteral("Bookman Old Style"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    QPalette pal = palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, QColor(255, 0, 0));
    setPalette(pal);
    setAutoFillBackground(true);

    lblPlayGameOn = label(this, "lblPlayGameOn", "2-Player Game ", true);
    picPlayGameOn = makeNamed<QFrame>(this, "picPlayGameOn");
    // Only the Internet option exists, at index 2, the only index optPlayGameOn_Click acts on.
    optPlayGameOn[2] = makeNamed<QRadioButton>(picPlayGameOn, "optPlayGameOn");
    lbl2Net = label(picPlayGameOn, "lbl2Net", " Internet");
    lblConnectAs = label(this, "lblConnectAs", "Connect As:", true);
    optConnectAs[1] = makeNamed<QRadioButton>(this, "optConnectAs1");
    optConnectAs[2] = makeNamed<QRadioButton>(this, "optConnectAs2");
    lblSlave = label(this, "lblSlave", "Slave Player");
    lblMaster = label(this, "lblMaster", "Master Player");
    lblYourComPort = label(this, "lblYourComPort", "Slave Port#:");
    txtSlavePort = makeNamed<QLineEdit>(this, "txtSlavePort");
    txtSlavePort->setAlignment(Qt::AlignCenter);
    vsbSlavePort = makeNamed<QScrollBar>(this, "vsbSlavePort");
    vsbSlavePort->setOrientation(Qt::Vertical);
    txtIPAddress = makeNamed<QLineEdit>(this, "txtIPAddress");
    cmdSlaveIpNum = makeNamed<QPushButton>(this, "cmdSlaveIpNum");
    txtSecretCode = makeNamed<QTextEdit>(this, "txtSecretCode");
    txtSecretCode->setAcceptRichText(false);
    txtSecretCode->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSecretCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cmdConnect = makeNamed<QPushButton>(this, "cmdConnect");
    cmdConnect->setText(QStringLiteral("&Begin"));
    cmdConnect->setAutoDefault(false);
    cmdCancel = makeNamed<QPushButton>(this, "cmdCancel");
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdCancel->setAutoDefault(false);
    // Option circles and typing boxes stand out white on the black form.
    QPalette light = pal;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    for (QWidget* w : std::initializer_list<QWidget*>{optPlayGameOn[2], optConnectAs[1], optConnectAs[2], txtSlavePort,
                                                      txtIPAddress, txtSecretCode})
        w->setPalette(light);
    // The red border covers the whole form and is lowered so the controls stay on top of it.
    shpConnect = new ShapeBox(this, "shpConnect", QColor(255, 0, 0), 2);
    shpConnect->lower();

    // Two sets of options: the game kind's does not take part in the role's.
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(optPlayGameOn[2], 2);
    auto* roles = new QButtonGroup(this);
    roles->addButton(optConnectAs[1], 1);
    roles->addButton(optConnectAs[2], 2);

    // The design values, before the load lays the dialog out.
    optPlayGameOn[2]->setChecked(true);
    optConnectAs[1]->setChecked(true);
    // A port any user may listen on: below 1024 only a privileged one may,
    // and the slave could never wait there.
    txtSlavePort->setText(QString::number(kFirstPort));
    // The bar runs against the port, which is 10000 minus its value: 7500 shows 2500, moving
    // toward the top raises the port, and the port stays between 1 and 9999.
    vsbSlavePort->setRange(1, 9999);
    vsbSlavePort->setValue(10000 - kFirstPort);
    txtIPAddress->setText(QStringLiteral("Enter-Remote-IP#"));
    cmdSlaveIpNum->setText(QStringLiteral("&View IP Address"));
    txtSecretCode->setPlainText(QStringLiteral("Secret-Number\r\n"));
    txtSecretCode->setAlignment(Qt::AlignCenter);

    // Each handler takes the index the control had in its array, so one role handler serves both
    // options.
    connect(optPlayGameOn[2], &QRadioButton::clicked, this, [this] { optPlayGameOn_Click(2); });
    connect(optConnectAs[1], &QRadioButton::clicked, this, [this] { optConnectAs_Click(1); });
    connect(optConnectAs[2], &QRadioButton::clicked, this, [this] { optConnectAs_Click(2); });
    connect(vsbSlavePort, &QScrollBar::valueChanged, this, [this] { vsbSlavePort_Change(); });
    connect(cmdSlaveIpNum, &QPushButton::clicked, this, [this] { cmdSlaveIpNum_Click(); });
    connect(cmdConnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void FrmConnect::layOut(int widthTwips)
{
    // Only the wide width moves the right-hand block over to make room for the role block; any
    // other width gives the narrow form.
    const bool wide = widthTwips == kWideTwips;
    setFixedSize(twipsToPixels(widthTwips), kHeightPixels);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The dialog is centred on the primary screen each time its width changes.
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    // The right-hand block: the game kind, the buttons and the secret number.
    const int right = wide ? 152 : 18;
    lblPlayGameOn->setGeometry(right, 16, 128, 17);
    picPlayGameOn->setGeometry(wide ? 154 : 26, 32, 124, 36);
    optPlayGameOn[2]->setGeometry(4, 16, 16, 16);
    lbl2Net->setGeometry(22, 16, 96, 16);
    cmdConnect->setGeometry(right, 72, 128, 22);
    cmdCancel->setGeometry(right, 96, 128, 22);
    txtSecretCode->setGeometry(right, 120, 128, 24);
    // The left-hand block: the role, the port and the address.
    lblConnectAs->setGeometry(18, 16, 124, 17);
    optConnectAs[1]->setGeometry(20, 32, 16, 16);
    lblSlave->setGeometry(38, 32, 104, 16);
    optConnectAs[2]->setGeometry(20, 48, 16, 16);
    lblMaster->setGeometry(38, 48, 104, 16);
    lblYourComPort->setGeometry(18, 72, 124, 16);
    txtSlavePort->setGeometry(42, 88, 52, 24);
    vsbSlavePort->setGeometry(95, 88, 17, 24);
    cmdSlaveIpNum->setGeometry(18, 120, 124, 24);
    // The address box and the View IP button share one place, and the role handlers show only one
    // of them.
    txtIPAddress->setGeometry(18, 120, 124, 24);
    shpConnect->setGeometry(0, 0, width(), height());
}

void FrmConnect::Form_Load()
{
    guardP("frmConnect_Form_Load", [this] {
        // Clears the flags left by an earlier showing, and unloaded_, so that this showing's done
        // runs Form_Unload again.
        gbolConnectCancelled = false;
        gbolIsConnected = false;
        gbolSlaveOceansDone = false;
        unloaded_ = false;
        // The role block starts hidden, so the narrow form shows only the game kind.
        for (QWidget* w : std::initializer_list<QWidget*>{lblConnectAs, optConnectAs[1], optConnectAs[2], lblSlave,
                                                          lblMaster, lblYourComPort, txtSlavePort, vsbSlavePort,
                                                          txtIPAddress, cmdSlaveIpNum})
            w->hide();
        layOut(kNarrowTwips);
        // Choosing the only game kind at once widens the form and shows the role block, so the
        // dialog always opens ready for an Internet game.
        optPlayGameOn_Click(2);
    });
}

void FrmConnect::optPlayGameOn_Click(int16_t Index)
{
    guardP("frmConnect_optPlayGameOn_Click", [this, Index] {
        if (Index != 2)
            return;
        SoundPlayP(1);
        gbytGameType = GameType::Network;
        layOut(kWideTwips);
        cmdSlaveIpNum->setText(QStringLiteral("&View IP Address"));
        for (QWidget* w : std::initializer_list<QWidget*>{lblConnectAs, optConnectAs[1], optConnectAs[2], lblSlave,
                                                          lblMaster, lblYourComPort, txtSlavePort, vsbSlavePort})
            w->show();
        // The address box is for the master, which needs the remote address; the slave gets the
        // button that shows its own address instead.
        const bool slave = optConnectAs[1]->isChecked();
        txtIPAddress->setVisible(!slave);
        cmdSlaveIpNum->setVisible(slave);
    });
}

void FrmConnect::optConnectAs_Click(int16_t Index)
{
    guardP("frmConnect_optConnectAs_Click", [this, Index] {
        SoundPlayP(1);
        if (Index == 1) {
            txtIPAddress->hide();
            // Resetting the button text means an address shown earlier is looked up again on the
            // next click.
            cmdSlaveIpNum->setText(QStringLiteral("&View IP Address"));
            cmdSlaveIpNum->show();
        } else {
            txtIPAddress->show();
            cmdSlaveIpNum->hide();
        }
    });
}

void FrmConnect::vsbSlavePort_Change()
{
    guardP("frmConnect_vsbSlavePort_Change", [this] {
        SoundPlayP(2);
        // The text box is written here, never read; whatever it holds, typed or scrolled, is what
        // Form_Unload takes.
        txtSlavePort->setText(QString::number(10000 - vsbSlavePort->value()));
    });
}

void FrmConnect::cmdSlaveIpNum_Click()
{
    guardP("frmConnect_cmdSlaveIpNum_Click", [this] {
        SoundPlayP(2);
        const std::string address = ownIpAddress();
        cmdSlaveIpNum->setText(address == "0.0.0.0" ? QStringLiteral("Your not on yet")
                                                    : QString::fromStdString(address));
    });
}

void FrmConnect::cmdConnect_Click()
{
    guardP("frmConnect_cmdConnect_Click", [this] {
        // The secret is checked first, and the dialog stays open on a bad one so the player can
        // correct it.
        const auto secret = wholeNumber(txtSecretCode->toPlainText().toStdString());
        if (!secret || *secret < 1 || *secret > 25000) {
            prompts().messageBox("Your secret code must be a\r\nnumber between 1 and 25000.",
                                 Mb::OkOnly + Mb::Exclamation, "INVALID SECRET CODE");
            return;
        }
        // The slave's port is tried while the player can still change it:
        // found only once the setup screen is left, a port this machine
        // cannot listen on would cost the whole start. One that cannot be
        // read is Form_Unload's to report.
        if (optConnectAs[1]->isChecked()) {
            const auto port = portOf(txtSlavePort->text().toStdString());
            if (port && !slaveCanListenOn(*port))
                return;
        }
        SoundPlayP(2);
        // accept reaches the overridden done, which runs Form_Unload to store the settings.
        accept();
    });
}

void FrmConnect::cmdCancel_Click()
{
    guardP("frmConnect_cmdCancel_Click", [this] {
        SoundPlayP(2);
        // Setting the one-player type before done makes Form_Unload return without reading any
        // setting.
        gbytGameType = GameType::OnePlayer;
        gbolConnectCancelled = true;
        done(QDialog::Rejected);
    });
}

void FrmConnect::Form_Unload()
{
    guardP("frmConnect_Form_Unload", [this] {
        // Only a network game has settings to read; a cancel has already switched the type away.
        if (gbytGameType != GameType::Network)
            return;
        const std::string port = txtSlavePort->text().toStdString();
        const std::string secret = txtSecretCode->toPlainText().toStdString();
        // Each setting is taken in turn; the first that cannot be read stops
        // the rest.
        bool read = true;
        if (optConnectAs[1]->isChecked()) {
            gbolIsMaster = false;
            gbytMyPlayerNumber = 2;
            const auto p = portOf(port);
            const auto s = p ? secretOf(secret) : std::nullopt;
            // A value that reads is stored even when a later one fails, so the globals may hold
            // part of a setting when the dialog ends cancelled.
            if (p)
                gintListenPort = *p;
            if (s)
                gintSlaveSecretNumber = *s;
            read = p && s;
        } else {
            gbolIsMaster = true;
            gbytMyPlayerNumber = 1;
            const auto s = secretOf(secret);
            if (s) {
                gintMasterSecretNumber = *s;
                // The address is taken from the box as Latin-1 text, without any check here.
                gstrRemoteIpAddress = txtIPAddress->text().toLatin1().toStdString();
            }
            const auto p = s ? portOf(port) : std::nullopt;
            if (p)
                gintRemotePort = *p;
            read = s && p;
        }
        // A failed read is reported once and marks the dialog cancelled, which the caller sees
        // through gbolConnectCancelled.
        if (!read) {
            prompts().messageBox("Some of the setting you used are invalid.", Mb::OkOnly + Mb::Exclamation,
                                 " SETUP ERROR");
            gbolConnectCancelled = true;
        }
    });
}

void FrmConnect::done(int result)
{
    // unloaded_ makes Form_Unload run once per showing, whatever mix of accept, cancel and close
    // brings the dialog down.
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    QDialog::done(result);
}

void FrmConnect::reject()
{
    // Escape and the frame's close button go the way of the Cancel button; once the form is
    // unloaded, a later reject does nothing, not even close the dialog.
    if (!unloaded_)
        cmdCancel_Click();
}

void showFrmConnect()
{
    // The form lives only for this call, and Form_Load must run before the modal show so the flags
    // are reset and the form is laid out.
    FrmConnect form;
    form.Form_Load();
    prompts().showModal(form);
    // A dialog left open (a script that closed nothing) closes as its frame would.
    if (!form.isUnloaded())
        form.reject();
}
