#pragma once
// The help pages, opened at their contents or at one topic. Completed with
// help: until then nothing opens.

void showHelpTopic(int context);
