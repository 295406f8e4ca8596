/*
 * Turns the typed creator name into the stored one and asks for it only while none is kept. The
 * two built-in names are read from the settings file on each call, each falling back to its
 * compiled default, and compared upper-cased.
 */
#include "mapmaker/map_author.h"

#include "display/frm_message_state.h"
#include "mapmaker/typed_values.h"
#include "platform/ini_file.h"
#include "platform/prompts.h"
#include "storage/file_bytes.h"
#include "storage/file_starts.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr const char* kSection = "MapMaker";

std::string setting(const char* key, const char* byDefault)
{
    return iniRead(settingsPath(), kSection, key).value_or(byDefault);
}

std::string upper(std::string text)
{
    // The lambda takes unsigned char so that bytes above 127 are valid arguments to std::toupper.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

std::string mapAuthorFromAnswer(const std::string& answer)
{
    // The name fills the file's 15-byte field, so it is cut at whole
    // characters within 15 bytes as well as at 15 characters.
    const std::string name = typedName(answer, kFixedTextWidth, kFixedTextWidth, false);
    if (name.empty())
        return name;
    const std::string asTyped = upper(name);
    // The reserved name is checked first, so typing it gives Imposter even when the code word is
    // set to the same text.
    if (asTyped == upper(setting("ReservedName", kMapMakerName)))
        return "Imposter";
    if (asTyped == upper(setting("CodeWord", "KW~58~PZ")))
        return kMapMakerName;
    return name;
}

void askForMapAuthor()
{
    if (!gstrMapAuthor.empty())
        return;
    gstrMessageText = "Enter Your Name (15 characters max). This will store your name with this map and can never "
                      "be changed once it is entered.";
    const std::optional<std::string> answer = prompts().inputBox(gstrMessageText, "ENTER YOUR NAME", "");
    gstrMapAuthor = mapAuthorFromAnswer(answer.value_or(""));
}
