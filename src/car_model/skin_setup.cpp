/*
 * Dresses a car model in parts whose templates are looked up in the design tables, for the fitted
 * part or a previewed one. Setup goes through the five kinds, and SetUp sends each to its own
 * method. Four of them end in Replace, which clears the slot before it fills it, while paint
 * yields a material that the body shares with the fronts and rears. When the garage plays a
 * change, that one kind is left to the stage, which runs the swap and the completion later.
 */
#include "car_model/skin_setup.h"

#include "engine/scene/templates.h"
#include "data/data_connector.h"
#include "data/data_manager.h"
#include "car_model/car_player_render_config.h"
#include "car_model/part_setup_data.h"
#include "car_model/stage/car_ui_manager.h"

namespace Ostrel {
namespace {

using enum MaterialType;

// The template of the part to show in a slot, or null.
const std::string* FindPart(MaterialType kind, const CarPrefs& car,
                            const CarMaterialPrefs* preview) {
  const CarMaterialPrefs& fitted = car.Slot(kind);
  // A preview of another kind is ignored: with a Wheel preview, the Front slot still shows its
  // fitted part.
  const CarMaterialPrefs& source = preview && preview->materialType == kind ? *preview : fitted;
  // The car type comes from the fitted slot even for a preview, which supplies only the material
  // id.
  const PartSetup* part =
      Tables().DB_EquipmentConfig.GetCarMaterialData(kind, fitted.carType, source.material_id);
  return part ? &part->path : nullptr;
}

bool IsAnimated(const SelectCarChangeInfo& info) {
  // The stage has no change animation for paint or lights, so these are swapped at once.
  const bool isBolted = info.materialType != Paint && info.materialType != Light;
  return isBolted && !info.isSelectCar && !info.isInit && CarUIManager::Instance;
}

}  // namespace

void Discard(Object& object) {
  object.SetActive(false);
  object.Destroy();
}

void SkinSetup::Setup(int carType, SelectCarChangeInfo info, const CarMaterialPrefs* preview,
                      Action<> onComplete) {
  const CarPrefs* car = Progress().GameCarPrefs.GetCarPrefs(carType);
  const float wheelScale = Tables().DB_Car.GetModel(carType).wheel_scale;
  // Comes before the check for saved data, so a car that has none still gets its wheel size.
  for (const Ref<Object>& parent : wheelParent) parent->SetLocalScale(wheelScale);
  if (!car) return onComplete();

  const bool isAnimated = IsAnimated(info);
  if (isAnimated) {
    // Copied, because the swap can run in the middle of the animation, after this call has
    // returned and the caller's preview may be gone.
    const auto previewed = preview ? std::optional(*preview) : std::nullopt;
    const auto swapPart = [this, kind = info.materialType, car = *car, previewed] {
      SetUp(kind, car, previewed ? &*previewed : nullptr);
    };
    CarUIManager::Instance->Change(info.materialType, {*this, swapPart}, onComplete);
  }
  for (const MaterialType kind : {Paint, Wheel, Rear, Front, Light}) {
    // The animated kind is skipped here, or the new part would show before the old one has left.
    if (!isAnimated || kind != info.materialType) SetUp(kind, *car, preview);
  }
  if (!isAnimated) onComplete();
}

void SkinSetup::SetUp(MaterialType kind, const CarPrefs& car, const CarMaterialPrefs* preview) {
  // The order must match the values of MaterialType, which index it; at() throws for a value past
  // 4.
  constexpr std::array kByKind{&SkinSetup::SetUpWheel, &SkinSetup::SetUpFront,
                               &SkinSetup::SetUpRear, &SkinSetup::SetUpPaint,
                               &SkinSetup::SetUpLight};
  (this->*kByKind.at(static_cast<std::size_t>(kind)))(car, preview);
}

void SkinSetup::SetUpWheel(const CarPrefs& car, const CarMaterialPrefs* preview) {
  Replace(wheels, wheelParent, FindPart(Wheel, car, preview));
}

void SkinSetup::SetUpFront(const CarPrefs& car, const CarMaterialPrefs* preview) {
  Replace(fronts, {&frontParent, 1}, FindPart(Front, car, preview));
}

void SkinSetup::SetUpRear(const CarPrefs& car, const CarMaterialPrefs* preview) {
  Replace(rears, {&rearParent, 1}, FindPart(Rear, car, preview));
}

void SkinSetup::SetUpLight(const CarPrefs& car, const CarMaterialPrefs* preview) {
  Replace(lights, {&lightAuraParent, 1}, FindPart(Light, car, preview));
}

void SkinSetup::SetUpPaint(const CarPrefs& car, const CarMaterialPrefs* preview) {
  // Until the paint is claimed the body keeps its material, even when a paint is previewed.
  const std::string* path = car.paintInfo.Claimed() ? FindPart(Paint, car, preview) : nullptr;
  Object* paint = path ? Templates::Instantiate(*path, &GetObject()) : nullptr;
  if (!paint) return;
  body->material =
      paint->Require<PaintSetupData>().GetPaintMaterial(static_cast<int>(car.paintInfo.carType));
  Discard(*paint);
  // Some fronts and rears are partly in the body's colour.
  for (const auto* parts : {&fronts, &rears}) {
    for (const Ref<Object>& part : *parts) part->Require<MeshRenderer>().material = body->material;
  }
}

void SkinSetup::Replace(std::vector<Ref<Object>>& parts, std::span<const Ref<Object>> parents,
                        const std::string* path) {
  // The old parts go even when there is no new path, which leaves the slot empty.
  for (const Ref<Object>& part : parts) Discard(*part);
  parts.clear();
  if (!path) return;
  for (const Ref<Object>& parent : parents) {
    Object* part = Templates::Instantiate(*path, parent.Get());
    // A template that yields nothing is passed over, so `parts` can end up shorter than `parents`.
    if (!part) continue;
    part->Require<PartSetupData>().Fit(*model);
    parts.emplace_back(part);
  }
}

}  // namespace Ostrel
