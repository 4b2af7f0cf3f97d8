#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gpu/context.h"

namespace Ostrel::gpu {

// A vertex and a fragment shader in GLSL ES 3.00, given without the version and precision lines.
// Attributes carry `layout(location = N)`, N being their place in the geometry's layout.
class Program {
 public:
  Program(std::string vertexSource, std::string fragmentSource);

  // Compiles at the first call; throws std::runtime_error with the compiler's words.
  void Use();

  // Set a uniform of the program in use. One that the shaders do not read is ignored.
  void Set(std::string_view name, int value) const;
  void Set(std::string_view name, float value) const;
  void Set(std::string_view name, const Vec2& value) const;
  void Set(std::string_view name, const Vec3& value) const;
  void Set(std::string_view name, const Vec4& value) const;
  void Set(std::string_view name, const Mat3& value) const;
  void Set(std::string_view name, const Mat4& value) const;

 private:
  struct Uniform {
    std::string name;
    int location;
  };

  void Link();
  void ListUniforms();
  int Find(std::string_view name) const;

  std::string vertexSource;
  std::string fragmentSource;
  Handle handle;
  std::vector<Uniform> uniforms;
};

}  // namespace Ostrel::gpu
