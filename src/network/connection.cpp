#include "network/connection.h"

#include "model/pieces.h"
#include "network/data_out.h"
#include "network/incoming.h"
#include "network/messages.h"
#include "network/tcp_link.h"
#include "platform/guard.h"
#include "platform/pause.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/frm_progress.h"
#include "setup/game_state.h"
#include "setup/progress.h"
#include "setup/setup_outputs.h"
#include "storage/file_starts.h"
#include "turns/end_game.h"

#include <QProgressBar>

#include <memory>

namespace {

std::unique_ptr<TcpLink> gLink;

// Long enough for a reply such as 62 or 49 to leave over a slow line; a
// peer that takes nothing more does not hold the end up for long.
constexpr int kLastWordsMs = 3000;

void install(TcpLink::Events events)
{
    gLink = std::make_unique<TcpLink>(std::move(events));
    setMessageTransport(gLink.get());
    // The program ends at once, without the event loop that writes what was
    // sent: the reply that comes right before the end (62, 60, 49) is
    // written out first.
    setBeforeProgramEnd([] {
        if (gLink)
            gLink->writeOut(kLastWordsMs);
    });
}

// Waits with events running until the connection is up or the link has
// failed (a failed master ends the program from its connected event).
void waitForConnection()
{
    while (!gbolIsConnected && gLink && !gLink->isLost())
        PauseP(0.05f);
}

void connectionLostP()
{
    prompts().messageBox("Somebody just got disconnected, quit or some kind of problem \r\n"
                         "happened on one end.  If the game isn't over; this program will\r\n"
                         "shut itself down to avoid possible cheating techniques.",
                         Mb::OkOnly + Mb::Exclamation, "DISCONNECTED!");
    if (!gbolGameOver)
        endProgramOnceSaved();
}

void showCannotListen(int16_t port, const std::string& why)
{
    prompts().messageBox("This machine cannot wait for the master on port " + std::to_string(port) + ":\r\n" + why +
                             ".\r\n\r\nChoose another port and tell it to the master player.",
                         Mb::OkOnly + Mb::Exclamation, "CANNOT LISTEN");
}

} // namespace

TcpLink* connectionLink() { return gLink.get(); }

void closeConnectionLink()
{
    if (messageTransport() == gLink.get())
        setMessageTransport(nullptr);
    gLink.reset();
}

void SocketSetUpMasterP()
{
    install({frmMap_ippMaster_Connected, frmMap_ippMaster_DataIn, frmMap_ippMaster_Disconnected});
    gLink->connectTo(gstrRemoteIpAddress, static_cast<uint16_t>(gintRemotePort));
    waitForConnection();
    PauseP(1.0f);
}

bool SocketSetUpSlaveP()
{
    PauseP(1.0f);
    install({frmMap_ipdSlave_Connected, frmMap_ipdSlave_DataIn, frmMap_ipdSlave_Disconnected});
    // A port another program holds, or one below 1024 without the right to
    // it: no master could ever connect, so the player hears of it at once.
    if (!gLink->listen(static_cast<uint16_t>(gintListenPort))) {
        const std::string why = gLink->listenError();
        closeConnectionLink();
        showCannotListen(gintListenPort, why);
        return false;
    }
    waitForConnection();
    PauseP(1.0f);
    return true;
}

bool slaveCanListenOn(int16_t port)
{
    // The same listen the slave's set-up makes, let go at once: no event
    // runs meanwhile, so no master is taken on it.
    TcpLink trial({});
    if (trial.listen(static_cast<uint16_t>(port)))
        return true;
    showCannotListen(port, trial.listenError());
    return false;
}

void frmMap_ippMaster_Connected(int status, const std::string& /*description*/)
{
    guardP("frmMap_ippMaster_Connected", [status] {
        if (status != 0) {
            progressWindow().setProgressText("Connection To Slave Failed");
            progressWindow().refreshProgress();
            PauseP(3.0f);
            endProgram();
            return;
        }
        progressWindow().setProgressText("Connection To Slave Was Successful");
        progressWindow().refreshProgress();
        // The slave never needs the master's secret number: its field travels
        // as zeros so the number stays on this machine.
        std::string settings = gameSettingsMessage(gintMapColumns, gbolIsEconomicBalancingOn, gbolIsAllTerrainVisible,
                                                   gbytStartMode, 0, gbolPlayMapWithHuman);
        DataOutP(settings);
        gbolIsConnected = true;
        std::string version = versionMessage(kGameVersion);
        DataOutP(version);
    });
}

void frmMap_ipdSlave_Connected(int status, const std::string& /*description*/)
{
    guardP("frmMap_ipdSlave_Connected", [status] {
        if (status != 0) {
            // The slave goes on listening.
            progressWindow().setProgressText("Connection To Master Failed");
            progressWindow().refreshProgress();
            return;
        }
        progressWindow().setProgressText("Connection To Master Was Successful");
        if (FrmProgress* w = frmProgress())
            w->pbrProgress->setVisible(true);
        progressWindow().refreshProgress();
        // One master at a time: the listener takes no second connection.
        gintConnectionId = 1;
        gbolIsConnected = true;
    });
}

void frmMap_ippMaster_DataIn(const std::string& text) { receiveMessageP(text); }
void frmMap_ipdSlave_DataIn(const std::string& text) { receiveMessageP(text); }
void frmMap_ippMaster_Disconnected() { connectionLostP(); }
void frmMap_ipdSlave_Disconnected() { connectionLostP(); }
