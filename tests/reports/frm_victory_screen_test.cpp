/*
 * Tests that FrmVictoryScreen::Form_Load builds its caption, read-only text and 325 x 200 picture
 * from gstrSetupName, gbolLocalSideLost, gintMessagePicture and gstrMessageText. They also test
 * that both resource pictures are grey only, with 8 to 16 distinct shades.
 */
#include "display/frm_message_state.h"
#include "reports/frm_victory_screen.h"
#include "setup/setup_outputs.h"
#include "turns/end_game.h"

#include <QLabel>
#include <QPixmap>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <set>

namespace {

// One case: the globals to set and the caption and resource picture expected from them.
struct Row {
    const char* name;
    std::string setupName;
    bool lost;
    int16_t picture;
    const char* caption;
    const char* resource;
};

TEST(FrmVictoryScreen, CaptionPictureAndTextFollowTheInputs)
{
    const Row rows[] = {
        {"Anna wins", "Anna", false, 1, " VICTORY FOR ANNA!", ":/victory/victory.png"},
        {"Anna loses", "Anna", true, 2, " DEFEAT FOR ANNA!", ":/victory/defeat.png"},
        {"no name", "", false, 1, " VICTORY FOR !", ":/victory/victory.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        gstrSetupName = row.setupName;
        gbolLocalSideLost = row.lost;
        gintMessagePicture = row.picture;
        gstrMessageText = std::string("The text of ") + row.name;
        FrmVictoryScreen f;
        f.Form_Load();
        EXPECT_EQ(f.windowTitle().toStdString(), row.caption);
        EXPECT_EQ(f.txtVictoryScreen->toPlainText().toStdString(), gstrMessageText);
        EXPECT_TRUE(f.txtVictoryScreen->isReadOnly());
        const QImage shown = f.picVictoryScreen->pixmap().toImage();
        EXPECT_EQ(shown, QPixmap(row.resource).toImage());
        EXPECT_EQ(shown.size(), QSize(325, 200));
    }
    // Resets the flag so later tests start from a win.
    gbolLocalSideLost = false;
}

TEST(FrmVictoryScreen, PicturesAreSixteenShadesOfGrey)
{
    for (const char* name : {":/victory/victory.png", ":/victory/defeat.png"}) {
        // Converted to RGB32 so each pixel reads back as a comparable QRgb, whatever format the
        // file is stored in.
        const QImage picture = QImage(name).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(picture.isNull()) << name;
        std::set<QRgb> shades;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb c = picture.pixel(x, y);
                // Every pixel must have equal red, green and blue.
                ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
                shades.insert(c);
            }
        EXPECT_LE(shades.size(), 16u) << name;
        EXPECT_GE(shades.size(), 8u) << name << " is a picture, not a plain fill";
    }
}

} // namespace
