#pragma once
// The hidden holder of the sprite sheet. It is loaded once at start-up and
// stays loaded, hidden, for the whole run, so every painter can read the
// sheet at any time.
//
// Pictures with a mask are not blitted as AND-mask-then-OR-picture: when the
// sheet loads, each picture cell takes its transparency from its mask cell,
// and painters draw that picture over the background.

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <map>

class QLabel;

class frmPictures : public QWidget {
    Q_OBJECT
public:
    explicit frmPictures(QWidget* parent = nullptr);

    // The picture box that keeps the whole sheet (never shown on screen).
    QLabel* picPictures = nullptr;

    // The sheet as drawn for the tile size in use: terrain cells are copied
    // straight from it, and the radar reads its colour swatches from it.
    const QImage& sheet() const;
    // The sheet drawn for tileSize: the 32-pixel sheet itself, or for another
    // size (a replay's 24) a copy with each cell scaled smoothly, made once.
    const QImage& sheetFor(uint8_t tileSize) const;

    // The tile-size square picture at (pictureLeft, pictureTop) with the
    // transparency of the mask at (maskLeft, maskTop): opaque where the mask
    // is black, clear where it is white. Positions outside the sheet give a
    // fully clear picture.
    QImage maskedPicture(int16_t pictureLeft, int16_t pictureTop, int16_t maskLeft, int16_t maskTop,
                         uint8_t tileSize) const;

    void Form_Load();

private:
    QImage sheet_;
    mutable std::map<uint8_t, QImage> scaledSheets_;
};

// The one instance; the first call loads it (from the program's resources).
frmPictures& frmPicturesForm();
// Shows the holder and hides it again at once, as the start-up window does.
void frmPicturesLoad();
