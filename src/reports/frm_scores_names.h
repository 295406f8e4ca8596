#pragma once
// The PLAYERS column of the hall of fame. The entry box takes 15 characters,
// more than the column holds in the window's font: a name too wide for the
// column is drawn smaller, in a row as high as the other columns' rows, so
// every name shows whole.

#include <QListWidget>

class NameColumn : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    // Comes for the frame and for the inside alike; the inside can change
    // width after the names are in, when the style's frame or the scroll bar
    // arrive with the window's first layout.
    void resizeEvent(QResizeEvent* e) override;

private:
    void fit(QListWidgetItem& item);

    int fittedWidth_ = -1;
};
