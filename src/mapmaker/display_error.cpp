/*
 * Plays sound 5 and shows an exclamation box titled ERROR! under guardP; the two-line form joins
 * its lines with CRLF.
 */
#include "mapmaker/display_error.h"

#include "display/sounds.h"
#include "platform/guard.h"
#include "platform/prompts.h"

void MapMakerDisplayErrorP(const std::string& text)
{
    guardP("MapMakerDisplayErrorP", [&] {
        SoundPlayP(5);
        prompts().messageBox(text, Mb::OkOnly + Mb::Exclamation, "ERROR!");
    });
}

void MapMakerDisplayErrorP(const std::string& first, const std::string& second)
{
    MapMakerDisplayErrorP(first + "\r\n" + second);
}
