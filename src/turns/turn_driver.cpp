#include "turns/turn_driver.h"

void PlayGameP()
{
    // Completed with the turns: until then a started world waits here.
}
