#pragma once
// frmVideo: the small modal window that plays a short clip beside a text
// and closes itself when the clip is over. One clip exists, the bombed
// city. Callers go through showVideoWindowModal (frm_video_state.h).

#include <QDialog>
#include <QImage>

#include <cstdint>
#include <vector>

class PictureBox;
class QLabel;
class QPushButton;

class FrmVideo : public QDialog {
    Q_OBJECT
public:
    explicit FrmVideo(QWidget* parent = nullptr);

    PictureBox* picDisplay = nullptr; // what the player sees
    PictureBox* picVideo = nullptr;   // hidden; the source of every copy
    std::vector<QImage> imlVideo;     // the clip's frames, from 1 (entry 0 empty)
    QLabel* lblVideo = nullptr;
    QPushButton* cmdVideo = nullptr;

    void Form_Load();
    // Starts the clip of gbytVideoKind; runs once per showing.
    void Form_Activate();
    void VdoBombCityP();
    void PaintVideoP(int16_t frame);
    void cmdVideo_Click();

    // The frame picDisplay shows now.
    int16_t currentFrame() const { return currentFrame_; }
    bool isUnloaded() const { return unloaded_; }

    // Closing the window in any way unloads it; a clip still running then
    // paints nothing more.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Lets events run until more than ms milliseconds (or at least ms, when
    // atLeast) have passed since mark on the game's tick count.
    void waitSince(int32_t mark, int32_t ms, bool atLeast);

    int16_t currentFrame_ = 0;
    bool unloaded_ = false;
    bool activated_ = false;
};
