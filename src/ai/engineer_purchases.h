#pragma once
// The computer keeps its builders supplied: a Transport for building oil
// rigs, engineers for the land oil by its capital and for that Transport, and
// engineers to build a Patriot beside each of its cities.

void AiBuyBuildingTransportP();
void AiBuyEngineerForOilRigsP();
void AiBuyEngineerForPatriotsP();
