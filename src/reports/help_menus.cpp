// The Help menu and the "?" button of the main window.

#include "display/frm_map.h"

#include "display/frm_message_state.h"
#include "display/sounds.h"
#include "platform/guard.h"
#include "reports/help.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int16_t kAboutPicture = 43;
constexpr int16_t kAcknowledgeSound = 8;

} // namespace

void FrmMap::buildHelpControls()
{
    // Both entries are appended after whatever mnuHelp already holds, Contents first.
    mnuContents = mnuHelp->addAction(QStringLiteral("Contents"));
    mnuContents->setObjectName("mnuContents");
    mnuAbout = mnuHelp->addAction(QStringLiteral("About"));
    mnuAbout->setObjectName("mnuAbout");
    connect(mnuContents, &QAction::triggered, this, [this] { mnuContents_Click(); });
    connect(mnuAbout, &QAction::triggered, this, [this] { mnuAbout_Click(); });
    connect(cmdQ1, &QPushButton::clicked, this, [this] { cmdQ1_Click(); });
}

void FrmMap::mnuContents_Click()
{
    guardP("frmMap_mnuContents_Click", [] { showHelpContents(); });
}

// The information window stays beside the map: the game goes on.
void FrmMap::mnuAbout_Click()
{
    guardP("frmMap_mnuAbout_Click", [] {
        // Every message field is set before the window is shown, since showMessageWindowModeless
        // takes no arguments and reads them from these values.
        gstrMessageText = "Torvane     Version 2.0\r\nHelp, rules and contact: see the README that came with the game.";
        gintMessagePicture = kAboutPicture;
        gbytMessageOwner = 1;
        gbytMessageFrames = 4;
        gstrMessageCaption = "About Torvane";
        showMessageWindowModeless();
    });
}

void FrmMap::cmdQ1_Click()
{
    guardP("frmMap_cmdQ1_Click", [] {
        // The sound is played first; the press that follows goes to the What's This filter instead
        // of to the control.
        SoundPlayP(kAcknowledgeSound);
        enterWhatsThisMode();
    });
}
