#pragma once
// The hall of fame window as the store opens it: modal, in entry mode unless
// gbolScoresDisplayOnly is set (reports/hall_of_fame_state.h).

void showScoresWindowModal();
