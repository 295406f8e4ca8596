// The 21 unit pictures. Every unit faces west (its front towards x 0). Owner
// colour covers the body and a pale rim runs round the black outline, so
// Green and Red read at a glance on grass, forest, rock and water alike.
//
// Frame 1 is the unit at rest. Frames 2 to 4 are the blink of the current
// unit: its body brightens and fades again while yellow corner marks close
// in and open out round it, and its own moving part (legs, tracks, rotor,
// propellers, wake) turns, so the unit being moved is found at a glance.

#include "art.h"

#include <QImage>

#include <array>

namespace {

// Walking legs from the hip row to the boots; the stride swings with the frame.
void legs(QPainter& p, const Palette& pal, int frame, int hipX, int hipY, int footY, int stride)
{
    const int swing[4] = {0, stride, 0, -stride};
    const int s = swing[(frame - 1) & 3];
    poly(p, {{hipX, hipY}, {hipX + 3, hipY}, {hipX + 3 - s, footY}, {hipX - s, footY}}, pal.dark);
    poly(p, {{hipX + 4, hipY}, {hipX + 7, hipY}, {hipX + 7 + s, footY}, {hipX + 4 + s, footY}}, pal.dark);
    fill(p, hipX - s - 1, footY, 5, 2, ink::outline);
    fill(p, hipX + 4 + s - 1, footY, 5, 2, ink::outline);
}

void infantry(QPainter& p, const Palette& pal, int frame)
{
    legs(p, pal, frame, 13, 20, 27, 3);
    box(p, 20, 11, 4, 8, pal.dark); // pack
    box(p, 13, 10, 8, 11, pal.main);
    fill(p, 14, 18, 6, 1, pal.dark);
    oval(p, 14, 4, 7, 7, ink::skin);
    poly(p, {{12, 7}, {13, 4}, {15, 2}, {19, 2}, {21, 4}, {22, 7}}, pal.dark); // helmet
    box(p, 2, 13, 15, 3, ink::darkSteel);                                     // rifle
    fill(p, 13, 15, 4, 2, ink::wood);
    box(p, 10, 12, 7, 4, pal.main); // arm along the rifle
    dot(p, 10, 14, ink::skin);
}

void engineer(QPainter& p, const Palette& pal, int frame)
{
    legs(p, pal, frame, 13, 20, 27, 2);
    box(p, 13, 10, 8, 11, pal.main);
    fill(p, 14, 14, 6, 2, ink::yellow); // safety stripe
    oval(p, 14, 4, 7, 7, ink::skin);
    poly(p, {{11, 7}, {13, 3}, {16, 1}, {19, 1}, {21, 3}, {23, 7}}, ink::yellow); // hard hat
    // A shovel held out front, dipping as the frames go.
    const int dip[4] = {0, 2, 4, 2};
    const int d = dip[(frame - 1) & 3];
    line(p, 19, 9, 7, 21 + d, ink::wood);
    line(p, 20, 9, 8, 21 + d, ink::wood);
    line(p, 18, 9, 6, 21 + d, ink::outline);
    poly(p, {{3, 21 + d}, {9, 20 + d}, {10, 26 + d}, {4, 27 + d}}, ink::steel);
    box(p, 10, 12, 7, 4, pal.main);
    dot(p, 11, 14, ink::skin);
}

void spy(QPainter& p, const Palette& pal, int frame)
{
    legs(p, pal, frame, 13, 23, 28, 2);
    poly(p, {{13, 10}, {21, 10}, {24, 25}, {10, 25}}, pal.main); // trench coat
    fill(p, 12, 17, 11, 1, pal.dark);
    line(p, 17, 11, 17, 24, pal.dark);
    oval(p, 14, 4, 7, 7, ink::skin);
    fill(p, 14, 6, 3, 1, ink::outline); // dark glasses
    const QColor hat(35, 35, 40);
    box(p, 10, 5, 15, 2, hat);
    box(p, 13, 0, 9, 6, hat);
    fill(p, 14, 4, 7, 1, pal.dark);
    box(p, 4, 14, 7, 3, ink::darkSteel); // pistol
    box(p, 10, 13, 6, 4, pal.main);
}

void artillery(QPainter& p, const Palette& pal, int frame)
{
    const int lift[4] = {0, -1, -2, -1};
    const int l = lift[(frame - 1) & 3];
    poly(p, {{18, 20}, {31, 26}, {31, 29}, {17, 24}}, pal.dark); // trail
    fill(p, 29, 27, 3, 3, ink::outline);
    poly(p, {{1, 8 + l}, {20, 15}, {20, 19}, {1, 12 + l}}, ink::steel); // barrel
    fill(p, 0, 8 + l, 3, 5, ink::darkSteel);
    box(p, 10, 11, 6, 11, pal.main); // shield
    box(p, 15, 14, 8, 7, pal.main);
    oval(p, 13, 18, 12, 12, ink::darkSteel); // wheel
    oval(p, 17, 22, 4, 4, ink::lightSteel);
}

// Tracks with road wheels; the links creep along with the frames.
void tracks(QPainter& p, int x, int y, int w, int h, int frame, int wheel)
{
    box(p, x, y, w, h, ink::darkSteel);
    for (int wx = x + 2; wx + wheel <= x + w - 1; wx += wheel + 1)
        oval(p, wx, y + (h - wheel) / 2, wheel, wheel, ink::steel);
    for (int lx = x + 1 + (frame - 1) % 3; lx < x + w - 1; lx += 3) {
        dot(p, lx, y + 1, ink::lightSteel);
        dot(p, lx, y + h - 2, ink::lightSteel);
    }
}

void liteTank(QPainter& p, const Palette& pal, int frame)
{
    tracks(p, 7, 21, 20, 7, frame, 4);
    poly(p, {{5, 21}, {9, 16}, {25, 16}, {29, 21}}, pal.main);
    fill(p, 10, 17, 14, 1, pal.light);
    box(p, 13, 11, 9, 6, pal.main);
    fill(p, 15, 10, 4, 1, ink::outline);
    box(p, 4, 12, 10, 2, ink::darkSteel);
}

void heavyTank(QPainter& p, const Palette& pal, int frame)
{
    tracks(p, 1, 20, 30, 9, frame, 5);
    poly(p, {{0, 20}, {4, 13}, {28, 13}, {31, 20}}, pal.main);
    box(p, 3, 17, 27, 3, pal.dark);
    poly(p, {{9, 13}, {11, 5}, {26, 5}, {28, 13}}, pal.main);
    fill(p, 12, 6, 13, 1, pal.light);
    box(p, 19, 2, 4, 3, pal.dark); // hatch
    box(p, 0, 7, 12, 3, ink::darkSteel);
    box(p, 0, 6, 3, 5, ink::darkSteel); // muzzle brake
    const int puff = (frame - 1) & 3; // exhaust
    if (puff > 0)
        fill(p, 31, 14 - puff, 1, puff, ink::smoke);
}

// Afterburner or engine flame trailing east.
void flame(QPainter& p, int x, int y, int h, int frame, int longest)
{
    const int length[4] = {longest - 1, longest, longest - 2, longest};
    const int n = length[(frame - 1) & 3];
    fill(p, x, y, n, h, ink::orange);
    fill(p, x, y + h / 2, n > 1 ? n - 1 : 1, 1, ink::yellow);
}

void fighter(QPainter& p, const Palette& pal, int frame)
{
    poly(p, {{12, 14}, {22, 3}, {26, 3}, {22, 14}}, pal.main); // swept wings
    poly(p, {{12, 18}, {22, 29}, {26, 29}, {22, 18}}, pal.main);
    poly(p, {{23, 14}, {27, 9}, {29, 9}, {28, 14}}, pal.dark); // tail planes
    poly(p, {{23, 18}, {27, 23}, {29, 23}, {28, 18}}, pal.dark);
    poly(p, {{1, 16}, {6, 13}, {28, 13}, {28, 19}, {6, 19}}, pal.main);
    fill(p, 8, 15, 10, 2, pal.light);
    box(p, 5, 14, 5, 4, ink::glass);
    flame(p, 29, 15, 3, frame, 3);
}

// A propeller seen edge-on in front of its engine: the blade turns through
// four positions, one a frame.
void propeller(QPainter& p, int x, int cy, int frame)
{
    switch ((frame - 1) & 3) {
    case 0: line(p, x, cy - 3, x, cy + 3, ink::outline); break;
    case 1: line(p, x - 1, cy - 2, x + 1, cy + 2, ink::outline); break;
    case 2: line(p, x, cy - 1, x, cy + 1, ink::outline); break;
    default: line(p, x + 1, cy - 2, x - 1, cy + 2, ink::outline); break;
    }
}

// Seen from the side like the other aircraft: a twin-engined bomber with a
// glazed nose, the wing under the fuselage, the engines slung under it with
// their propellers turning, and a tall tail fin.
void bomber(QPainter& p, const Palette& pal, int frame)
{
    poly(p, {{23, 13}, {26, 5}, {30, 5}, {30, 13}}, pal.dark); // tail fin
    fill(p, 27, 7, 2, 5, pal.light);
    poly(p, {{1, 16}, {4, 12}, {30, 12}, {31, 15}, {28, 18}, {5, 19}}, pal.main); // fuselage
    fill(p, 5, 13, 23, 1, pal.light);
    box(p, 2, 13, 4, 4, ink::glass); // glazed nose
    poly(p, {{9, 18}, {22, 18}, {20, 21}, {11, 21}}, pal.dark); // wing
    box(p, 8, 20, 6, 4, ink::darkSteel); // engines under the wing
    box(p, 16, 20, 6, 4, ink::darkSteel);
    propeller(p, 7, 22, frame);
    propeller(p, 15, 22, frame + 2);
    fill(p, 20, 14, 3, 2, pal.dark); // bomb bay door
}

void heavyBomber(QPainter& p, const Palette& pal, int frame)
{
    poly(p, {{9, 13}, {18, 13}, {21, 0}, {15, 0}}, pal.main); // wings swept a little
    poly(p, {{9, 19}, {18, 19}, {21, 31}, {15, 31}}, pal.main);
    fill(p, 15, 2, 2, 10, pal.light);
    fill(p, 15, 21, 2, 10, pal.light);
    for (int y : {3, 8, 21, 26}) {
        const int x = y < 16 ? 11 + (13 - y) / 4 : 11 + (y - 19) / 4;
        box(p, x, y, 6, 4, ink::darkSteel);
        propeller(p, x - 1, y + 1, frame);
    }
    box(p, 24, 7, 6, 18, pal.dark);
    poly(p, {{0, 16}, {4, 12}, {30, 13}, {31, 16}, {30, 19}, {4, 20}}, pal.main);
    fill(p, 5, 15, 22, 2, pal.light);
    box(p, 1, 14, 4, 5, ink::glass);
}

// A rotor seen from the side: the blades sweep through four lengths and
// sides, one a frame.
void rotor(QPainter& p, int cx, int y, int longHalf, int shortHalf, int frame)
{
    switch ((frame - 1) & 3) {
    case 0: fill(p, cx - longHalf, y, 2 * longHalf + 1, 1, ink::outline); break;
    case 1: fill(p, cx - longHalf, y, longHalf + 1, 1, ink::outline); break;
    case 2: fill(p, cx - shortHalf, y, 2 * shortHalf + 1, 1, ink::outline); break;
    default: fill(p, cx, y, longHalf + 1, 1, ink::outline); break;
    }
}

void transportChopper(QPainter& p, const Palette& pal, int frame)
{
    box(p, 6, 9, 4, 4, pal.dark);
    box(p, 23, 8, 4, 5, pal.dark);
    rotor(p, 8, 7, 7, 3, frame);
    rotor(p, 25, 6, 6, 3, frame + 2);
    poly(p, {{2, 17}, {6, 12}, {28, 12}, {31, 15}, {31, 22}, {4, 23}}, pal.main);
    fill(p, 7, 13, 20, 1, pal.light);
    for (int x = 9; x <= 24; x += 4)
        box(p, x, 15, 3, 3, ink::glass);
    box(p, 3, 14, 4, 4, ink::glass);
    fill(p, 7, 24, 2, 4, ink::outline);
    fill(p, 24, 24, 2, 4, ink::outline);
    fill(p, 5, 27, 23, 1, ink::outline);
}

void appache(QPainter& p, const Palette& pal, int frame)
{
    poly(p, {{26, 9}, {30, 9}, {31, 17}, {28, 17}}, pal.dark); // tail fin
    const int tail = (frame % 2) ? 3 : 1;
    fill(p, 29, 13 - tail, 1, 2 * tail, ink::outline);
    poly(p, {{16, 14}, {28, 14}, {28, 17}, {16, 19}}, pal.main); // tail boom
    poly(p, {{1, 18}, {5, 13}, {15, 11}, {19, 14}, {19, 21}, {5, 22}}, pal.main);
    poly(p, {{4, 15}, {7, 12}, {11, 12}, {11, 16}}, ink::glass);
    box(p, 11, 8, 4, 4, pal.dark);
    rotor(p, 12, 7, 12, 5, frame);
    box(p, 8, 19, 11, 3, ink::darkSteel); // stub wing with pods
    fill(p, 7, 20, 2, 1, ink::fire);
    fill(p, 5, 25, 15, 1, ink::outline); // skid
    fill(p, 8, 22, 1, 3, ink::outline);
    fill(p, 16, 22, 1, 3, ink::outline);
}

void tacticalMissile(QPainter& p, const Palette& pal, int frame)
{
    poly(p, {{19, 14}, {24, 8}, {27, 8}, {26, 14}}, pal.dark);
    poly(p, {{19, 18}, {24, 24}, {27, 24}, {26, 18}}, pal.dark);
    poly(p, {{11, 14}, {14, 11}, {16, 11}, {15, 14}}, ink::steel);
    poly(p, {{11, 18}, {14, 21}, {16, 21}, {15, 18}}, ink::steel);
    box(p, 6, 13, 21, 7, pal.main);
    fill(p, 7, 14, 19, 1, pal.light);
    poly(p, {{0, 16}, {6, 13}, {6, 19}}, ink::lightSteel);
    flame(p, 27, 15, 3, frame, 5);
}

void nuclearMissile(QPainter& p, const Palette& pal, int frame)
{
    poly(p, {{18, 11}, {24, 3}, {28, 3}, {27, 11}}, pal.dark);
    poly(p, {{18, 21}, {24, 29}, {28, 29}, {27, 21}}, pal.dark);
    box(p, 6, 10, 22, 12, pal.main);
    fill(p, 7, 11, 20, 1, pal.light);
    poly(p, {{0, 16}, {6, 10}, {6, 21}}, ink::yellow);
    // A radiation sign on the body.
    oval(p, 11, 11, 10, 10, ink::yellow);
    fill(p, 15, 15, 2, 2, ink::outline);
    polyFlat(p, {{15, 14}, {13, 12}, {18, 12}, {16, 14}}, ink::outline);
    polyFlat(p, {{14, 16}, {12, 18}, {14, 20}, {15, 17}}, ink::outline);
    polyFlat(p, {{17, 16}, {19, 18}, {17, 20}, {16, 17}}, ink::outline);
    flame(p, 28, 14, 4, frame, 4);
}

// Foam at a ship's bow and stern that rolls with the frames.
void wake(QPainter& p, int bowX, int sternX, int waterY, int frame)
{
    const int roll = (frame - 1) & 3;
    fill(p, bowX - 1 - (roll & 1), waterY - 1, 2 + (roll & 1), 2, ink::foam);
    for (int i = 0; i < 3; ++i) {
        const int x = sternX + 1 + i * 2 + (roll % 2);
        if (x < 32)
            fill(p, x, waterY - (i + roll) % 2, 1, 1, ink::foam);
    }
}

void hull(QPainter& p, const Palette& pal, int bow, int stern, int deckY, int keelY, int keelBow)
{
    poly(p, {{bow, deckY}, {stern, deckY}, {stern - 2, keelY}, {keelBow, keelY}}, pal.main);
    fill(p, keelBow, keelY - 1, stern - keelBow - 2, 1, pal.dark);
    fill(p, bow + 2, deckY + 1, stern - bow - 3, 1, pal.light);
}

void destroyer(QPainter& p, const Palette& pal, int frame)
{
    line(p, 17, 8, 17, 15, ink::outline); // mast
    fill(p, 15, 10, 5, 1, ink::outline);
    box(p, 19, 13, 3, 4, pal.dark); // funnel
    box(p, 13, 15, 9, 5, ink::lightSteel);
    box(p, 11, 16, 3, 4, ink::lightSteel);
    box(p, 7, 17, 3, 3, ink::darkSteel); // gun
    fill(p, 4, 17, 3, 1, ink::outline);
    hull(p, pal, 4, 27, 20, 25, 8);
    wake(p, 4, 27, 25, frame);
}

void submarine(QPainter& p, const Palette& pal, int frame)
{
    fill(p, 16, 8, 1, 6, ink::outline); // periscope
    fill(p, 14, 8, 3, 1, ink::outline);
    poly(p, {{13, 19}, {14, 13}, {20, 13}, {22, 19}}, pal.main);
    fill(p, 15, 14, 4, 1, pal.light);
    poly(p, {{27, 19}, {30, 15}, {31, 15}, {31, 22}}, pal.dark);
    poly(p, {{2, 22}, {6, 19}, {28, 19}, {31, 21}, {28, 24}, {6, 25}}, pal.main);
    fill(p, 6, 23, 22, 2, pal.dark);
    fill(p, 7, 20, 18, 1, pal.light);
    wake(p, 2, 30, 22, frame);
}

void transport(QPainter& p, const Palette& pal, int frame)
{
    box(p, 26, 6, 3, 5, pal.dark); // funnel
    box(p, 22, 10, 7, 9, ink::white);
    fill(p, 23, 12, 5, 1, ink::glass);
    box(p, 4, 14, 6, 5, pal.dark);
    box(p, 10, 14, 6, 5, ink::lightSteel);
    box(p, 16, 14, 6, 5, pal.dark);
    box(p, 7, 10, 6, 4, ink::lightSteel);
    box(p, 13, 10, 6, 4, pal.dark);
    hull(p, pal, 1, 31, 19, 26, 6);
    wake(p, 1, 30, 26, frame);
}

void invasionCraft(QPainter& p, const Palette& pal, int frame)
{
    box(p, 21, 12, 6, 7, ink::lightSteel);
    fill(p, 22, 14, 4, 1, ink::glass);
    for (int x : {9, 13, 17}) // troops in the hold
        oval(p, x, 15, 4, 4, pal.dark);
    box(p, 6, 18, 22, 7, pal.main);
    fill(p, 7, 19, 20, 1, pal.light);
    fill(p, 7, 23, 20, 1, pal.dark);
    poly(p, {{2, 14}, {7, 16}, {7, 25}, {4, 25}}, ink::darkSteel); // bow ramp
    wake(p, 3, 27, 25, frame);
}

void cruiser(QPainter& p, const Palette& pal, int frame)
{
    line(p, 16, 4, 16, 10, ink::outline);
    fill(p, 14, 6, 5, 1, ink::outline);
    box(p, 20, 11, 3, 8, pal.dark);
    box(p, 13, 9, 6, 5, ink::lightSteel);
    box(p, 11, 13, 9, 6, ink::lightSteel);
    box(p, 6, 16, 4, 3, ink::darkSteel);
    fill(p, 2, 16, 4, 1, ink::outline);
    box(p, 23, 16, 4, 3, ink::darkSteel);
    fill(p, 27, 16, 3, 1, ink::outline);
    hull(p, pal, 2, 30, 19, 25, 6);
    wake(p, 2, 29, 25, frame);
}

void carrier(QPainter& p, const Palette& pal, int frame)
{
    line(p, 23, 3, 23, 9, ink::outline);
    fill(p, 21, 5, 5, 1, ink::outline);
    box(p, 20, 9, 6, 7, ink::lightSteel);
    fill(p, 21, 11, 4, 1, ink::glass);
    hull(p, pal, 3, 30, 19, 25, 6);
    poly(p, {{0, 15}, {31, 15}, {31, 19}, {3, 19}}, ink::darkSteel); // flight deck
    for (int x = 2; x < 30; x += 5)
        fill(p, x, 17, 3, 1, ink::white);
    for (int x : {5, 12}) { // parked aircraft
        fill(p, x, 13, 5, 2, pal.light);
        fill(p, x + 2, 12, 1, 4, pal.light);
    }
    wake(p, 1, 29, 25, frame);
}

void battleship(QPainter& p, const Palette& pal, int frame)
{
    line(p, 17, 0, 17, 6, ink::outline);
    fill(p, 15, 2, 5, 1, ink::outline);
    box(p, 22, 10, 4, 9, pal.dark); // funnel
    box(p, 15, 5, 5, 5, ink::lightSteel);
    box(p, 13, 9, 9, 5, ink::lightSteel);
    box(p, 11, 13, 13, 6, ink::lightSteel);
    box(p, 7, 14, 5, 4, ink::darkSteel); // raised fore turret
    fill(p, 2, 14, 5, 1, ink::outline);
    fill(p, 2, 16, 5, 1, ink::outline);
    box(p, 3, 17, 5, 3, ink::darkSteel); // fore turret
    fill(p, 0, 17, 3, 1, ink::outline);
    box(p, 25, 16, 5, 3, ink::darkSteel); // aft turret
    fill(p, 30, 16, 2, 1, ink::outline);
    hull(p, pal, 0, 31, 19, 27, 4);
    fill(p, 5, 22, 24, 1, pal.dark);
    wake(p, 1, 29, 27, frame);
}

void icbmSub(QPainter& p, const Palette& pal, int frame)
{
    fill(p, 11, 6, 1, 6, ink::outline);
    fill(p, 9, 6, 3, 1, ink::outline);
    poly(p, {{8, 17}, {9, 11}, {14, 11}, {16, 17}}, pal.main); // sail
    box(p, 16, 13, 12, 5, pal.main);                             // missile deck
    for (int x : {17, 20, 23})
        box(p, x, 13, 3, 2, ink::yellow);
    poly(p, {{28, 17}, {30, 13}, {31, 13}, {31, 21}}, pal.dark);
    poly(p, {{0, 21}, {4, 17}, {29, 17}, {31, 20}, {28, 25}, {4, 26}}, pal.main);
    fill(p, 4, 23, 24, 2, pal.dark);
    fill(p, 5, 18, 22, 1, pal.light);
    wake(p, 1, 30, 21, frame);
}

void drawShape(QPainter& p, int type, const Palette& pal, int frame)
{
    switch (type) {
    case 1: infantry(p, pal, frame); break;
    case 2: engineer(p, pal, frame); break;
    case 3: spy(p, pal, frame); break;
    case 4: artillery(p, pal, frame); break;
    case 5: liteTank(p, pal, frame); break;
    case 6: heavyTank(p, pal, frame); break;
    case 7: fighter(p, pal, frame); break;
    case 8: bomber(p, pal, frame); break;
    case 9: heavyBomber(p, pal, frame); break;
    case 10: transportChopper(p, pal, frame); break;
    case 11: appache(p, pal, frame); break;
    case 12: tacticalMissile(p, pal, frame); break;
    case 13: nuclearMissile(p, pal, frame); break;
    case 14: destroyer(p, pal, frame); break;
    case 15: submarine(p, pal, frame); break;
    case 16: transport(p, pal, frame); break;
    case 17: invasionCraft(p, pal, frame); break;
    case 18: cruiser(p, pal, frame); break;
    case 19: carrier(p, pal, frame); break;
    case 20: battleship(p, pal, frame); break;
    case 21: icbmSub(p, pal, frame); break;
    default: break;
    }
}

QColor towardWhite(const QColor& c, int percent)
{
    const auto mix = [percent](int v) { return v + (255 - v) * percent / 100; };
    return QColor(mix(c.red()), mix(c.green()), mix(c.blue()));
}

// The blink's brightness: at rest, brighter, brightest, brighter.
Palette pulsed(const Palette& pal, int frame)
{
    const int percent[4] = {0, 35, 65, 35};
    const int n = percent[(frame - 1) & 3];
    return {towardWhite(pal.main, n), towardWhite(pal.dark, n), towardWhite(pal.light, n)};
}

// One pixel of pale owner colour round the silhouette, outside its black
// outline: the unit stands off dark ground as well as light.
void rim(QImage& art, const QColor& colour)
{
    const QImage shape = art.copy();
    const auto covered = [&shape](int x, int y) {
        return x >= 0 && y >= 0 && x < 32 && y < 32 && qAlpha(shape.pixel(x, y)) != 0;
    };
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (!covered(x, y) && (covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1)))
                art.setPixel(x, y, colour.rgb());
}

