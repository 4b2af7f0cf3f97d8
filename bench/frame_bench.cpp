/*
 * Times one frame of a bare world with 2000 spinning objects and 200 endless tweens, and adds up
 * the operator new calls made inside the timed frames.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "allocation_count.h"

namespace Ostrel {
namespace {

// Moves its object and reads back where that puts it, as a drawn object would every frame.
class Spinner : public Component {
  void OnFrame() override { GetObject().Rotate(kUp, 90 * Time::Delta()); }
  void OnLateFrame() override { benchmark::DoNotOptimize(GetObject().Matrix()); }
};

void FrameOf2000ObjectsAnd200Tweens(benchmark::State& state) {
  World world;
  // Each group is a parent and nine children, so 200 * 10 = 2000 objects, and only the parents
  // carry a tween.
  for (int group = 0; group < 200; ++group) {
    Object& parent = Object::Create("Group");
    parent.Add<Spinner>();
    Tweens::MoveLocal(parent, kOne, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
    for (int i = 0; i < 9; ++i) parent.AddChild("Member").Add<Spinner>();
  }
  // Keeps the work that only a first frame does out of the time and the count.
  world.RunFrame(1.0f / 60);

  long allocations = 0;
  for (auto _ : state) {
    const long before = allocationCount;
    world.RunFrame(1.0f / 60);
    allocations += allocationCount - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOf2000ObjectsAnd200Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Ostrel
