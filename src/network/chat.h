#pragma once
// Chat and the connection test of a network game. Both share the chat box
// txtMessage under the map: the line to send, the received text once read,
// and the state of a running test.

#include <cstdint>
#include <string>

class FrmMap;

namespace datain {
class Fields;
}

// Received chat text not yet shown; each line comes after one blank.
inline std::string gstrPendingChatText;
// Seconds since the running connection test started.
inline uint8_t gbytTestSeconds = 0;

// Wires the chat box, its two buttons and the test's one-second timer
// tmrTestConnection (made here) to the handlers below.
void connectChatControls(FrmMap& f);

void frmMap_txtMessage_KeyDown(int16_t KeyCode, int16_t Shift);
void frmMap_txtMessage_Click();
void frmMap_cmdReadMessage_Click();
void frmMap_cmdTestConnection_Click();
void frmMap_tmrTestConnection_Timer();

namespace datain {
// "10": a chat line arrives; "53": a test (1) to answer or its answer (2).
void receiveChat(const Fields& f);
void receiveConnectionTest(const Fields& f);
} // namespace datain
