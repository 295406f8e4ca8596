#pragma once
// The database as the main window reaches it: where it is and its password,
// built once at load, and the long-lived connection open from the window's
// load to its unload. The game register keeps a connection of its own
// (storage/game_register.h) with the same connection string.

#include "platform/database.h"

inline ConnectionString gstrConnectionString;
inline Database gobjGameConnection;
