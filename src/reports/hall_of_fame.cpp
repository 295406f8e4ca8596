#include "reports/hall_of_fame.h"

// Filled in with the reports' hall of fame; until then no list is kept.
void HighScoreShowHighScoresP(int32_t /*score*/, const std::string& /*caption*/, const std::string& /*settingsFile*/)
{
}
