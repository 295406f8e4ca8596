#pragma once
// The end-turn prompt frmEndTurn as the rules see it: shown modally, its
// answer left in gbolEndTurnChosen (turns/turn_state.h).

void showEndTurnPromptModal();
