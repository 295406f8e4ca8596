#pragma once
// A settings file of its own for each settings test, read and written raw.

#include "support/read_back.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

class IniFileFixture : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::filesystem::path file = std::filesystem::path(dir.path().toStdString()) / "Torvane.ini";

    void writeRaw(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::string readRaw() const { return fileBytes(file); }
};
