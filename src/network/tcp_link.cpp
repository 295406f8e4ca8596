#include "network/tcp_link.h"

#include "model/error_log.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// A peer that vanishes without closing (a pulled cable, a sleeping laptop)
// sends nothing, and the other side, waiting for its turn, would wait for
// ever. After a minute of silence the system probes it every ten seconds;
// six unanswered probes lose the connection, about two minutes in all.
// A program that only waits still answers: its system does.
constexpr int kKeepAliveIdleSeconds = 60;
constexpr int kKeepAliveIntervalSeconds = 10;
constexpr int kKeepAliveProbes = 6;

// What the system keeps of the other machine's stream before TCP holds the
// sender back. Left to itself it grows to megabytes, which a flood of bad
// messages fills, and the connection test's answer waits behind them for
// seconds. This much still carries the largest world in a few round trips.
constexpr int kSystemReadBuffer = 256 * 1024;

void setUpPeerSocket(QTcpSocket& socket)
{
    // A purchase waits on the index query's round trip, and a short message
    // held back for the answer to the last one costs a delay each time.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.setSocketOption(QAbstractSocket::KeepAliveOption, 1);
    // What comes waits in the network rather than in this side's memory:
    // the socket keeps at most a slice of it.
    socket.setReadBufferSize(TcpLink::kReadSlice);
    socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kSystemReadBuffer);
    const auto fd = static_cast<int>(socket.socketDescriptor());
    for (const auto& [name, value] : {std::pair{TCP_KEEPIDLE, kKeepAliveIdleSeconds},
                                      std::pair{TCP_KEEPINTVL, kKeepAliveIntervalSeconds},
                                      std::pair{TCP_KEEPCNT, kKeepAliveProbes}})
        if (setsockopt(fd, IPPROTO_TCP, name, &value, sizeof value) != 0) {
            ErrorHandlerWriteErrorP(std::string("Keep-alive timing not set: ") + std::strerror(errno), "TcpLink");
            return;
        }
}

} // namespace

TcpLink::TcpLink(Events events, QObject* parent) : QObject(parent), events_(std::move(events)) {}

TcpLink::~TcpLink()
{
    // Going away is not a loss this side reports to itself.
    if (peer_)
        peer_->disconnect(this);
}

bool TcpLink::listen(uint16_t port)
{
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_->nextPendingConnection()) {
            // One peer only: a later caller is turned away at once.
            if (peer_ || lost_) {
                s->abort();
                s->deleteLater();
                continue;
            }
            adoptPeer(s);
            server_->close();
            events_.connected(0, {});
        }
    });
    connect(server_, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError e) {
        events_.connected(static_cast<int>(e) + 1, server_->errorString().toStdString());
    });
    return server_->listen(QHostAddress::Any, port);
}

std::string TcpLink::listenError() const { return server_ ? server_->errorString().toStdString() : std::string(); }

uint16_t TcpLink::listenPort() const { return server_ ? server_->serverPort() : 0; }
bool TcpLink::isListening() const { return server_ && server_->isListening(); }

void TcpLink::connectTo(const std::string& host, uint16_t port)
{
    auto* s = new QTcpSocket(this);
    connect(s, &QTcpSocket::connected, this, [this, s] {
        adoptPeer(s);
        events_.connected(0, {});
    });
    connect(s, &QTcpSocket::errorOccurred, this, [this, s](QAbstractSocket::SocketError e) {
        // Before the connection is up an error is a failed attempt; after
        // it, the disconnected signal reports the loss.
        if (peer_ != s && !lost_) {
            lost_ = true;
            events_.connected(static_cast<int>(e) + 1, s->errorString().toStdString());
        }
    });
    s->connectToHost(QString::fromStdString(host), port);
}

