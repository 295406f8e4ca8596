#pragma once
// The help book's window: our HTML pages in a browser with Contents and Back,
// shown beside the game (it never holds the game up).

#include <QString>
#include <QWidget>

class QTextBrowser;
class QPushButton;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows page (a file of the help book, "contents.html") and brings the
    // window forward.
    void showPage(const QString& page);
    // The page shown, as its file name.
    QString currentPage() const;

    QTextBrowser* txtHelp = nullptr;
    QPushButton* cmdContents = nullptr;
    QPushButton* cmdBack = nullptr;
};

// The one help window, made when first asked for.
HelpViewer& helpViewer();
// True once the help window exists (tests look without making it).
bool helpViewerOpen();
