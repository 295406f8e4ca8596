// The master sends every city's name in one message. However the names are
// made, that message fits what the other machine's frame reader takes, and
// both machines hold the names it carries.

#include "network/frame_reader.h"
#include "network/messages_layout.h"
#include "network/new_game_messages.h"
#include "network/new_game_roads.h"
#include "setup/city_names.h"
#include "setup/game_state.h"
#include "support/world.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CityNamesMessage, EveryCityCrossesInOneMessageThatFitsAndBothMachinesHoldItsNames)
{
    const struct {
        const char* what;
        std::string name;
        std::string held;
    } rows[] = {
        {"a name as maps have them", "Saint-Jean-de-Luz", "Saint-Jean-de-Luz"},
        // The join doubles every "-": 255 of them would not fit one message.
        {"names of nothing but the separator", std::string(255, '-'), std::string(127, '-')},
        {"and of the escape", std::string(255, '\\'), std::string(127, '\\')},
    };
    const uint8_t cities = gbytTotNumOfCities;
    const uint8_t gameType = gbytGameType;
    gbytGameType = GameType::Network;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        gbytTotNumOfCities = 255;
        gstrCityNames.assign(256, row.name);
        gstrCityNames[0].clear();
        SentMessages sent;
        sendCityNamesP();
        ASSERT_EQ(sent.texts.size(), 1u);
        EXPECT_LE(sent.texts[0].size(), FrameReader::kMaxFrame);
        std::vector<std::string> names;
        ASSERT_TRUE(splitCityNames(wire::parseMessage(wire::withoutEndMark(sent.texts[0])).text, names));
        EXPECT_EQ(names, std::vector<std::string>(255, row.held)) << "what the other machine holds";
        EXPECT_EQ(std::vector<std::string>(gstrCityNames.begin() + 1, gstrCityNames.end()), names)
            << "what this machine holds";
    }
    gbytTotNumOfCities = cities;
    gbytGameType = gameType;
    gstrCityNames.clear();
}
