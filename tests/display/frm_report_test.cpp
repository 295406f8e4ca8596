// The report window: its look, its centring, and how it unloads itself when
// its text box loses the focus.

#include "display/frm_report.h"

#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

void loseFocus(frmReport& form, Qt::FocusReason reason = Qt::ActiveWindowFocusReason)
{
    QFocusEvent out(QEvent::FocusOut, reason);
    QCoreApplication::sendEvent(form.txtReport, &out);
}

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The events that reach the report window while its text box handles the
// loss of its focus: the filter runs the box's own handling itself, so
// whatever reaches the window meanwhile is the box calling into it.
class CallsFromTheTextBox final : public QObject {
public:
    explicit CallsFromTheTextBox(frmReport& form) : window_(&form)
    {
        form.installEventFilter(this);
        form.txtReport->installEventFilter(this);
    }

    int focusLosses = 0;
    std::vector<QEvent::Type> reached;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == window_) {
            if (inFocusOut_)
                reached.push_back(e->type());
            return false;
        }
        if (e->type() != QEvent::FocusOut || inFocusOut_)
            return false;
        ++focusLosses;
        inFocusOut_ = true;
        watched->event(e);
        inFocusOut_ = false;
        return true;
    }

private:
    // Compared, never followed: the window may be half destroyed.
    const QObject* window_;
    bool inFocusOut_ = false;
};

class FrmReport : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (isFrmReportLoaded())
            frmReportForm().close();
        flushDeletes();
    }
};

TEST_F(FrmReport, LoadsCentredWithItsDesignLook)
{
    frmReport& form = frmReportForm();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("  Report"));
    EXPECT_EQ(form.size(), QSize(433, 241)); // 6495 x 3615 twips
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "it cannot be resized";
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(form.pos(), QPoint(screen.left() + (screen.width() - 433) / 2, screen.top() + (screen.height() - 241) / 2));

    QPlainTextEdit* text = form.findChild<QPlainTextEdit*>(QStringLiteral("txtReport"));
    ASSERT_EQ(text, form.txtReport);
    EXPECT_EQ(text->geometry(), QRect(0, 0, 433, 241));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Text1"));
    EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
    EXPECT_TRUE(text->font().bold());
    EXPECT_EQ(text->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(255, 224, 192));
    EXPECT_FALSE(form.isVisible()) << "filling a report does not show it";
}

TEST_F(FrmReport, ModelessReportDisappearsWhenItsTextLosesTheFocus)
{
    frmReport& form = frmReportForm();
    form.txtReport->setPlainText(QStringLiteral("Infantry     3"));
    form.setWindowTitle(QStringLiteral("  Units Report"));
    form.show();
    QPointer<frmReport> shown(&form);

    loseFocus(form); // the player clicks the map
    EXPECT_FALSE(isFrmReportLoaded());
    flushDeletes();
    EXPECT_TRUE(shown.isNull()) << "unloaded, not only hidden";

    frmReport& next = frmReportForm();
    EXPECT_EQ(next.txtReport->toPlainText(), QStringLiteral("Text1")) << "a fresh window";
    EXPECT_EQ(next.windowTitle(), QStringLiteral("  Report"));
}

TEST_F(FrmReport, ContextMenuDoesNotCloseTheReport)
{
    frmReport& form = frmReportForm();
    form.show();
    loseFocus(form, Qt::PopupFocusReason);
    EXPECT_TRUE(isFrmReportLoaded());
    EXPECT_TRUE(form.isVisible());
}

// The game can end under a shown report (a surrender reaching the slave):
// the window is destroyed with the focus in its text, and the text box, which
// loses the focus during that destruction, must not call into the window.
TEST_F(FrmReport, DestroyedWhileItsTextHasTheFocus)
{
    frmReport& form = frmReportForm();
    form.show();
    QApplication::setActiveWindow(&form);
    form.txtReport->setFocus();
    ASSERT_TRUE(form.txtReport->hasFocus());

    CallsFromTheTextBox calls(form);
    delete &form;
    ASSERT_EQ(calls.focusLosses, 1) << "the text box loses its focus as its window goes";
    std::string events;
    for (QEvent::Type type : calls.reached)
        events += std::string(" ") + QMetaEnum::fromType<QEvent::Type>().valueToKey(type);
    EXPECT_TRUE(calls.reached.empty()) << "the text box reached its window as it was destroyed:" << events;
    EXPECT_FALSE(isFrmReportLoaded());
    flushDeletes();
    EXPECT_FALSE(isFrmReportLoaded());
}

TEST_F(FrmReport, ModalReportHoldsTheCallerUntilClosed)
{
    ScriptedPrompts script;
    bool sawText = false;
    script.expectModal("frmReport", [&](QDialog& dialog) {
        auto& form = static_cast<frmReport&>(dialog);
        sawText = form.txtReport->toPlainText() == QStringLiteral("Money stolen: 500");
        form.close(); // the close box
        return 0;
    });
    frmReport& form = frmReportForm();
    form.txtReport->setPlainText(QStringLiteral("Money stolen: 500"));
    form.setWindowTitle(QStringLiteral("  Spy Report"));
    prompts().showModal(form);
    EXPECT_TRUE(sawText);
    EXPECT_TRUE(script.allAnswered());
    EXPECT_FALSE(isFrmReportLoaded());
}

TEST_F(FrmReport, HiddenReportIsReusedWhereItWasCentred)
{
    // A statistics report filled without display stays loaded and hidden.
    frmReport& hidden = frmReportForm();
    hidden.txtReport->setPlainText(QStringLiteral("statistics"));
    const QPoint centred = hidden.pos();

    frmReport& units = frmReportForm();
    EXPECT_EQ(&units, &hidden);
    units.txtReport->setPlainText(QStringLiteral("units"));
    units.setWindowTitle(QStringLiteral("  Units Report"));
    units.show();
    EXPECT_EQ(units.pos(), centred);
    EXPECT_EQ(units.txtReport->toPlainText(), QStringLiteral("units"));
}

TEST_F(FrmReport, LongReportScrollsAndWideLinesWrap)
{
    frmReport& form = frmReportForm();
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("Line %1\r\n").arg(i);
    text += QString(200, QLatin1Char('X'));
    form.txtReport->setPlainText(text);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.txtReport->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_GT(form.txtReport->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(form.txtReport->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form.txtReport->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling";
}

} // namespace
