#pragma once
// The order in which received messages are replayed. A replay can pause
// (animations, explosions) or open a window, and events run meanwhile; a
// message that arrives then waits until the replay in progress has ended,
// so replays never interleave and the remote-action flag of one is never
// cleared by another. Chat (10), the index query and its answer (44, 45) and
// the connection test (53) change no piece and are handled at once: a
// sender waiting for its index answer is never held up by the replay that
// is waiting for it. A surrender (48) that arrives while an action is
// under way here (see isActionUnderWay) waits likewise until it has ended,
// and is then taken without any further message having to come; at this
// side's turn question it is taken at once, even inside the replay that
// opened the question.

#include <string>

// Hands one received message (without its end mark) to DataInP in turn.
void receiveMessageP(const std::string& text);

// A surrender of the other side has come in and waits for its turn.
bool otherSideSurrenderWaits();
