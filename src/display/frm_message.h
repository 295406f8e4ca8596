#pragma once
// The information window frmMessage: a message with an animated picture.
// When the picture stands for a structure or container of this machine's
// side, a click on it enlarges the window and lists the pieces on its
// square; a row's details show below, and "Activate Unit" hands the chosen
// piece back. Callers drive it through display/frm_message_state.h.

#include <QDialog>

#include <cstdint>

class PictureBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class FrmMessage : public QDialog {
    Q_OBJECT
public:
    explicit FrmMessage(QWidget* parent = nullptr);

    PictureBox* imgMessage = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* cmdMessage = nullptr;
    QListWidget* lstContents = nullptr;
    QPlainTextEdit* txtContents = nullptr;
    QPushButton* cmdActivate = nullptr;
    QTimer* tmrMessage = nullptr;

    void Form_Load();
    void Form_Unload();
    void tmrMessage_Timer();
    void imgMessage_Click();
    void imgMessage_MouseMove();
    void lstContents_MouseDown(int16_t Button);
    void lstContents_DblClick();
    void cmdActivate_Click();
    void cmdMessage_Click();
    // The window's background, the message, the buttons and the list.
    void defaultPointer_MouseMove();

    // The window's outer size in twips, as the load and the picture click set it.
    int outerWidthTwips() const { return outerWidth_; }
    int outerHeightTwips() const { return outerHeight_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setOuterSizeTwips(int width, int height);
    void applyOuterSize();
    void hideContents();
    void showPicture();
    // The window's showing is over: its animation stops, and the next
    // message loads a new window.
    void unload();

    int outerWidth_ = 6030;
    int outerHeight_ = 2500;
};
