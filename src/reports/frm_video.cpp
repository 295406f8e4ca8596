#include "reports/frm_video_state.h"

// Being built: the window and its clip.
void showVideoWindowModal(const std::string&, const std::string&, uint8_t kind) { gbytVideoKind = kind; }