// Yellow corner marks framed in black round the whole cell, inset by the
// frame: they close in and open out as the unit blinks.
void cornerMarks(QPainter& p, int frame)
{
    const int insets[4] = {0, 3, 0, 1};
    const int i = insets[(frame - 1) & 3];
    constexpr int arm = 7;
    const int far = 31 - i;
    for (const auto& [x, y, dx, dy] : {std::array{i, i, 1, 1}, std::array{far, i, -1, 1}, std::array{i, far, 1, -1},
                                       std::array{far, far, -1, -1}}) {
        line(p, x, y, x + dx * (arm - 1), y, ink::outline);
        line(p, x, y, x, y + dy * (arm - 1), ink::outline);
        line(p, x + dx, y + dy, x + dx * (arm - 1), y + dy, ink::yellow);
        line(p, x + dx, y + dy, x + dx, y + dy * (arm - 1), ink::yellow);
    }
}

} // namespace

void drawUnit(QPainter& p, int type, const Palette& pal, int frame)
{
    QImage art(32, 32, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    {
        QPainter q(&art);
        q.setRenderHint(QPainter::Antialiasing, false);
        drawShape(q, type, pulsed(pal, frame), frame);
    }
    rim(art, towardWhite(pal.light, 50));
    if (frame > 1) {
        QPainter q(&art);
        q.setRenderHint(QPainter::Antialiasing, false);
        cornerMarks(q, frame);
    }
    p.drawImage(0, 0, art);
}
