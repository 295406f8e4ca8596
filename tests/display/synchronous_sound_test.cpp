// A synchronous sound holds the game to its end: no timer tick, no input
// event and no network message runs in the middle of it, so nothing can
// re-enter the game's code. What was due meanwhile runs right after.

#include "display/sound_switches.h"
#include "display/sounds.h"
#include "display/sounds_player.h"
#include "platform/pause.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QKeyEvent>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class KeyCatcher : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            keyAt = clock->elapsed();
        return QObject::event(e);
    }
    QElapsedTimer* clock = nullptr;
    qint64 keyAt = -1;
};

TEST(SynchronousSound, NothingRunsUntilItHasEnded)
{
    setSoundPlayer(nullptr); // the real player: silent where no device exists, the hold stands
    setPauseScale(1);
    const bool sound = gbolSoundOn;
    gbolSoundOn = true;

    // A connected pair of sockets with a message already on its way.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    ASSERT_TRUE(client.waitForConnected(2000));
    ASSERT_TRUE(server.waitForNewConnection(2000));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());

    QElapsedTimer clock;
    clock.start();
    qint64 timerAt = -1, socketAt = -1;
    QObject::connect(peer.get(), &QTcpSocket::readyRead, [&] { socketAt = clock.elapsed(); });
    KeyCatcher keys;
    keys.clock = &clock;
    QTimer::singleShot(50, [&] { timerAt = clock.elapsed(); });
    QCoreApplication::postEvent(&keys, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    client.write("21009030006;6~9;");
    client.flush();

    SoundPlayP(5); // "Error.wav", 0.3 s
    const qint64 endedAt = clock.elapsed();
    const QElapsedTimer after = clock;
    while ((timerAt < 0 || socketAt < 0 || keys.keyAt < 0) && after.elapsed() < endedAt + 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    gbolSoundOn = sound;
    setPauseScale(0);
    EXPECT_GE(endedAt, 300) << "the game held for the sound's length";
    EXPECT_GE(timerAt, endedAt) << "the timer due after 50 ms fired only after the sound";
    EXPECT_GE(keys.keyAt, endedAt) << "the key press waited for the sound";
    EXPECT_GE(socketAt, endedAt) << "the network message waited for the sound";
}

} // namespace
