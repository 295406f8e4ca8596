/*
 * Each order key goes to the installed recorder when one is set, otherwise to GlobalMenusP, so a
 * window never knows which receives it.
 */
#include "display/order_keys.h"

#include "turns/order_dispatcher.h"

#include <utility>

namespace {
std::function<void(uint8_t, uint8_t)> gRecorder;
} // namespace

void forwardOrderKey(uint8_t KeyCode, uint8_t Shift)
{
    if (gRecorder)
        gRecorder(KeyCode, Shift);
    else
        GlobalMenusP(KeyCode, Shift);
}

void setOrderKeyRecorder(std::function<void(uint8_t, uint8_t)> recorder) { gRecorder = std::move(recorder); }
