/*
 * Holds one picture for each sprite image, indexed by image number. The store grows on demand when
 * a picture is set, and any read outside it returns one shared empty picture.
 */
#include "display/painters_surfaces.h"

#include "display/map_display.h"

#include <stdexcept>
#include <vector>

namespace {

std::vector<QImage> gImagePictures;

} // namespace

const QImage& imagePicture(int16_t image)
{
    static const QImage none;
    if (image < 0 || static_cast<size_t>(image) >= gImagePictures.size())
        return none;
    return gImagePictures[static_cast<size_t>(image)];
}

void setImagePicture(int16_t image, const QImage& picture)
{
    if (image < 0)
        throw std::out_of_range("image index");
    if (static_cast<size_t>(image) >= gImagePictures.size())
        gImagePictures.resize(static_cast<size_t>(image) + 1);
    // copy() detaches the stored picture from the scratch picture, so later painting into picBuy
    // leaves this image unchanged.
    gImagePictures[static_cast<size_t>(image)] = picture.copy();
    mapDisplay().imageChanged(image);
}

void clearImagePictures() { gImagePictures.clear(); }
