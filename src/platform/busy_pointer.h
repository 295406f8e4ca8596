#pragma once
// The busy mouse pointer shown while a long computation runs without letting
// events run (the path searches). Does nothing without an application.

void showBusyPointer();
// Back to the default pointer; does nothing when none is shown.
void showDefaultPointer();
