#include "reports/frm_scores_names.h"

#include <QFontMetricsF>
#include <QStyle>

void NameColumn::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QListWidget::rowsInserted(parent, start, end);
    fittedWidth_ = viewport()->width();
    for (int row = start; row <= end; ++row)
        fit(*item(row));
}

void NameColumn::resizeEvent(QResizeEvent* e)
{
    QListWidget::resizeEvent(e);
    if (viewport()->width() == fittedWidth_)
        return;
    fittedWidth_ = viewport()->width();
    for (int row = 0; row < count(); ++row)
        fit(*item(row));
}

void NameColumn::fit(QListWidgetItem& item)
{
    item.setData(Qt::FontRole, {});
    item.setData(Qt::SizeHintRole, {});
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int room = viewport()->width() - 2 * margin;
    // In fractions of a pixel, as the list lays the text out to cut it: a
    // name that rounds down to the room is still too wide for it.
    const auto tooWide = [&](const QFont& font) { return QFontMetricsF(font).horizontalAdvance(item.text()) > room; };
    QFont font = this->font();
    if (!tooWide(font))
        return;
    const int rowHeight = sizeHintForRow(row(&item));
    do
        font.setPointSizeF(font.pointSizeF() - 0.25);
    while (font.pointSizeF() > 1 && tooWide(font));
    item.setFont(font);
    item.setSizeHint(QSize(room + 2 * margin, rowHeight));
}
