/*
 * Builds a partner mask for each physics layer from one table of pairs, and hands it to the
 * physics.
 */
#include "race/layers.h"

#include "engine/physics/physics.h"

namespace Ostrel {

void SetUpRaceLayers() {
  constexpr std::pair<int, int> kMeetings[] = {
      {Layer::CarSmooth, Layer::Road},
      {Layer::CarSmooth, Layer::Wall},
      {Layer::CarCollider, Layer::CarCollider},
      {Layer::CarCollider, Layer::Zone},
      {Layer::CarTrapCollider, Layer::Trap},
      {Layer::WallSensor, Layer::OutOfRoad},
      {Layer::Trap, Layer::Road},
      {Layer::Trap, Layer::Wall},
      {Layer::Trap, Layer::Trap},
      {Layer::Debris, Layer::Road},
      {Layer::Debris, Layer::Wall},
  };
  // Each pair is listed once but entered on both sides: Zone gets CarCollider, and CarCollider
  // gets Zone beside itself. A layer in no pair, such as RunUp, gets an empty mask.
  for (int layer = 0; layer < 32; ++layer) {
    LayerMask partners = 0;
    for (const auto& [one, other] : kMeetings) {
      if (one == layer) partners |= MaskOf(other);
      if (other == layer) partners |= MaskOf(one);
    }
    Physics::SetLayerPartners(layer, partners);
  }
}

}  // namespace Ostrel
