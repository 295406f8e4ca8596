/*
 * Maps the main window's controls to pages of the help book and runs What's This help. A control's
 * topic is found by matching the start of its object name against a table, walking up through the
 * widgets that hold it. showHelpTopic opens the topic's page from the ":/help/" resources, or the
 * contents when there is no such page. What's This mode puts one event filter on the whole
 * application: the next press on any widget opens that widget's topic, and the release that
 * follows it is swallowed. Escape leaves the mode.
 */
#include "reports/help.h"

#include "platform/help_viewer.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

#include <cstring>

namespace {

// The controls of the main window and their pages, by the control's name
// (a name that starts so: the buy pictures imgBuy1 to imgBuy3...).
const struct {
    // Matched as a prefix, and the first entry that matches wins: "imgBuy2" starts with "imgBuy"
    // and gets topic 17.
    const char* control;
    int topic;
} kControlTopics[] = {
    {"picScrollMap", 10}, {"picMap", 10},           {"vsbMap", 11},         {"hsbMap", 11},
    {"cmdQ1", 12},        {"txtInfoBar", 13},       {"txtMessage", 14},     {"cmdReadMessage", 14},
    {"cmdTestConnection", 15}, {"lblLand", 17},     {"lblAir", 17},         {"lblSea", 17},
    {"imgBuy", 17},       {"shpBuy", 17},           {"cmdBuy", 17},         {"lblBankAccount", 18},
    {"lblPlayer2Funds", 18}, {"lblDay", 19},        {"lblWhosUp", 19},      {"cmdStop", 20},
    {"lblPlayer1Income", 21}, {"pbrPlayer1", 21},   {"lblPlayer2Income", 21}, {"pbrPlayer2", 21},
    {"lblOil", 22},       {"picViewer", 23},        {"shpViewer", 23},      {"cmdRadarScreen", 24},
    {"picMapMaker", 25},  {"optColor", 25},         {"picMovie", 26},       {"freMap", 16},
};

// topicPage(17) gives "topic17.html".
QString topicPage(int context) { return QStringLiteral("topic%1.html").arg(context); }

// Catches the one press that asks for help on a control, and the release
// that goes with it.
class WhatsThis final : public QObject {
public:
    bool active = false;

    void start()
    {
        // A second call while the mode is on returns here, so only one override cursor is pushed
        // and the single restore in finish removes it.
        if (active)
            return;
        active = true;
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // This check comes before the active test because finish has already cleared active. The
        // filter stays installed until the release that belongs to the help press has been eaten.
        if (eatRelease_ && event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()) {
            eatRelease_ = false;
            qApp->removeEventFilter(this);
            return true;
        }
        // Events sent to objects that are not widgets pass through untouched.
        if (!active || !watched->isWidgetType())
            return false;
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finish();
            qApp->removeEventFilter(this);
            return true;
        }
        // Other events, such as mouse moves or keys other than Escape, still reach their widgets
        // while the mode is on.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        // The mode ends before the help viewer opens, so presses in the viewer are not taken as
        // What's This presses.
        finish();
        // The widget never saw the press, so it must not get the release either.
        eatRelease_ = true;
        showHelpTopic(helpTopicOf(static_cast<QWidget*>(watched)));
        return true;
    }

private:
    void finish()
    {
        active = false;
        QApplication::restoreOverrideCursor();
    }

    bool eatRelease_ = false;
};

WhatsThis& whatsThis()
{
    // Made once on first use and never deleted, so the filter outlives every window it watches.
    static WhatsThis* filter = new WhatsThis;
    return *filter;
}

} // namespace

void showHelpContents() { helpViewer().showPage(QStringLiteral("contents.html")); }

void showHelpTopic(int context)
{
    if (!QFile::exists(QStringLiteral(":/help/") + topicPage(context))) {
        showHelpContents();
        return;
    }
    helpViewer().showPage(topicPage(context));
}

int helpTopicOf(const QWidget* w)
{
    // Climbs from w to its top-level window; a widget with no matching name hands the search on to
    // its parent.
    for (; w; w = w->parentWidget()) {
        const QByteArray name = w->objectName().toLatin1();
        for (const auto& entry : kControlTopics)
            if (name.startsWith(entry.control))
                return entry.topic;
    }
    return 0;
}

void enterWhatsThisMode() { whatsThis().start(); }

bool isWhatsThisMode() { return whatsThis().active; }
