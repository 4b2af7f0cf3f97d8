#pragma once

// One builder for each kind of trap in the catalogue.
namespace Ostrel {

class PieceSite;

// Standing on the road.
void BuildBlock(PieceSite& site);
void BuildTyres(PieceSite& site);
void BuildPillar(PieceSite& site);
void BuildSaw(PieceSite& site);
void BuildSlidingSaw(PieceSite& site);
void BuildSpinner(PieceSite& site);
void BuildMallet(PieceSite& site);
void BuildBarrier(PieceSite& site);
void BuildSlider(PieceSite& site);
void BuildSpikes(PieceSite& site);

// Hanging from a gantry.
void BuildWindmill(PieceSite& site);
void BuildHammer(PieceSite& site);
void BuildDoubleHammer(PieceSite& site);
void BuildPendulum(PieceSite& site);
void BuildContainer(PieceSite& site);
void BuildContainers(PieceSite& site);
void BuildCrates(PieceSite& site);
void BuildLaser(PieceSite& site);

// Set off by driving through them.
void BuildBombPad(PieceSite& site);
void BuildSquidPad(PieceSite& site);
void BuildWindow(PieceSite& site);

void RegisterPadTemplates();

}  // namespace Ostrel
