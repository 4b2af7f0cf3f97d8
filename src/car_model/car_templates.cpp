/*
 * Registers a template for each car in the tables and for each part number, and can have a car's
 * body built ahead of use. Car designs are loaded once and shared between the template and
 * `designs`, where BuildCarModelAhead finds them by path, so RegisterCarTemplates has to run
 * first.
 */
#include <map>

#include "engine/core/log.h"
#include "engine/os/files.h"
#include "engine/scene/templates.h"
#include "data/data_connector.h"
#include "car_model/car_player_skin_setup.h"
#include "car_model/part_catalogue.h"
#include "car_model/part_setup_data.h"

namespace Ostrel {
namespace {

// By template path, as the tables name them.
std::map<std::string, std::shared_ptr<const CarDesign>, std::less<>> designs;

template <class Part>
void RegisterParts(std::string_view kind, std::size_t count) {
  for (int id = 0; id < static_cast<int>(count); ++id) {
    Templates::Register(fmt::format("Parts/{}_{}", kind, id),
                        [id](Object& root) { root.Add<Part>(id); });
  }
}

void RegisterPaint(int id, std::vector<Material> byCar) {
  Templates::Register(
      fmt::format("Parts/paint_{}", id),
      [id, byCar = std::move(byCar)](Object& root) { root.Add<PaintSetupData>(id, byCar); });
}

}  // namespace

void RegisterCarTemplates() {
  std::vector<Material> factoryPaints;
  for (const std::string& path : Tables().DB_CarModule.lstCarPlayerRenderConfig) {
    // Only the file name of the table's path counts: one ending in `Abc` is read from `Abc.json`
    // in the cars folder.
    const Path file = AssetPath("cars") / Path(path).filename().replace_extension(".json");
    const auto design = std::make_shared<const CarDesign>(LoadCarDesign(file));
    Templates::Register(path, [design](Object& root) { BuildCarModel(root, design); });
    designs[path] = design;
    // Kept in the order of the table, which makes the place in this list the index of the car.
    factoryPaints.push_back(Material::Paint(design->paint));
  }

  // The extra one is number 0, the car's own part, which no catalogue lists. Lights have no such
  // part, so their count is used as it is.
  RegisterParts<WheelSetupData>("wheel", WheelCatalogue().size() + 1);
  RegisterParts<FrontSetupData>("front", FrontCatalogue().size() + 1);
  RegisterParts<RearSetupData>("rear", RearCatalogue().size() + 1);
  RegisterParts<LightSetupData>("light", LightCatalogue().size());
  int id = 0;
  // Paint 0 differs from car to car. Every later number repeats one paint for all cars, so a
  // lookup by car works alike for both.
  RegisterPaint(id, factoryPaints);
  for (const Material& paint : PaintCatalogue())
    RegisterPaint(++id, std::vector(factoryPaints.size(), paint));
}

void BuildCarModelAhead(int carType, Detail detail) {
  const auto design = designs.find(Tables().DB_CarModule.GetModel(static_cast<CarType>(carType)));
  // A path that was not registered is passed over without an error.
  if (design != designs.end()) BuildCarBodyAhead(design->second, detail);
}

}  // namespace Ostrel
