#include "network/resume_roads.h"

#include "combat/attack_resolve.h"
#include "model/statistics.h"
#include "network/frm_connect.h"
#include "network/secret_code.h"
#include "platform/guard.h"
#include "platform/program_end.h"
#include "platform/prompts.h"
#include "setup/setup_outputs.h"
#include "turns/turn_state.h"

namespace {

// The codes of a map game are made at its first save: any number is taken.
bool masterSecretAccepted()
{
    if (gbolPlayMapWithHuman) {
        glngMasterSecretCode = gintMasterSecretNumber;
        return true;
    }
    return SecretLongCodeF(glngSecretCodeGameId, SecretRole::Master, gintMasterSecretNumber) == glngMasterSecretCode;
}

bool fits(int64_t value, int64_t most) { return value >= 0 && value <= most; }

// The connection, the world stream and the start of play: built with the
// resume's world transfer. Until then a master that passed its checks
// connects nowhere.
void ResumeGame2PlayerNetMasterConnectP() {}

} // namespace

std::optional<std::string> resumeFieldTooWideF()
{
    if (!fits(gintDayNumber, 999))
        return "day number";
    if (!fits(glngPlayer1HitsScored, 99'999))
        return "player 1's hits";
    if (!fits(glngPlayer2HitsScored, 99'999))
        return "player 2's hits";
    for (const auto* stats : {&gintMyUnitStats, &gintOpponentUnitStats})
        for (int type = 1; type < kStatTypes; ++type) {
            const UnitStats& s = (*stats)[size_t(type)];
            if (!fits(s.Purchased, 9'999) || !fits(s.Killed, 9'999) || !fits(s.Lost, 9'999))
                return "unit counters";
        }
    return std::nullopt;
}

void ResumeGame2PlayerNetMasterP()
{
    guardP("ResumeGame2PlayerNetMasterP", [] {
        showFrmConnect();
        if (gbolConnectCancelled) {
            endProgram();
            return;
        }
        if (!masterSecretAccepted()) {
            prompts().messageBox("The secret code you entered doesn't match\r\nthe code that is in the saved game "
                                 "file.",
                                 Mb::OkOnly + Mb::Exclamation, "INVALID SECRET CODE");
            endProgram();
            return;
        }
        if (const auto field = resumeFieldTooWideF()) {
            prompts().messageBox("The " + *field + " of this saved game is too large\r\nto be sent to the other "
                                 "player.\r\n\r\nTorvane will have to be shut down.",
                                 Mb::OkOnly + Mb::Exclamation, "GAME CANNOT BE RESUMED");
            endProgram();
            return;
        }
        ResumeGame2PlayerNetMasterConnectP();
    });
}
