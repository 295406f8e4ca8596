// The main window's controls, its map picture's drawing of the sprite images,
// and what the rules tell it through the map display.

#include "combat/darkness_mask.h"
#include "combat/experience.h"
#include "display/frm_map.h"
#include "display/map_display.h"
#include "display/map_view.h"
#include "display/painters_surfaces.h"
#include "display/picture_box.h"
#include "display/sprite_images.h"
#include "model/buying.h"
#include "model/pieces.h"
#include "support/map_window.h"
#include "support/world.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(FrmMapTest, EveryControlCarriesItsName)
{
    // Object names are looked up recursively through the window's children with findChild, and a
    // missing one reports its own name through the streamed message.
    FrmMap f;
    const char* widgets[] = {"vsbMap", "picMap", "picScrollMap", "hsbMap", "cmdQ1", "txtInfoBar", "txtMessage",
                             "freMap", "lblLand", "lblAir", "lblSea", "imgBuy1", "imgBuy2", "imgBuy3", "shpBuy1",
                             "shpBuy2", "shpBuy3", "cmdBuy", "lblBankAccount", "lblDay", "cmdStop",
                             "lblPlayer1Income", "pbrPlayer1", "lblPlayer2Income", "pbrPlayer2", "lblWhosUp",
                             "cmdRadarScreen", "picViewer", "shpViewer", "picMapMaker", "optColor1", "optColor2",
                             "lblOil", "lblOilStatus1", "lblOilStatus2", "lblPlayer2Funds", "picMovie",
                             "cmdReadMessage", "cmdTestConnection", "lblCredits"};
    // Each name must belong to a QWidget; a control that exists but is not a widget would fail
    // here as well.
    for (const char* name : widgets)
        EXPECT_NE(f.findChild<QWidget*>(name), nullptr) << name;
    // Timers and menu actions are not widgets, so these names are searched as plain QObjects.
    for (const char* name : {"tmrBlink", "tmrCapital1", "tmrCapital2", "mnuReportsStrategicMap",
                             "mnuToolsStrategicMap", "mnuSoundOn", "mnuSpeechOff", "mnuMovementOff", "mnuSoundOff"})
        EXPECT_NE(f.findChild<QObject*>(name), nullptr) << name;
    EXPECT_EQ(f.objectName(), "frmMap");
    // The imgBuy and lblOilStatus arrays are indexed so that element 2 is the control whose name
    // ends in 2.
    EXPECT_EQ(f.imgBuy[2]->objectName(), "imgBuy2");
    EXPECT_EQ(f.lblOilStatus[2]->objectName(), "lblOilStatus2");
}

TEST(FrmMapTest, DesignCaptionsAndSizes)
{
    FrmMap f;
    // Each pair holds what the control shows and the design caption it must match; the loop below
    // compares them one pair at a time.
    const std::pair<QString, QString> captions[] = {
        {f.freMap->title(), "General's Desk "},
        {f.cmdBuy->text(), "Buy Infantry $450"},
        {f.lblBankAccount->text(), "Funds = $1000"},
        {f.lblDay->text(), "Day Number = 1"},
        {f.cmdStop->text(), "STOP!"},
        {f.lblWhosUp->text(), "Player1's Turn"},
        {f.cmdRadarScreen->text(), "Update"},
        {f.optColor[1]->text(), "Green"},
        {f.lblPlayer2Funds->text(), "CPU$ = $1000"},
        {f.cmdReadMessage->text(), "Read/Clear Message"},
        {f.cmdTestConnection->text(), "Test Connection"},
        {f.txtMessage->text(), ""},
        {f.txtMessage->placeholderText(), "Type message here, then hit <ENTER> to send."},
        {f.cmdQ1->text(), "?"},
    };
    for (const auto& [shown, expected] : captions)
        EXPECT_EQ(shown, expected);
    // The sizes the first layout counts with.
    EXPECT_EQ(f.vsbMap->width(), 17);
    EXPECT_EQ(f.hsbMap->height(), 17);
    EXPECT_EQ(f.freMap->width(), 139);
    EXPECT_EQ(f.txtInfoBar->height(), 34);
    // The window starts with the info bar read-only, Update disabled, the message line and CPU
    // funds hidden, Green chosen and sound on.
    EXPECT_TRUE(f.txtInfoBar->isReadOnly());
    EXPECT_FALSE(f.cmdRadarScreen->isEnabled());
    EXPECT_TRUE(f.txtMessage->isHidden());
    EXPECT_TRUE(f.optColor[1]->isChecked());
    EXPECT_TRUE(f.lblPlayer2Funds->isHidden());
    EXPECT_FALSE(f.lblPlayer2Funds->isEnabled());
    EXPECT_TRUE(f.mnuSoundOn->isChecked());
}

