#pragma once
// The rules a map must pass before it is saved: both capitals, enough oil and
// water oil fields for its cities, a sea route between the capitals, the
// capitals far enough apart, land oil that each capital's land units can
// reach, and enough cities.

#include <string>

// The report of the checks: "No errors were found." or the list of the
// rules failed. passed tells which. Changes nothing in the map; the path
// tests write to the info bar.
std::string mapCheckReport(bool& passed);

// The checks; with show their report is shown in the report window, waited
// for. True when the map passes every rule.
bool MapMakerReportsCheckForErrorsF(bool show);

// Takes the checks' verdict off the info bar: it told of a map now replaced.
// Any other text there stays.
void clearMapCheckVerdict();

// Set while the checks run: the water path test lets events run, and the
// map's presses, the Tools and the File menu wait for the report so that it
// describes the map it checked.
inline bool gbolIsMapCheckBusy = false;
