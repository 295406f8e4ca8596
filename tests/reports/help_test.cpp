#include "display/frm_message.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/frm_message_state.h"
#include "model/money.h"
#include "model/names.h"
#include "model/pieces.h"
#include "network/frm_connect_form.h"
#include "platform/help_viewer.h"
#include "reports/help.h"
#include "setup/frm_game_setup.h"
#include "support/map_window.h"
#include "support/sounds_asked.h"
#include "support/world.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QMenu>
#include <QTextBrowser>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace {

class Help : public ::testing::Test {
protected:
    World world{30, 30};
    std::unique_ptr<FrmMap> map = mainWindowOverElevenSquares();
    SoundsAsked sounds;

    static QString page() { return helpViewer().currentPage(); }

    static QString pageText(const QString& page)
    {
        QFile file(QStringLiteral(":/help/") + page);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    static QString plainText(const QString& html)
    {
        return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
    }

    // What the pages set in bold: the captions they name.
    static QStringList boldTexts()
    {
        static const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"),
                                             QRegularExpression::DotMatchesEverythingOption);
        QStringList named;
        for (const QString& page : QDir(QStringLiteral(":/help")).entryList())
            for (const auto& m : bold.globalMatch(pageText(page)))
                named << plainText(m.captured(1));
        return named;
    }

    // The captions of a menu's entries a player can see, its submenus' titles
    // and entries included.
    static void addEntries(const QMenu* menu, QStringList& captions)
    {
        ASSERT_NE(menu, nullptr);
        for (const QAction* entry : menu->actions()) {
            if (entry->isSeparator() || !entry->isVisible())
                continue;
            captions << entry->text();
            if (entry->menu())
                addEntries(entry->menu(), captions);
        }
    }

    static void click(QWidget* w, QPoint at = {3, 3})
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, at, w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
};

TEST_F(Help, ContentsOpensTheContentsEveryTime)
{
    showHelpTopic(13);
    ASSERT_EQ(page(), "topic13.html");
    map->mnuContents->trigger();
    EXPECT_EQ(page(), "contents.html");
    EXPECT_TRUE(helpViewer().isVisible());
}

// Left to the window manager, the help window opened with its bottom below
// a 768-row screen; the game places it itself, as it does the main window.
TEST_F(Help, TheWindowOpensCentredInTheAvailableArea)
{
    map->mnuContents->trigger();
    const QRect frame = helpViewer().frameGeometry();
    const QRect inside = helpViewer().geometry();
    const QRect available = helpViewer().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(frame));
    // Placed before the window manager framed it, it may stand off the
    // middle by the frame's thickness until the frame is known.
    const int thickness = frame.width() - inside.width() + frame.height() - inside.height();
    EXPECT_LE((frame.center() - available.center()).manhattanLength(), thickness)
        << frame.x() << "," << frame.y() << " in " << available.width() << "x" << available.height();
}

TEST_F(Help, ATopicWithNoPageOpensTheContents)
{
    const struct {
        int topic;
        const char* page;
    } rows[] = {{84, "topic84.html"}, {40, "topic40.html"}, {23, "topic23.html"}, {7, "contents.html"},
                {-1, "contents.html"}, {99999, "contents.html"}};
    for (const auto& row : rows) {
        showHelpTopic(row.topic);
        EXPECT_EQ(page(), row.page) << row.topic;
    }
}

TEST_F(Help, TheInvalidAddressTopicIsTheOneTheConnectionErrorNames)
{
    showHelpTopic(40);
    EXPECT_EQ(helpViewer().windowTitle(), "Torvane Help");
    EXPECT_TRUE(helpViewer().txtHelp->toPlainText().startsWith("Invalid IP Address"));
}

// "?" then a press on the radar opens the radar's page; the radar itself
// never hears of the press, so the map stays where it was.
TEST_F(Help, WhatsThisOpensTheClickedControlsTopicInsteadOfActing)
{
    map->hsbMap->setValue(4);
    map->vsbMap->setValue(6);
    showHelpContents();
    map->cmdQ1->click();
    EXPECT_TRUE(sounds.played(8));
    EXPECT_TRUE(isWhatsThisMode());
    click(map->picViewer, {40, 40});
    EXPECT_EQ(page(), "topic23.html");
    EXPECT_FALSE(isWhatsThisMode());
    EXPECT_EQ(map->hsbMap->value(), 4);
    EXPECT_EQ(map->vsbMap->value(), 6);
    // The press after it reaches the control again.
    click(map->cmdQ1);
    EXPECT_TRUE(isWhatsThisMode());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(map->picViewer, &escape);
    EXPECT_FALSE(isWhatsThisMode());
    // Outside the mode the same press moves the view.
    click(map->picViewer, {40, 40});
    EXPECT_NE(map->hsbMap->value(), 4);
}

