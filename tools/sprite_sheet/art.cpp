/*
 * The shared drawing helpers: three owner palettes, framed and flat shapes, lines, single pixels,
 * a position hash and star outlines. The shape and line helpers set the painter's pen, and most
 * set its brush, and leave them changed for whatever is drawn next.
 */
#include "art.h"

#include <QPolygon>

#include <cmath>

// Green is kept light: a darker green would melt into grass and forest.
Palette greenPalette() { return {QColor(105, 232, 90), QColor(22, 122, 38), QColor(205, 255, 190)}; }
Palette redPalette() { return {QColor(225, 40, 40), QColor(120, 10, 15), QColor(255, 160, 150)}; }
Palette neutralPalette() { return {QColor(235, 235, 235), QColor(150, 150, 155), QColor(255, 255, 255)}; }

void fill(QPainter& p, int x, int y, int w, int h, const QColor& c) { p.fillRect(x, y, w, h, c); }

void box(QPainter& p, int x, int y, int w, int h, const QColor& f)
{
    p.fillRect(x, y, w, h, f);
    p.setPen(ink::outline);
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen and no antialiasing, a rectangle given as w - 1 by h - 1 puts its frame
    // on the first and last rows and columns, so the frame stays inside the w x h fill.
    p.drawRect(x, y, w - 1, h - 1);
}

void poly(QPainter& p, std::initializer_list<QPoint> points, const QColor& f)
{
    polyOf(p, QPolygon(QList<QPoint>(points)), f);
}

void polyFlat(QPainter& p, std::initializer_list<QPoint> points, const QColor& f)
{
    polyOfFlat(p, QPolygon(QList<QPoint>(points)), f);
}

void oval(QPainter& p, int x, int y, int w, int h, const QColor& f)
{
    p.setPen(ink::outline);
    p.setBrush(f);
    p.drawEllipse(x, y, w - 1, h - 1);
}

void ovalFlat(QPainter& p, int x, int y, int w, int h, const QColor& c)
{
    p.setPen(c);
    p.setBrush(c);
    p.drawEllipse(x, y, w - 1, h - 1);
}

void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c)
{
    p.setPen(c);
    p.drawLine(x1, y1, x2, y2);
}

void dot(QPainter& p, int x, int y, const QColor& c) { p.fillRect(x, y, 1, 1, c); }

int noise(int a, int b, int n)
{
    // Each coordinate gets its own multiplier before the bits are mixed, so neighbouring (a, b)
    // pairs give unrelated values and the same pair always gives the same one; n must be positive.
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<unsigned>(n));
}

void polyOf(QPainter& p, const QPolygon& points, const QColor& f)
{
    p.setPen(ink::outline);
    p.setBrush(f);
    p.drawPolygon(points);
}

void polyOfFlat(QPainter& p, const QPolygon& points, const QColor& f)
{
    p.setPen(f);
    p.setBrush(f);
    p.drawPolygon(points);
}

QPolygon star(int cx, int cy, int points, double outer, double inner, double turn)
{
    QPolygon shape;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Vertices alternate between the outer and inner radius, pi / points radians apart,
        // starting on the outer radius at angle turn. With points 8 that gives 16 vertices 22.5
        // degrees apart, turning clockwise on screen because y grows downward.
        const double a = turn + i * 3.14159265358979 / points;
        shape << QPoint(cx + static_cast<int>(std::lround(r * std::cos(a))),
                        cy + static_cast<int>(std::lround(r * std::sin(a))));
    }
    return shape;
}