void TcpLink::adoptPeer(QTcpSocket* socket)
{
    peer_ = socket;
    setUpPeerSocket(*peer_);
    connect(peer_, &QTcpSocket::readyRead, this, &TcpLink::readPeer);
    connect(peer_, &QTcpSocket::disconnected, this, &TcpLink::lose);
    // Data that came with the connection is read at once.
    if (peer_->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, [this] { readPeer(); }, Qt::QueuedConnection);
}

// The socket does not report new data again while its report is being
// handled, and a message's handling may wait, letting events run, for the
// other machine's answer (the index query does). So the report only keeps
// what came; the messages are handed on from the event loop, where a wait
// inside one of them still hears of the next arrival. The link reads no
// faster than its messages are taken: a slice at a time, the next once the
// last one's messages are handed on.
void TcpLink::readPeer()
{
    if (!peer_ || lost_ || deliveryDue_ || reader_.overflowed())
        return;
    const QByteArray bytes = peer_->read(kReadSlice);
    const std::string_view piece(bytes.constData(), static_cast<size_t>(bytes.size()));
    for (std::string& text : reader_.feed(piece))
        inbox_.push_back(std::move(text));
    if (reader_.overflowed()) {
        handOn();
        // A message handed on may have dropped the link, with its own line.
        if (lost_)
            return;
        ErrorHandlerWriteErrorP("Message longer than " + std::to_string(FrameReader::kMaxFrame) +
                                    " bytes before its end mark; connection dropped",
                                "DataInP");
        lose();
        return;
    }
    if (!inbox_.empty() || peer_->bytesAvailable() > 0) {
        deliveryDue_ = true;
        QMetaObject::invokeMethod(this, [this] { deliver(); }, Qt::QueuedConnection);
    }
}

void TcpLink::deliver()
{
    deliveryDue_ = false;
    handOn();
    readPeer();
}

void TcpLink::handOn()
{
    while (!inbox_.empty() && !lost_) {
        const std::string text = std::move(inbox_.front());
        inbox_.pop_front();
        events_.dataIn(text);
    }
}

void TcpLink::lose()
{
    if (lost_)
        return;
    // The whole messages that came before the end are still handed on.
    do
        deliver();
    while (!lost_ && !reader_.overflowed() && peer_ && (!inbox_.empty() || peer_->bytesAvailable() > 0));
    if (lost_)
        return;
    lost_ = true;
    if (peer_) {
        // What came after the last end mark is half a message: dropped.
        if (reader_.pending() > 0)
            writePeerMessageLine("Connection lost in the middle of a message of " +
                                     std::to_string(reader_.pending()) + " bytes",
                                 "DataInP");
        letPeerGo();
    }
    events_.disconnected();
}

void TcpLink::send(const std::string& text)
{
    if (!isConnected())
        return;
    peer_->write(text.data(), static_cast<qint64>(text.size()));
    if (static_cast<size_t>(peer_->bytesToWrite()) > kMostWaiting)
        dropPeer("More than " + std::to_string(kMostWaiting) +
                     " bytes wait unsent for the other machine; connection dropped",
                 "DataOutP");
}

void TcpLink::dropPeer(const std::string& why, const std::string& procedureName)
{
    if (!isConnected())
        return;
    ErrorHandlerWriteErrorP(why, procedureName);
    // What waits either way is let go at once, and nothing more of this
    // peer is taken. The loss is reported from the event loop, as the other
    // machine's going away is: the sender may be in the middle of an action.
    lost_ = true;
    inbox_.clear();
    letPeerGo();
    QMetaObject::invokeMethod(this, [this] { events_.disconnected(); }, Qt::QueuedConnection);
}

void TcpLink::letPeerGo()
{
    peer_->disconnect(this);
    peer_->abort();
}

bool TcpLink::isConnected() const { return peer_ && !lost_ && peer_->state() == QAbstractSocket::ConnectedState; }

void TcpLink::writeOut(int limitMs)
{
    if (!isConnected())
        return;
    const QDeadlineTimer deadline(limitMs);
    while (peer_->bytesToWrite() > 0 && !deadline.hasExpired())
        if (!peer_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return;
}
