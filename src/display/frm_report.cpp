#include "display/frm_report.h"

#include "display/form_widgets.h"
#include "platform/guard.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFont>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

QPointer<frmReport> gForm;

// The text box tells its window when it loses the focus. A context menu
// taking the focus for a moment is not leaving the report.
class ReportTextBox final : public QPlainTextEdit {
public:
    explicit ReportTextBox(frmReport* owner) : QPlainTextEdit(owner), owner_(owner) {}

    // Qt takes the focus from the box while the window is being destroyed;
    // from then on there is no window to tell.
    void forgetOwner() { owner_ = nullptr; }

protected:
    void focusOutEvent(QFocusEvent* e) override
    {
        QPlainTextEdit::focusOutEvent(e);
        if (owner_ && e->reason() != Qt::PopupFocusReason)
            owner_->txtReport_LostFocus();
    }

private:
    frmReport* owner_;
};

} // namespace

frmReport::frmReport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmReport"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("  Report"));
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(back);
    const QSize size(twipsToPixels(6495), twipsToPixels(3615));
    setFixedSize(size);

    txtReport = new ReportTextBox(this);
    txtReport->setObjectName(QStringLiteral("txtReport"));
    txtReport->setGeometry(0, 0, size.width(), size.height());
    txtReport->setReadOnly(true);
    txtReport->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtReport->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Fixed pitch, so the callers' space-padded columns line up.
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(9.75);
    courier.setBold(true);
    txtReport->setFont(courier);
    QPalette colours = txtReport->palette();
    colours.setColor(QPalette::Text, QColor(0, 0, 255));
    colours.setColor(QPalette::Base, QColor(255, 224, 192));
    txtReport->setPalette(colours);
    txtReport->setPlainText(QStringLiteral("Text1"));
    setFocusProxy(txtReport);

    Form_Load();
}

frmReport::~frmReport() { static_cast<ReportTextBox*>(txtReport)->forgetOwner(); }

void frmReport::Form_Load()
{
    guardP("frmReport_Form_Load", [this] {
        // Centred once per loading, not at each showing.
        centreOnScreen(*this, size());
    });
}

void frmReport::txtReport_LostFocus()
{
    guardP("frmReport_txtReport_LostFocus", [this] { close(); });
}

void frmReport::closeEvent(QCloseEvent* e)
{
    // Unloaded: the next report loads a fresh window, centred again.
    if (gForm == this)
        gForm = nullptr;
    QDialog::closeEvent(e);
}

frmReport& frmReportForm()
{
    if (!gForm)
        gForm = new frmReport;
    return *gForm;
}

bool isFrmReportLoaded() { return !gForm.isNull(); }
