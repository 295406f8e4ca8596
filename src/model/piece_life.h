#pragma once
// How pieces come to life and die. A new unit, mine or city during play is
// made in this order: IsMaxGpieceArraySizeReachedF (stop at True),
// GetNewIndexF (stop at 0), LoadPieceP, AssignPieceInfoP; a map square gets
// AssignPieceInfoP only. In a network game creation and death are mirrored
// to the other machine from inside these procedures.

#include <cstdint>

// State of the index query: 1 while waiting, else the other machine's answer
// (2 = the index holds a live piece there, 3 = free), or 0 for an answer
// refused here.
inline uint8_t gbytIndexReply = 0;

// How long IsIndexAvailableF waits for the other machine before it treats
// the index as taken (seconds of real time; tests shorten it).
inline double indexQueryTimeout = 20.0;

// Fills the record as a live piece or square; cities and mines mark their
// square and come to the front.
void AssignPieceInfoP(int32_t index, uint8_t Typ, uint8_t Cat, int32_t Loc, uint8_t Own, int16_t Str,
                      int16_t Spd, int16_t Val, uint8_t Ord, uint8_t Mis, int32_t Hnt);

// Creates the piece's sprite image at a pixel position of the map picture,
// invisible and behind the other images.
void LoadPieceP(uint8_t spriteCode, int16_t top, int16_t left, int32_t index, uint8_t owner);

// Makes the record a dead slot; Own and PathStr stay. A pick that waited for
// the piece as the current unit ends with it. The square, the image and the
// cargo are the caller's business. remote = True when replaying the other
// machine's action (nothing is sent back).
void AssignDeadValuesP(int32_t piece, bool remote = false);

// The top piece of square, gone, dies or leaves it (its record may still
// stand there: it is not counted). A unit that stays on the square, such as
// an aircraft over a ship, takes it at once, as the end-of-turn sweep would
// give it the bare square: named by nobody it would be out of every attack's
// reach, and a piece of the other side could step in beside it. The first
// such unit by index takes it; carried units stay aboard their container.
// With none the square is empty. Both machines of a network game pick the
// same unit from the same records. False, and nothing changed, when the
// square does not name gone.
bool squareLosesTopPiece(int32_t square, int32_t gone);

// The unit takes the bare square it stands on.
void takeBareSquare(int32_t unit);

// The index for a new unit: a dead slot of the unit range first, then the
// next index above the range. Reserves nothing. 0 when no index can be had
// (none below the array's bound that the other machine agrees to).
int32_t GetNewIndexF();

// Asks the other machine whether index is free there; waits with events
// running until the answer, a lost connection or the time-out (the last two,
// and an answer refused here, count as "not free").
bool IsIndexAvailableF(int32_t index);

// True when no further unit fits; with showMessage the player is told.
bool IsMaxGpieceArraySizeReachedF(bool showMessage);

// The receiver's hand-over of an index reply (message 45): taken only when it
// answers the query being waited for. Throws a PeerFault when no query is
// unanswered.
void receiveIndexReply(uint8_t answer);

// A message 45 refused here still ends the oldest unanswered query, without
// an answer: the replies come in the order the queries went out, and each
// later one would otherwise be taken for the query before its own.
void endQueryOfRefusedIndexReply();
