#pragma once

// One builder for each kind of decor in the catalogue.
namespace Ostrel {

class PieceSite;

void BuildClones(PieceSite& site);
void BuildPopUps(PieceSite& site);
void BuildFlyer(PieceSite& site);
void BuildWaver(PieceSite& site);
void BuildDolphins(PieceSite& site);

void RegisterDecorTemplates();

}  // namespace Ostrel
