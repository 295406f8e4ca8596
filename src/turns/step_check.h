#pragma once
// The step check: may the current piece gCPI step onto a square, and is the
// step an attack? It moves nothing; it leaves its verdict in the globals of
// turns/step_state.h for the unit step to carry out.

#include <cstdint>
#include <string>

// Row and column (from 1) of the square to step on; clicked is the piece or
// square the player clicked (0 from automatic movement), which lets
// Artillery fire at a piece two squares away.
void CheckMoveP(int16_t row, int16_t column, int32_t clicked);

// Whether an aircraft entering square could still end its move on an empty
// square with the moves it will have left.
bool CheckMoveCanAirUnitMoveOverExistingUnitF(int32_t piece, int32_t square);

// A step check lists at once the unit a container lets in: marked carried
// and appended to the container's list. A check whose step is not taken
// takes that entry back, or the unit would stay listed by a container it
// never boarded. Made before the check of the mover's step onto square.
class CheckedEntry {
public:
    CheckedEntry(int32_t mover, int32_t square);
    void takeBack() const;

private:
    int32_t mover_;
    std::string moverCry_;
    int32_t top_;
    std::string topCry_;
};
