#include "display/frm_message.h"
#include "display/frm_report.h"
#include "display/map_view.h"
#include "display/picture_box.h"
#include "display/radar_state.h"
#include "display/frm_message_state.h"
#include "model/buying.h"
#include "model/money.h"
#include "model/names.h"
#include "model/piece_life.h"
#include "model/pieces.h"
#include "network/frm_connect_form.h"
#include "platform/help_viewer.h"
#include "reports/help.h"
#include "reports/statistics_report.h"
#include "setup/city_names.h"
#include "setup/frm_game_setup.h"
#include "support/map_window.h"
#include "support/scripted_prompts.h"
#include "support/sounds_asked.h"
#include "support/world.h"
#include "turns/end_game.h"
#include "turns/frm_end_turn.h"
#include "turns/human_turn.h"
#include "turns/map_click.h"
#include "turns/order_dispatcher.h"
#include "turns/turn_state.h"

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

#include <utility>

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

// Waking a unit inside a city takes a click on the information window's
// picture before Activate Unit shows. While the current unit stands on the
// city's square its picture tops the city's, so a right click there shows
// that unit; once N or W has passed the walk on, the same click shows the
// city again. The Map page gives both, as the game does them.
TEST_F(Help, TheMapPageTellsHowTheUnitsInsideACityAreReached)
{
    const std::vector<std::string> names = std::exchange(gstrCityNames, {"", "Avalon", "Brigadoon", "Camelot"});
    for (const uint8_t key : {uint8_t{'N'}, uint8_t{'W'}}) {
        SCOPED_TRACE(key);
        World w(30, 30);
        w.land(2, 2, 28, 28);
        w.city(Own::Green, 3, 3);
        w.city(Own::Red, 25, 25);
        const int32_t city = w.city(Own::Green, 8, 8);
        const int32_t tank = w.unit(Typ::LiteTank, Own::Green, 8, 8);
        const int32_t other = w.unit(Typ::Infantry, Own::Green, 12, 12);
        w.start();
        piece(tank).Spd = 4;
        piece(other).Spd = 2;
        glngTurnWalkIndex = 0;
        HumanTurnP();
        map->tmrBlink_Timer();
        ASSERT_EQ(gCPI, tank);

        ScriptedPrompts prompts;
        const auto rightClickOnTheCitysSquare = [&] {
            prompts.expectModal("frmMessage", [](QDialog&) { return 0; });
            const int16_t image = map->picScrollMap->imageAt({7 * 32 + 16, 7 * 32 + 16});
            ImagePieceMouseDownP(image, 2, 0, 0, 0);
            return glngMessagePiece;
        };
        EXPECT_EQ(rightClickOnTheCitysSquare(), tank);
        GlobalMenusP(key, 0);
        EXPECT_EQ(gCPI, other);
        EXPECT_EQ(rightClickOnTheCitysSquare(), city);
        EXPECT_TRUE(prompts.allAnswered());
    }
    gstrCityNames = names;

    const FrmMessage window(map.get());
    const QString activate = window.cmdActivate->text().remove(QLatin1Char('&'));
    const QString text = plainText(pageText(QStringLiteral("topic10.html")));
    for (const QString& told :
         {QStringLiteral("For a unit inside a city or a container, right-click the city or container; in the "
                         "information window click the picture in its top left corner, choose the unit in the list "
                         "that opens and press ") +
              activate,
          QStringLiteral("While the current unit stands on a city's square, its picture covers the city's: a right "
                         "click there shows that unit, not the city."),
          QStringLiteral("Press N (done for this turn) or W (wait) and the walk passes on to your next unit; once "
                         "the city's own picture shows again, right-click it to reach the units inside.")})
        EXPECT_TRUE(text.contains(told)) << told.toStdString();
}

