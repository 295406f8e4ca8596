#include "turns/frm_end_turn_prompt.h"

// Being built: the end-turn prompt window.
void showEndTurnPromptModal() {}
