#pragma once
// Saving the map being made: Save Map's last steps, and the save the main
// window's unload offers on leaving the map maker.

// Re-packs the map, then writes it through the save dialog. Every map is
// re-packed, finished or not, so its file is one Load Map reads back whole
// (and a game too, once both capitals are set). A city with no name, as a
// map an older build saved brings back, is first named as a new city is,
// and a box says which. A re-pack that fails writes nothing: the failure
// box says the map was not saved and why, and the old file stays as it was.
void saveMapPacked();
