#pragma once
// The victory screen as the end of the game drives it: set the inputs
// (gbolLocalSideLost, gstrMessageText, gintMessagePicture 1 victory or
// 2 defeat, gstrSetupName), then show it modally.

void showVictoryScreenModal();