TEST_F(Help, EveryControlOfTheMainWindowHasItsPage)
{
    const QWidget* controls[] = {map->picMap,           map->picScrollMap,   map->vsbMap,         map->hsbMap,
                                 map->cmdQ1,            map->txtInfoBar,     map->txtMessage,     map->freMap,
                                 map->lblLand,          map->lblAir,         map->lblSea,         map->imgBuy[1],
                                 map->cmdBuy,           map->lblBankAccount, map->lblDay,         map->cmdStop,
                                 map->lblPlayer1Income, map->pbrPlayer2,     map->lblWhosUp,      map->lblOil,
                                 map->lblPlayer2Funds,  map->cmdRadarScreen, map->picViewer,      map->picMapMaker,
                                 map->optColor[1],      map->picMovie,       map->cmdReadMessage, map->cmdTestConnection};
    for (const QWidget* w : controls) {
        ASSERT_NE(w, nullptr);
        const int topic = helpTopicOf(w);
        EXPECT_NE(topic, 0) << w->objectName().toStdString();
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/help/topic%1.html").arg(topic)))
            << w->objectName().toStdString();
    }
}

// A player finds every menu entry, game kind and 2-Player Setup choice in the
// book under the caption the game shows.
TEST_F(Help, EveryMenuEntryAndSetupChoiceIsNamedInTheBook)
{
    QStringList captions;
    for (const char* menu : {"mnuFile", "mnuReports", "mnuPreferences", "mnuHelp", "mnuMapMakerFile", "mnuTools"})
        addEntries(map->findChild<QMenu*>(menu), captions);
    captions << map->mnuSurrender->text();
    FrmGameSetup setup;
    for (int kind = 0; kind < setup.cboGameType->count(); ++kind)
        captions << setup.cboGameType->itemText(kind);
    captions << setup.optOpponent[1]->text() << setup.optOpponent[2]->text() << setup.cmdBegin->text();
    FrmConnect connect;
    captions << connect.lblSlave->text() << connect.lblMaster->text() << connect.lblYourComPort->text()
             << connect.cmdSlaveIpNum->text() << connect.cmdConnect->text() << connect.cmdCancel->text();

    const QStringList named = boldTexts();
    for (QString caption : captions) {
        caption = caption.remove(QLatin1Char('&')).simplified();
        EXPECT_TRUE(named.contains(caption)) << caption.toStdString();
    }
}

