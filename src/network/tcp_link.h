#pragma once
// The TCP connection between the two machines: the slave listens on a port
// of all its addresses and takes one master; the master connects to the
// slave's address. Either way the link sends whole messages (the socket
// buffers what the network has not taken yet) and reports each received
// message, cut at its end mark, in arrival order. What it keeps of the
// connection is bounded: a peer that floods it is held back by TCP, and one
// that leaves too much unread loses the link.

#include "network/data_out.h"
#include "network/frame_reader.h"

#include <QObject>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class QTcpServer;
class QTcpSocket;

class TcpLink : public QObject, public MessageTransport {
public:
    struct Events {
        // status 0: the connection is up; else it failed (description says why).
        std::function<void(int status, const std::string& description)> connected;
        // One received message without its end mark.
        std::function<void(const std::string& text)> dataIn;
        // The connection was lost or closed; reported once.
        std::function<void()> disconnected;
    };

    // The most this side keeps of one connection either way: its own
    // messages the other machine has not taken yet, and the other machine's
    // messages kept for later. The largest world sent whole (a resumed game
    // on a 300 x 300 map, every piece slot filled) is 1.5 MB.
    static constexpr size_t kMostWaiting = 16 * 1024 * 1024;
    // The most the link takes from the socket before it hands on what that
    // completed.
    static constexpr qint64 kReadSlice = 64 * 1024;

    explicit TcpLink(Events events, QObject* parent = nullptr);
    ~TcpLink() override;

    // Slave: listens on port (0 picks a free one) of every address; false
    // when the port cannot be taken, and listenError() says why.
    bool listen(uint16_t port);
    std::string listenError() const;
    // The port listened on.
    uint16_t listenPort() const;
    bool isListening() const;
    // Master: connects to host (a name or an address) and port.
    void connectTo(const std::string& host, uint16_t port);

    // MessageTransport: text already holds its end mark. Dropped while no
    // connection is up.
    void send(const std::string& text) override;
    bool isConnected() const;
    // Writes out what the socket still holds for the other machine, waiting
    // at most limitMs: at the program's end no event loop will write it.
    void writeOut(int limitMs);
    // True once a connection was up and is gone, or a connect failed.
    bool isLost() const { return lost_; }
    // Ends a connection this side cannot keep (more than kMostWaiting
    // waits) as the other machine's going away does, with why as its one
    // line in the log, written however many lines the other machine's
    // messages have had: it tells why the game lost its link.
    void dropPeer(const std::string& why, const std::string& procedureName);

private:
    void adoptPeer(QTcpSocket* socket);
    // Reads at most kReadSlice bytes and keeps the messages they complete.
    void readPeer();
    // Hands on the messages kept so far, then reads on.
    void deliver();
    // Hands on the messages kept so far, in order.
    void handOn();
    void lose();
    // Hears no more of the peer and closes its socket at once.
    void letPeerGo();

    Events events_;
    QTcpServer* server_ = nullptr;
    QTcpSocket* peer_ = nullptr;
    FrameReader reader_;
    // Received whole, not yet handed on.
    std::deque<std::string> inbox_;
    bool deliveryDue_ = false;
    bool lost_ = false;
};
