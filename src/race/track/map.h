#pragma once

#include <memory>
#include <vector>

#include "engine/render/atmosphere.h"
#include "engine/render/light.h"
#include "engine/spline/spline_path.h"
#include "race/car/apply_target.h"
#include "race/track/end.h"

namespace Ostrel {

// The root of a track in the scene: what a race needs to know of it, and its weather.
class Map : public Component {
 public:
  int GetPlayerRank() const { return end->GetPlayerRank(); }
  // Lights the scene as this map wants it without starting it, as a tool that shows it does.
  void Preview() const;

  void OnFirstFrame() override;

  Ref<ApplyTarget> applyTarget_Player;
  // One for each of `computerPoints`, in the same order.
  std::vector<Ref<ApplyTarget>> applyTarget_Computers;
  Ref<SplinePath> roadSpline;
  Ref<End> end;
  Ref<Object> carPoint;
  std::vector<Ref<Object>> computerPoints;

  Ref<Light> light;
  float intensity = 1;
  Color lightColor = kWhite;
  Color ambientSkyColor = kWhite;
  Color ambientEquatorColor = kWhite;
  Color ambientGroundColor = kWhite;
  std::shared_ptr<const Sky> sky;
  Fog fog;

 private:
  void ApplyLighting() const;
};

}  // namespace Ostrel