// E opens the end-turn question; only its End Turn button ends the turn.
// The pages that teach E name the question's buttons as they read.
TEST_F(Help, ThePagesSayThatEAsksBeforeTheTurnEnds)
{
    const FrmEndTurn question;
    const QString endTurn = question.cmdEndTurn->text().remove(QLatin1Char('&'));
    const QString buyUnits = question.cmdBuyUnits->text().remove(QLatin1Char('&'));
    const struct {
        const char* page;
        QString told;
    } rows[] = {
        {"topic31.html", QStringLiteral("E asks whether to end your turn: press %1 to end it, or %2 to go on with it.")
                             .arg(endTurn, buyUnits)},
        {"topic84.html", QStringLiteral("When every unit has moved, the game asks whether to end the turn: press "
                                        "%1. E asks the same question at any time.")
                             .arg(endTurn)},
    };
    static const QRegularExpression endsAtOnce(QStringLiteral("\\bE ends"));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page);
        const QString text = plainText(pageText(QString::fromLatin1(row.page)));
        EXPECT_TRUE(text.contains(row.told)) << row.told.toStdString();
        EXPECT_FALSE(text.contains(endsAtOnce)) << "the page still has E end the turn at once";
    }
}

// A war lost against the computer scores the cities' worth at 47% twice:
// the page's examples are the figures the Statistics Report shows, the
// worth worked back from the income, under the cities' own at $150.
TEST_F(Help, TheScorePageWorksALostWarWithTheReportsFigures)
{
    world.land(2, 2, 28, 28);
    const int32_t capital = world.city(Own::Green, 3, 3);
    world.city(Own::Red, 25, 25);
    const int32_t city = world.city(Own::Green, 10, 10);
    world.start();
    AssignDeadValuesP(capital);
    gbolLocalSideLost = true;
    const QString text = plainText(pageText(QStringLiteral("topic51.html")));
    const struct {
        int16_t worth;
        int16_t shownWorth;
        const char* told;
    } rows[] = {
        {150, 148, "An income of $%2 shows a \"City $Amt\" of $%1 and a score of %3;"},
        {300, 300, "an income of $%2 shows $%1 and a score of %3."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.worth);
        piece(city).Val = row.worth;
        ReportsStatisticsP(false);
        const QString report = frmReportForm().txtReport->toPlainText().simplified();
        const auto figure = [&report](const char* lead) {
            const QRegularExpressionMatch m =
                QRegularExpression(QRegularExpression::escape(QString::fromLatin1(lead)) + QStringLiteral("(\\d+)"))
                    .match(report);
            return m.hasMatch() ? m.captured(1) : QStringLiteral("(none)");
        };
        const QString told = QString::fromLatin1(row.told).arg(figure("Your cities are worth $"),
                                                               figure("Your current income is $"),
                                                               figure("Curnt Score: "));
        EXPECT_EQ(figure("Your cities are worth $"), QString::number(row.shownWorth));
        EXPECT_TRUE(text.contains(told)) << told.toStdString();
    }
    gbolLocalSideLost = false;
    frmReportForm().close();
}

// The purchase leaves the ICBM Subs out of the oil users that the gauge
// counts: the Buying page's example, as the gauge reads it, still buys.
TEST_F(Help, TheBuyingPageSaysWhichOilCountLeavesOutTheIcbmSubs)
{
    world.land(2, 2, 28, 28);
    const int32_t capital = world.city(Own::Green, 3, 3);
    world.city(Own::Red, 25, 25);
    for (int i = 0; i < 3; ++i)
        world.unit(Typ::Artillery, Own::Green, 4, 4);
    world.unit(Typ::IcbmSub, Own::Green, 1, 4);
    world.start();
    CosmeticAdjustOilStatusP();
    const QString reading = map->lblOil->text();
    ASSERT_EQ(reading, QStringLiteral("Oil Status = 5/5"));

    glngPlayer1BankAccount = 5000;
    selectBuyType(Typ::Artillery);
    gbytBuyCategory = Cat::Land;
    gbolBuyArmed = true;
    const int32_t piecesBefore = glngTotNumOfPieces;
    BuyUnitP(capital);
    gbolBuyArmed = false;
    EXPECT_EQ(glngTotNumOfPieces, piecesBefore + 1) << "an Artillery is bought while the gauge reads full";

    const QString text = plainText(pageText(QStringLiteral("topic17.html")));
    const QString told = QStringLiteral("At a purchase your ICBM Subs are left out of your oil users, though the Oil "
                                        "Status line under the oil gauge and the Statistics Report count them: with "
                                        "one ICBM Sub among them the gauge may read %1, and you can still buy a unit "
                                        "that uses oil.")
                             .arg(reading);
    EXPECT_TRUE(text.contains(told)) << told.toStdString();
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
