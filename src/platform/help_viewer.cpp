#include "platform/help_viewer.h"

#include "platform/window_placement.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

HelpViewer* gOpen = nullptr;

const QString kBook = QStringLiteral("qrc:/help/");

const QSize kInside(560, 520);

// Where the help window opens: at its own size, centred in the available
// area with the window manager's frame, as the main window stands.
WindowPlacement helpWindowPlacement(const QRect& available, const QMargins& frame)
{
    return framedPlacement(available, frame, kInside.grownBy(frame));
}

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName("frmHelp");
    setWindowTitle(QStringLiteral("Torvane Help"));
    // Left to the window manager, the window can open partly below a small
    // screen, its last lines and lower scroll arrow out of reach.
    placeFramedWindow(*this, helpWindowPlacement);
    auto* buttons = new QHBoxLayout;
    cmdContents = new QPushButton(QStringLiteral("&Contents"), this);
    cmdContents->setObjectName("cmdContents");
    cmdBack = new QPushButton(QStringLiteral("&Back"), this);
    cmdBack->setObjectName("cmdBack");
    buttons->addWidget(cmdContents);
    buttons->addWidget(cmdBack);
    buttons->addStretch();
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName("txtHelp");
    txtHelp->setOpenLinks(true);
    auto* column = new QVBoxLayout(this);
    column->addLayout(buttons);
    column->addWidget(txtHelp);
    connect(cmdContents, &QPushButton::clicked, this, [this] { showPage(QStringLiteral("contents.html")); });
    connect(cmdBack, &QPushButton::clicked, txtHelp, &QTextBrowser::backward);
    connect(txtHelp, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    cmdBack->setEnabled(false);
}

void HelpViewer::showPage(const QString& page)
{
    txtHelp->setSource(QUrl(kBook + page));
    show();
    raise();
    activateWindow();
}

QString HelpViewer::currentPage() const { return txtHelp->source().fileName(); }

HelpViewer& helpViewer()
{
    if (!gOpen) {
        gOpen = new HelpViewer;
        gOpen->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    return *gOpen;
}

bool helpViewerOpen() { return gOpen != nullptr; }
