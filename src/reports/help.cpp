#include "reports/help.h"

void showHelpTopic(int)
{
    // Completed with help.
}