// The game buys with a press of the buy button and then a click on one's own
// city; the pages that teach buying give the steps in that order.
TEST_F(Help, BuyingPressesTheBuyButtonBeforeTheCityIsClicked)
{
    static const QRegularExpression press(QStringLiteral("press the buy button"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression click(QStringLiteral("click your (city|capital)"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const char* page : {"topic17.html", "topic84.html"}) {
        const QString text = plainText(pageText(QString::fromLatin1(page)));
        const qsizetype pressed = text.indexOf(press);
        const qsizetype clicked = text.indexOf(click);
        ASSERT_GE(pressed, 0) << page;
        EXPECT_GT(clicked, pressed) << page;
    }
}

// Each page that speaks of oil gives the rule the gauge counts by: every
// piece the gauge counts stands among the oil users, every one it leaves out
// among those that use none, and the gauge's reading of a side with only
// its capital, then with an Oil Rig, stands on the page as the desk shows it.
TEST_F(Help, TheOilPagesGiveTheRuleTheGaugeCountsBy)
{
    world.land(2, 2, 28, 28);
    world.city(Own::Green, 3, 3);
    world.city(Own::Red, 25, 25);
    QStringList readings;
    CosmeticAdjustOilStatusP();
    readings << map->lblOil->text();
    piece(world.unit(Typ::OilRig, Own::Green, 5, 5)).Val = 10;
    CosmeticAdjustOilStatusP();
    readings << map->lblOil->text();

    QStringList oilUsers;
    QStringList oilFree;
    for (uint8_t type = Typ::Infantry; type <= Typ::Patriot; ++type) {
        if (type == Typ::City)
            continue;
        const int16_t before = gintOilUsed;
        world.unit(type, Own::Green, 10, type);
        CosmeticAdjustOilStatusP();
        const std::string name = GetUnitNameF(0, type);
        (gintOilUsed > before ? oilUsers : oilFree) << QString::fromStdString(name.substr(0, name.rfind('-')));
    }
    ASSERT_FALSE(oilUsers.isEmpty());
    ASSERT_FALSE(oilFree.isEmpty());
    for (const QString& reading : readings)
        ASSERT_TRUE(reading.startsWith(QStringLiteral("Oil Status = "))) << reading.toStdString();

    // The words from a lead-in to the end of its sentence.
    const auto sentence = [](const QString& text, const QString& lead) {
        const qsizetype from = text.indexOf(lead);
        return from < 0 ? QString() : text.mid(from, text.indexOf(QLatin1Char('.'), from) - from);
    };
    const auto names = [](const QString& words, const QString& name) {
        return words.contains(QRegularExpression(QStringLiteral("(?<!\\w)") + QRegularExpression::escape(name) +
                                                 QStringLiteral("(?!\\w)")));
    };
    for (const char* page : {"topic22.html", "topic17.html"}) {
        SCOPED_TRACE(page);
        const QString text = plainText(pageText(QString::fromLatin1(page)));
        const QString usersLine = sentence(text, QStringLiteral("Oil users:"));
        const QString noneLine = sentence(text, QStringLiteral("These use no oil:"));
        if (usersLine.isEmpty() || noneLine.isEmpty()) {
            ADD_FAILURE() << "the page has no \"Oil users:\" or no \"These use no oil:\"";
            continue;
        }
        for (const QString& name : oilUsers) {
            EXPECT_TRUE(names(usersLine, name)) << name.toStdString() << " uses oil: " << usersLine.toStdString();
            EXPECT_FALSE(names(noneLine, name)) << name.toStdString() << " uses oil: " << noneLine.toStdString();
        }
        for (const QString& name : oilFree) {
            EXPECT_TRUE(names(noneLine, name)) << name.toStdString() << " uses none: " << noneLine.toStdString();
            EXPECT_FALSE(names(usersLine, name)) << name.toStdString() << " uses none: " << usersLine.toStdString();
        }
        for (const QString& reading : readings) {
            const QRegularExpression whole(QRegularExpression::escape(reading) + QStringLiteral("(?!\\d)"));
            EXPECT_TRUE(text.contains(whole)) << reading.toStdString();
        }
    }
}

// The page on updating the radar says on which maps the game shows the
// radar at all: the side past which a start hides it is the game's own.
TEST_F(Help, TheRadarPageSaysOnWhichMapsTheRadarIsShown)
{
    const int side = kRadarLargestMapSide;
    const QString text = plainText(pageText(QStringLiteral("topic24.html")));
    const QString rule = QStringLiteral("The radar and its Update button are shown unless the map has more than "
                                        "%1 columns and more than %1 rows: a %1 x %1 map shows them, a %2 x %2 "
                                        "map and every larger one hides them for the whole game, in the map maker "
                                        "too.")
                             .arg(side)
                             .arg(side + 1);
    EXPECT_TRUE(text.contains(rule)) << text.toStdString();
}

// A unit asleep inside a city or a Transport wakes as any sleeping unit
// when an enemy comes into sight, and otherwise through the information
// window's list; a rider goes ashore by its own step: both pages that teach
// units and orders say so, naming the window's button as it reads, and say
// what a Shift and right click wakes.
TEST_F(Help, TheUnitsAndOrdersPagesTellHowARiderWakesAndGoesAshore)
{
    const FrmMessage window(map.get());
    const QString activate = window.cmdActivate->text().remove(QLatin1Char('&'));
    for (const char* page : {"topic30.html", "topic31.html"}) {
        SCOPED_TRACE(page);
        const QString text = plainText(pageText(QString::fromLatin1(page)));
        for (const QString& told :
             {QStringLiteral("A sleeping rider (on sentry) wakes as any sleeping unit does: when an enemy comes into "
                             "sight at the start of your turn"),
              QStringLiteral("right-click its city or container; in the information window click the picture"),
              QStringLiteral("choose the unit in the list that opens and press ") + activate,
              QStringLiteral("goes ashore with a step onto a land square beside it"),
              QStringLiteral("A Shift and right click on a unit of yours wakes the top unit of its square")})
            EXPECT_TRUE(text.contains(told)) << told.toStdString();
    }
}

// Every order of the Orders menu that has a key, the caption naming it as
// "(A)", has that key in the key list of the Orders and Keys page.
TEST_F(Help, TheOrdersPageGivesTheKeyOfEveryOrderInTheMenu)
{
    static const QRegularExpression keyOfCaption(QStringLiteral("\\((\\w)\\)$"));
    const QString page = pageText(QStringLiteral("topic31.html"));
    const QString keyList = page.left(page.indexOf(QStringLiteral("</ul>")));
    int keys = 0;
    for (const QAction* entry : map->mnuOrders->actions()) {
        const QRegularExpressionMatch key = keyOfCaption.match(entry->text());
        if (!key.hasMatch())
            continue;
        ++keys;
        EXPECT_TRUE(keyList.contains(QStringLiteral("<b>") + key.captured(1) + QStringLiteral("</b>")))
            << entry->text().toStdString();
    }
    EXPECT_GE(keys, 14);
}

TEST_F(Help, AboutShowsTheVersionBesideTheGame)
{
    map->mnuAbout->trigger();
    ASSERT_TRUE(isMessageWindowLoaded());
    EXPECT_EQ(gstrMessageText.substr(0, 25), "Torvane     Version 2.0\r\n");
    EXPECT_EQ(gintMessagePicture, 43);
    EXPECT_EQ(gbytMessageOwner, 1);
    EXPECT_EQ(gbytMessageFrames, 4);
    EXPECT_EQ(gstrMessageCaption, "About Torvane");
    auto* window = qApp->findChild<FrmMessage*>();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = qobject_cast<FrmMessage*>(w))
            window = m;
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    unloadMessageWindow();
}

} // namespace
