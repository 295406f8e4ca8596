#pragma once
// Two machines of a network game in one process, each with its own end of
// the war: a surrender's notice, its answer and the windows of the end, as
// each machine shows them.

#include "two_machines.h"

#include "display/frm_message_state.h"
#include "network/incoming.h"
#include "network/messages.h"
#include "platform/prompts.h"
#include "storage/game_register_state.h"
#include "turns/end_game.h"
#include "turns/surrender.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What each machine keeps of the war's end for itself: two machines in one
// process would otherwise share one end.
struct WarsEnd {
    bool over = false;
    bool done = false;
    bool lost = false;
    bool noticeSent = false;
    void swapWithGlobals()
    {
        std::swap(over, gbolGameOver);
        std::swap(done, gbolEndGameDone);
        std::swap(lost, gbolLocalSideLost);
        std::swap(noticeSent, gbolSurrenderNoticeSent);
    }
};

// The master (this machine, in the globals) and the slave, each with its own
// end of the war. The slave takes the master's texts as they are sent; the
// master's come in through its receiver from the event loop, as from a
// socket. While held, texts only queue, so two notices can cross.
class TwoEnds final : public MessageTransport {
public:
    explicit TwoEnds(Machine slave) : slave_(std::move(slave)) { setMessageTransport(this); }
    ~TwoEnds() override { setMessageTransport(nullptr); }

    void send(const std::string& text) override
    {
        sent.emplace_back(gbolIsMaster, text);
        const std::string end = kMessageEnd;
        std::string body = text.ends_with(end) ? text.substr(0, text.size() - end.size()) : text;
        if (!gbolIsMaster) {
            toMaster_.push_back(std::move(body));
            if (!held)
                soon([this] { takeOnTheMaster(); });
            return;
        }
        toSlave_.push_back(std::move(body));
        if (onMastersText)
            onMastersText(text);
        if (!held)
            takeOnTheSlave();
    }
    // Runs step from the event loop once the master is in: a replay on the
    // slave lets events in too.
    void soon(std::function<void()> step)
    {
        QTimer::singleShot(0, [this, step = std::move(step)] {
            if (slaveIsIn_)
                soon(step);
            else
                step();
        });
    }
    // The slave's surrender: its menu's notice, its window shut meanwhile.
    void slaveGivesUp()
    {
        swap();
        gbolSurrenderNoticeSent = true;
        std::string notice = surrenderMessage();
        DataOutP(notice);
        swap();
    }
    // The held texts land, the slave's first or the master's.
    void release(bool mastersLandFirst)
    {
        held = false;
        if (mastersLandFirst)
            takeOnTheSlave();
        takeOnTheMaster();
        takeOnTheSlave();
    }
    const Machine& slave() const { return slave_; }
    bool bothEnded() const { return gbolEndGameDone && slavesEnd_.done; }

    bool held = false;
    // Every text sent: true for the master's.
    std::vector<std::pair<bool, std::string>> sent;
    std::function<void(const std::string&)> onMastersText;

private:
    void swap()
    {
        slaveIsIn_ = !slaveIsIn_;
        slave_.swapWithGlobals();
        slavesEnd_.swapWithGlobals();
    }
    void takeOnTheSlave()
    {
        if (takingOnTheSlave_)
            return;
        takingOnTheSlave_ = true;
        while (!toSlave_.empty()) {
            const std::string body = std::move(toSlave_.front());
            toSlave_.pop_front();
            swap();
            DataInP(body);
            swap();
        }
        takingOnTheSlave_ = false;
    }
    void takeOnTheMaster()
    {
        while (!toMaster_.empty()) {
            const std::string body = std::move(toMaster_.front());
            toMaster_.pop_front();
            receiveMessageP(body);
        }
    }

    Machine slave_;
    WarsEnd slavesEnd_;
    std::deque<std::string> toSlave_;
    std::deque<std::string> toMaster_;
    bool takingOnTheSlave_ = false;
    bool slaveIsIn_ = false;
};

// Answers every box Yes and every window at once, and keeps which machine
// showed which end.
class EndsShown final : public Prompts {
public:
    EndsShown() { setPrompts(this); }
    ~EndsShown() override { setPrompts(nullptr); }
    int messageBox(const std::string&, int, const std::string&) override { return Mb::Yes; }
    std::optional<std::string> inputBox(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
    int showModal(QDialog& form) override
    {
        const std::string machine = gbolIsMaster ? "master" : "slave";
        if (form.objectName() == "frmVictoryScreen")
            ends.push_back(machine + (form.windowTitle().startsWith(" VICTORY") ? " won" : " lost"));
        else if (form.objectName() == "frmScores")
            ends.push_back(machine + " in the hall of fame");
        else
            return 0;
        if (atEnd)
            atEnd(ends.back());
        return 0;
    }
    std::vector<std::string> ends;
    std::function<void(const std::string&)> atEnd;
};

// Runs events until done, as the game's own loop would: a surrender held for
// an action is looked at again on a timer, with no further event coming.
inline void runEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// After a test of one side of a network game and its war's end: a one-player
// game again, as the other tests expect it, with no register row and the
// message window, the test's map window's, gone with it.
inline void backToAOnePlayerGame()
{
    unloadMessageWindow();
    gbytGameType = GameType::OnePlayer;
    gbolIsMaster = true;
    gbytMyPlayerNumber = 1;
    gbytWhosTurn = 1;
    gbolIsFirstTurn = gbolIsRemoteAction = false;
    gbolEndGameDone = gbolGameOver = gbolLocalSideLost = gbolSurrenderNoticeSent = false;
    glngGameId = 0;
}