TEST(FrmMapTest, WindowIsTheOpenMapDisplayWhileItLives)
{
    EXPECT_EQ(frmMap(), nullptr);
    {
        FrmMap f;
        // Constructing an FrmMap registers it, so both frmMap() and mapDisplay() return this
        // window while it is in scope.
        EXPECT_EQ(frmMap(), &f);
        EXPECT_EQ(&mapDisplay(), static_cast<MapDisplay*>(&f));
        // infoBarText is a global, and infoBarChanged makes the open display copy it into its info
        // bar.
        infoBarText = "Infantry-902 moved.";
        mapDisplay().infoBarChanged();
        EXPECT_EQ(infoBarShown(f), "Infantry-902 moved.");
    }
    // When the destructor runs, the window unregisters itself and mapDisplay() no longer refers to
    // an FrmMap.
    EXPECT_EQ(frmMap(), nullptr);
    EXPECT_EQ(dynamic_cast<FrmMap*>(&mapDisplay()), nullptr);
}

// Sprite images are drawn over the terrain in z-order; a hidden one is not.
TEST(FrmMapTest, SpriteImagesAreDrawnInZOrder)
{
    World w(30, 30);
    w.land(2, 2, 6, 6);
    const int32_t city = w.city(Own::Green, 3, 3);
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 3, 3);
    // Each picture is a solid 32 by 32 colour, so one sampled pixel tells which image is on top.
    auto solid = [](const QColor& c) {
        QImage i(32, 32, QImage::Format_RGB32);
        i.fill(c);
        return i;
    };
    setImagePicture(GetICIF(city), solid(Qt::red));
    setImagePicture(GetICIF(unit), solid(Qt::blue));
    FrmMap f;
    // The scroll picture covers the whole 30 by 30 map, 960 by 960 pixels, and the visible picture
    // covers 11 by 11 squares.
    f.picScrollMap->setGeometry(0, 0, 30 * 32, 30 * 32);
    f.picMap->resize(11 * 32, 11 * 32);
    // Samples the centre of the cell whose top-left corner is at pixel (64, 64); with 32-pixel
    // squares, (2 * 32 + 16) is 80, where square (3, 3) is expected.
    auto shown = [&] { return f.picScrollMap->grab().toImage().pixelColor(2 * 32 + 16, 2 * 32 + 16); };

    spriteImage(GetICIF(city)).zOrder = 1;
    spriteImage(GetICIF(unit)).zOrder = 2;
    piece(w.square(3, 3)).OcT = OcT::Empty; // nothing to raise: the order stands
    EXPECT_EQ(shown(), QColor(Qt::blue));
    // Dropping the unit below the city's z-order 1 leaves the red city on top.
    spriteImage(GetICIF(unit)).zOrder = 0;
    EXPECT_EQ(shown(), QColor(Qt::red));
    // A hidden image is skipped, so the blue unit shows even though its z-order is lower.
    spriteImage(GetICIF(city)).visible = false;
    EXPECT_EQ(shown(), QColor(Qt::blue));
    // imageAt reports the topmost visible image at a point; (65, 65) lies just inside the same
    // cell.
    EXPECT_EQ(f.picScrollMap->imageAt({2 * 32 + 1, 2 * 32 + 1}), GetICIF(unit));
}

