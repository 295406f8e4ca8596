/*
 * Hashes a player's secret number with the game id and role into a saved game's code, and warns
 * when a typed number does not match it.
 */
#include "network/secret_code.h"

#include "platform/prompts.h"

#include <QCryptographicHash>

#include <string>

int32_t SecretLongCodeF(int32_t gameId, SecretRole role, int16_t secretNumber)
{
    const std::string text = "torvane-secret~" + std::to_string(gameId) + "~" +
                             std::to_string(static_cast<int>(role)) + "~" + std::to_string(secretNumber);
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256);
    uint64_t v = 0;
    // The first eight digest bytes, taken big-endian, make one 64-bit value.
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | static_cast<uint8_t>(digest[i]);
    constexpr uint64_t kCodes = 99'999'999;
    // The remainder plus one keeps every code from 1 to 99,999,999, never 0.
    return static_cast<int32_t>(v % kCodes + 1);
}

void showInvalidSecretCodeBox()
{
    prompts().messageBox("The secret code you entered doesn't match\r\nthe code that is in the saved game file.",
                         Mb::OkOnly + Mb::Exclamation, "INVALID SECRET CODE");
}
