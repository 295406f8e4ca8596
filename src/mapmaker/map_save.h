#pragma once
// Saving the map being made: Save Map's last steps, and the save the main
// window's unload offers on leaving the map maker.

// Re-packs the map, then writes it through the save dialog. Every map is
// re-packed, finished or not, so its file is one Load Map reads back whole
// (and a game too, once both capitals are set).
void saveMapPacked();