namespace {

// Registers itself as the map display for its lifetime and records each squaresChanged range
// instead of repainting.
class RecordedDisplay : public MapDisplay {
public:
    RecordedDisplay() { setMapDisplay(this); }
    ~RecordedDisplay() override { setMapDisplay(nullptr); }
    void squaresChanged(int32_t first, int32_t last) override { ranges.emplace_back(first, last); }
    std::vector<std::pair<int32_t, int32_t>> ranges;
};

} // namespace

// The darkness mask covers the block of squares around the piece; its
// pixels beyond the map's edges cover nothing.
TEST(FrmMapTest, DarknessMaskRepaintsTheBlockAroundThePiece)
{
    struct Row {
        const char* name;
        int16_t row, column, radius;
        std::vector<std::pair<int32_t, int32_t>> ranges;
    };
    // Squares are numbered (row - 1) * 30 + column; a piece at (5, 5) with radius 1 reports rows 4
    // to 6, columns 4 to 6, so the first range is 94 to 96.
    const Row rows[] = {
        {"inside the map", 5, 5, 1, {{3 * 30 + 4, 3 * 30 + 6}, {4 * 30 + 4, 4 * 30 + 6}, {5 * 30 + 4, 5 * 30 + 6}}},
        {"top-left corner", 1, 1, 1, {{1, 2}, {31, 32}}},
        {"bottom-right corner, radius 2", 30, 30, 2, {{27 * 30 + 28, 27 * 30 + 30}, {28 * 30 + 28, 28 * 30 + 30},
                                                       {29 * 30 + 28, 29 * 30 + 30}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        World w(30, 30);
        const int32_t unit = w.unit(Typ::Infantry, Own::Green, r.row, r.column);
        // A fresh recorder for each row starts with no ranges and unregisters when the iteration
        // ends.
        RecordedDisplay display;
        DarknessMaskP(unit, r.radius);
        EXPECT_EQ(display.ranges, r.ranges);
    }
}

// Age plus three times the battles, each step a 16-bit value: an overflow
// is logged and gives 0.
TEST(FrmMapTest, ExperienceIsAgePlusThreeTimesTheBattles)
{
    World w(30, 30);
    const int32_t unit = w.unit(Typ::Infantry, Own::Green, 4, 4);
    struct Row {
        int16_t age, battles;
        int32_t experience;
    };
    // For example, 5 + 3 * 1 = 8; with 10900 battles, 3 * 10900 = 32700, and adding an age of 67
    // reaches exactly 32767.
    const Row rows[] = {
        {5, 1, 8},
        {0, 0, 0},
        {67, 10900, 32767},
        {68, 10900, 32768}, // the sum is wider than its parts
        {-100, 11000, 0}, // three times the battles overflows, though the sum would fit
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.battles);
        piece(unit).Age = r.age;
        piece(unit).Bat = r.battles;
        EXPECT_EQ(GetExperienceF(unit), r.experience);
    }
}

// Every caption the Buy button can take fits it whole at its font
// ("Buy Heavy Tank $1150" keeps its first letter).
TEST(FrmMapTest, EveryBuyCaptionFitsTheBuyButton)
{
    FrmMap f;
    // Runs every type code from Infantry to IcbmSub inclusive.
    for (uint8_t type = Typ::Infantry; type <= Typ::IcbmSub; ++type) {
        const QString caption = QString::fromStdString(buyCaption(type));
        SCOPED_TRACE(caption.toStdString());
        f.cmdBuy->setText(caption);
        // The size hint is the width the caption needs at the button's font, and it must not
        // exceed the button's fixed width.
        EXPECT_LE(f.cmdBuy->sizeHint().width(), f.cmdBuy->width());
    }
}
