#pragma once
// What the picture-drawing tools share: a small fixed random generator, so a
// re-run draws the same grain, sparks and rubble, and the writing of the
// finished pictures as PNG files.

#include <QDir>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstdio>

// A linear congruential generator: values in [0, 1), the same on every run.
struct Lcg {
    uint32_t state;
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 16777216.0;
    }
};

// Writes image as folder/name in PNG, saying so on stderr when it cannot.
inline bool savePng(const QImage& image, const QDir& folder, const QString& name)
{
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
