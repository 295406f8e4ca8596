/*
 * Loads the sprite sheet from the program's resources into a hidden tool window and serves
 * pictures cut from it. maskedPicture combines a picture cell with a mask cell into one image with
 * transparency and keeps the result in a process-wide cache. sheetFor hands out either the
 * 32-pixel sheet or a copy scaled cell by cell for another tile size, which is made on first
 * request and kept. Form_Load fills the cache for every pair from maskedCellPairs at 32 pixels, so
 * painting those pairs at that size only looks them up. frmPicturesForm creates the one form on
 * its first call.
 */
#include "display/frm_pictures.h"

#include "display/form_widgets.h"
#include "display/sprite_sheet.h"
#include "model/error_log.h"
#include "model/pieces.h"
#include "platform/guard.h"

#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace {

const char* const kSheetResource = ":/sprites.png";
// Opaque white in ARGB. The mask test forces the alpha byte on before comparing, so a mask pixel
// counts as white whatever its alpha.
constexpr QRgb kMaskWhite = 0xffffffffu;
// The sheet is drawn for 32-pixel tiles, the size a game normally plays at.
constexpr uint8_t kSheetTile = 32;

// The masked pictures, made once per picture and mask position and tile size.
QHash<quint64, QImage>& maskedCache()
{
    static QHash<quint64, QImage> cache;
    return cache;
}

quint64 cacheKey(int16_t pictureLeft, int16_t pictureTop, int16_t maskLeft, int16_t maskTop, uint8_t tileSize)
{
    // Each coordinate goes through uint16_t first, so a negative value fills only its own 16 bits:
    // -1 becomes 0xffff rather than a sign-extended 64-bit value.
    const auto u = [](int16_t v) { return static_cast<quint64>(static_cast<uint16_t>(v)); };
    return (u(pictureLeft) << 48) ^ (u(pictureTop) << 32) ^ (u(maskLeft) << 16) ^ u(maskTop) ^
           (static_cast<quint64>(tileSize) << 56);
}

bool inside(const QImage& sheet, int left, int top, int size)
{
    return left >= 0 && top >= 0 && left + size <= sheet.width() && top + size <= sheet.height();
}

QImage makeMaskedPicture(const QImage& sheet, int pictureLeft, int pictureTop, int maskLeft, int maskTop,
                         int size)
{
    QImage picture(size, size, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    // A picture or mask square that reaches past the sheet's edge leaves the whole result clear
    // instead of reading outside the image. With a 32-pixel tile, a left of 600 on a
    // 620-pixel-wide sheet fails because 600 + 32 = 632 > 620.
    if (!inside(sheet, pictureLeft, pictureTop, size) || !inside(sheet, maskLeft, maskTop, size))
        return picture;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // White mask lets the background through; anything else is covered.
            if ((sheet.pixel(maskLeft + x, maskTop + y) | 0xff000000u) != kMaskWhite)
                picture.setPixel(x, y, sheet.pixel(pictureLeft + x, pictureTop + y) | 0xff000000u);
        }
    }
    return picture;
}

// Each cell scaled on its own, so no cell bleeds into its neighbours.
QImage scaledSheet(const QImage& sheet, int tile)
{
    // Only whole 32-pixel cells are kept. A 650-pixel-wide sheet gives 20 columns, and at tile 24
    // its scaled copy is 480 pixels wide.
    const int columns = sheet.width() / kSheetTile;
    const int rows = sheet.height() / kSheetTile;
    QImage scaled(columns * tile, rows * tile, QImage::Format_RGB32);
    scaled.fill(Qt::white);
    QPainter painter(&scaled);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            painter.drawImage(QPoint(column * tile, row * tile),
                              sheet.copy(column * kSheetTile, row * kSheetTile, kSheetTile, kSheetTile)
                                  .scaled(tile, tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return scaled;
}

} // namespace

frmPictures::frmPictures(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmPictures"));
    // Loading shows the form and hides it at once; it must never flash up.
    setAttribute(Qt::WA_DontShowOnScreen);
    picPictures = makeNamed<QLabel>(this, "picPictures");
    // Converted to RGB32 so every pixel read returns an opaque colour. A failed load leaves a null
    // image, which both sheetFor and Form_Load check for.
    sheet_ = QImage(QString::fromLatin1(kSheetResource)).convertToFormat(QImage::Format_RGB32);
    if (sheet_.isNull())
        ErrorHandlerWriteErrorP("The sprite sheet could not be read", "frmPictures_Form_Load");
    // Form_Load runs even when the sheet failed to load; every masked picture then comes out fully
    // clear, because inside() rejects any square on a zero-sized image.
    Form_Load();
}

void frmPictures::Form_Load()
{
    guardP("frmPictures_Form_Load", [this] {
        hide();
        picPictures->setGeometry(0, 0, 650, 1090);
        resize(650, 1090);
        centreOnScreen(*this, size());
        if (!sheet_.isNull())
            picPictures->setPixmap(QPixmap::fromImage(sheet_));
        // Every masked picture is made now, so painting never combines masks.
        for (const MaskedCell& c : maskedCellPairs())
            maskedPicture(static_cast<int16_t>(c.pictureColumn * kSheetTile),
                          static_cast<int16_t>(c.pictureRow * kSheetTile),
                          static_cast<int16_t>(c.maskColumn * kSheetTile),
                          static_cast<int16_t>(c.maskRow * kSheetTile), kSheetTile);
    });
}

QImage frmPictures::maskedPicture(int16_t pictureLeft, int16_t pictureTop, int16_t maskLeft, int16_t maskTop,
                                  uint8_t tileSize) const
{
    const quint64 key = cacheKey(pictureLeft, pictureTop, maskLeft, maskTop, tileSize);
    auto found = maskedCache().constFind(key);
    if (found != maskedCache().constEnd())
        return *found;
    // For tile sizes other than 32, the positions are read in the scaled sheet's pixels, so a
    // caller passes cell column times tileSize: column 3 at tile 24 is left 72.
    const QImage made = makeMaskedPicture(sheetFor(tileSize), pictureLeft, pictureTop, maskLeft, maskTop, tileSize);
    // A clear result from an out-of-range request is cached too, so asking for it again costs only
    // a lookup.
    maskedCache().insert(key, made);
    return made;
}

// gbytTileSize chooses the size, so callers get a different sheet once it changes.
const QImage& frmPictures::sheet() const { return sheetFor(gbytTileSize); }

const QImage& frmPictures::sheetFor(uint8_t tileSize) const
{
    // A tile size of 0 and a failed load both fall back to the unscaled sheet, so no zero-sized or
    // empty scaled copy is ever made.
    if (tileSize == kSheetTile || sheet_.isNull() || tileSize == 0)
        return sheet_;
    auto found = scaledSheets_.find(tileSize);
    // std::map keeps its elements in place when later ones are inserted, so a reference handed out
    // for one size stays valid after another size is added.
    if (found == scaledSheets_.end())
        found = scaledSheets_.emplace(tileSize, scaledSheet(sheet_, tileSize)).first;
    return found->second;
}

frmPictures& frmPicturesForm()
{
    // Made once and never destroyed: the sheet is read until the program ends.
    static frmPictures* form = new frmPictures;
    return *form;
}

void frmPicturesLoad()
{
    // The first call constructs the form, which reads the sheet and fills the masked cache before
    // the show below.
    frmPictures& form = frmPicturesForm();
    form.show();
    form.hide();
}
