#include "network/incoming.h"

#include "network/data_in.h"

#include <deque>

namespace {

std::deque<std::string> gWaiting;
bool gReplaying = false;

bool runsAtOnce(const std::string& text)
{
    return text.starts_with("10") || text.starts_with("44") || text.starts_with("45") || text.starts_with("53");
}

} // namespace

void receiveMessageP(const std::string& text)
{
    if (runsAtOnce(text)) {
        DataInP(text);
        return;
    }
    gWaiting.push_back(text);
    if (gReplaying)
        return;
    gReplaying = true;
    while (!gWaiting.empty()) {
        const std::string next = std::move(gWaiting.front());
        gWaiting.pop_front();
        DataInP(next);
    }
    gReplaying = false;
}
