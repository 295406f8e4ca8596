#pragma once
// An Artillery for the computer city nearest the front once a human piece
// comes within ten squares of its cities.

void AiBuyArtilleryForDefenseP();
