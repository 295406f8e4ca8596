#pragma once
// Drawing helpers shared by the sprite sheet's pictures. Everything is drawn
// without antialiasing on a transparent 32 x 32 cell: what a picture covers
// becomes its mask, so a picture and its mask can never disagree.

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QPolygon>

#include <initializer_list>

struct Palette {
    QColor main, dark, light;
};

Palette greenPalette();
Palette redPalette();
Palette neutralPalette();

namespace ink {
inline const QColor outline{0, 0, 0};
inline const QColor steel{110, 110, 118};
inline const QColor darkSteel{55, 55, 60};
inline const QColor lightSteel{175, 178, 185};
inline const QColor skin{232, 190, 150};
inline const QColor wood{130, 82, 40};
inline const QColor yellow{250, 215, 40};
inline const QColor orange{250, 140, 30};
inline const QColor fire{235, 60, 20};
inline const QColor white{250, 250, 250};
inline const QColor glass{120, 200, 240};
inline const QColor foam{230, 240, 250};
inline const QColor smoke{150, 150, 150};
inline const QColor darkSmoke{90, 90, 90};
}

// A filled rectangle of exactly w x h pixels with a black frame.
void box(QPainter& p, int x, int y, int w, int h, const QColor& fill);
// The same without the frame.
void fill(QPainter& p, int x, int y, int w, int h, const QColor& c);
// A filled polygon with a black frame.
void poly(QPainter& p, std::initializer_list<QPoint> points, const QColor& fill);
// A filled polygon without a frame.
void polyFlat(QPainter& p, std::initializer_list<QPoint> points, const QColor& fill);
// A filled ellipse within the w x h box, framed in black.
void oval(QPainter& p, int x, int y, int w, int h, const QColor& fill);
void ovalFlat(QPainter& p, int x, int y, int w, int h, const QColor& c);
// A one-pixel line.
void line(QPainter& p, int x1, int y1, int x2, int y2, const QColor& c);
void dot(QPainter& p, int x, int y, const QColor& c);
// A deterministic pseudo-random value in [0, n) for texture placement.
int noise(int a, int b, int n);

// Picture drawers: each draws one cell at (0, 0).
void drawUnit(QPainter& p, int type, const Palette& pal, int frame);
void drawCapital(QPainter& p, const Palette& pal, int frame);
void drawMine(QPainter& p, const Palette& pal);
void drawCity(QPainter& p, const Palette& pal, bool bombed);
void drawAirBase(QPainter& p, const Palette& pal);
void drawOilRig(QPainter& p, const Palette& pal);
void drawPatriot(QPainter& p, const Palette& pal, int frame);
void drawHitFlash(QPainter& p, int frame);
void drawOrders(QPainter& p, int frame);
void drawSaving(QPainter& p, int frame);
void drawBuy(QPainter& p, int frame);
void drawFirstTurn(QPainter& p, int frame);
void drawExplosion(QPainter& p, int frame);
void drawNuclearBlast(QPainter& p, int frame);
// The map maker's Delete tile: a red cross on grey, a whole opaque cell.
void drawDelete(QPainter& p);

// Terrain: whole opaque cells. coast: water on north 1, west 2, south 4, east 8.
enum class Land { Clear, Forest, Mountain };
void drawLand(QPainter& p, Land land, int coast);
void drawWasteland(QPainter& p);
void drawWater(QPainter& p);
void drawWaterOil(QPainter& p);
void drawLandOil(QPainter& p);
void drawBorder(QPainter& p);

// Framed and flat polygons from a point list built at run time.
void polyOf(QPainter& p, const QPolygon& points, const QColor& fill);
void polyOfFlat(QPainter& p, const QPolygon& points, const QColor& fill);
// An n-pointed star around (cx, cy).
QPolygon star(int cx, int cy, int points, double outer, double inner, double turn = 0);
