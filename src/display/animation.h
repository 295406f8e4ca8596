#pragma once
// The current unit's blinking and the capitals' animation on the main map.
// The timers belong to the main window; while it is closed these do
// nothing to them.

// Ends the current unit's animation: the blink timer stops, and on this
// machine's own turn the unit's image is shown or hidden as its square
// requires (hidden inside a city, a container or under another piece).
void DisableBlinkTimerP();

// tmrBlink on or off (the unit walk switches it on when it presents a unit).
void setBlinkTimerOn(bool on);
// Both capital timers on or off (the last start step of a game).
void setCapitalTimersOn(bool on);
