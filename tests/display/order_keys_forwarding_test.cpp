// What the radar, its "Update" button and the strategic map pass on to the
// order dispatcher when a key is typed on them, recorded where they hand the
// keys over (what the orders then do is the dispatcher's own business).

#include "display/frm_map.h"
#include "display/frm_viewer.h"
#include "display/order_keys.h"
#include "display/picture_box.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

// A key typed on w, as the window system delivers it.
void typeKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(w, &release);
}

class OrderKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        twoCapitalsWorld().start();
        map = std::make_unique<FrmMap>();
        setOrderKeyRecorder([this](uint8_t key, uint8_t shift) { received.emplace_back(key, shift); });
    }
    void TearDown() override
    {
        setOrderKeyRecorder({});
        if (FrmViewer* v = frmViewer())
            v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        map.reset();
    }
    std::vector<uint8_t> keysReceived() const
    {
        std::vector<uint8_t> keys;
        for (const auto& [key, shift] : received)
            keys.push_back(key);
        return keys;
    }

    std::unique_ptr<FrmMap> map;
    std::vector<std::pair<uint8_t, uint8_t>> received;
};

TEST_F(OrderKeys, TheStrategicMapPassesOnOnlyCentreDestinationEndTurnAndWait)
{
    frmViewerShow();
    FrmViewer* v = frmViewer();
    ASSERT_NE(v, nullptr);
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        typeKey(v->picViewer, static_cast<Qt::Key>(key));
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Space, Qt::Key_1, Qt::Key_Return})
        typeKey(v->picViewer, key);
    EXPECT_EQ(keysReceived(), (std::vector<uint8_t>{67, 68, 69, 87})) << "C, D, E and W only";
}

TEST_F(OrderKeys, TheRadarAndItsUpdateButtonPassOnEveryKey)
{
    typeKey(map->picViewer, Qt::Key_N);
    typeKey(map->picViewer, Qt::Key_Left);
    typeKey(map->cmdRadarScreen, Qt::Key_S, Qt::ShiftModifier);
    typeKey(map->cmdRadarScreen, Qt::Key_Home);
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(keysReceived(), (std::vector<uint8_t>{78, 37, 83, 36})) << "N, left arrow, S, Home";
    EXPECT_EQ(received[2].second, 1) << "Shift travels with the key";
}

} // namespace
