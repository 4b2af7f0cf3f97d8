/*
 * Compiles and links a pair of shaders when first used and sets their uniforms by name. Use links
 * again whenever the handle reads as empty, from the sources kept for that purpose, and Link then
 * rebuilds the table of uniform locations, which hold only for the program they were asked of. Set
 * looks names up in that table and writes to the program in use, so Use has to come first.
 */
#include "engine/render/gpu/program.h"

#include <array>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace Ostrel::gpu {
namespace {

// GLSL ES wants the version line before anything else, so this goes in front of each source.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const std::array<const char*, 2> texts{kPreamble, source.c_str()};
  glShaderSource(shader, texts.size(), texts.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zeroed, so it reads as an empty string if the driver writes nothing. A longer log is cut at
  // 1023 characters.
  std::array<char, 1024> log{};
  if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Only marks the shader: it lives on until it is detached or the program goes, so the throw
  // below leaves nothing behind.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("Shader does not compile: {}", log.data()));
}

// A linked program no longer needs its shaders, and while they stay attached the driver keeps what
// compiling each of them made.
void DetachShaders(GLuint program) {
  std::array<GLuint, 2> shaders{};
  GLsizei count = 0;
  glGetAttachedShaders(program, shaders.size(), &count, shaders.data());
  for (GLsizei i = 0; i < count; ++i) glDetachShader(program, shaders[static_cast<size_t>(i)]);
}

}  // namespace

Program::Program(std::string vertexSource, std::string fragmentSource)
    : vertexSource(std::move(vertexSource)), fragmentSource(std::move(fragmentSource)) {}

void Program::Use() {
  if (!handle) Link();
  glUseProgram(handle.Id());
}

// Works on a local handle and moves it into the member only after linking has succeeded. If a step
// throws, the member stays empty and the next Use tries again.
void Program::Link() {
  Handle program(Handle::Kind::Program);
  Attach(program.Id(), GL_VERTEX_SHADER, vertexSource);
  Attach(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program.Id());
  DetachShaders(program.Id());
  GLint linked = 0;
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("Shaders do not link: {}", log.data()));
  }
  handle = std::move(program);
  ListUniforms();
}

void Program::ListUniforms() {
  GLint count = 0;
  glGetProgramiv(handle.Id(), GL_ACTIVE_UNIFORMS, &count);
  uniforms.clear();
  for (GLint i = 0; i < count; ++i) {
    // Holds names of up to 63 characters. GL lists an array with "[0]" after its name, and Find
    // matches only that exact spelling.
    std::array<char, 64> name{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(handle.Id(), i, name.size(), nullptr, &size, &type, name.data());
    uniforms.push_back({name.data(), glGetUniformLocation(handle.Id(), name.data())});
  }
}

int Program::Find(std::string_view name) const {
  for (const Uniform& uniform : uniforms) {
    if (uniform.name == name) return uniform.location;
  }
  // GL silently ignores a write to location -1, which is how a uniform that the shaders do not
  // read is skipped.
  return -1;
}

// Also sets samplers, whose value is the number of the texture unit given to Bind.
void Program::Set(std::string_view name, int value) const { glUniform1i(Find(name), value); }
void Program::Set(std::string_view name, float value) const { glUniform1f(Find(name), value); }

void Program::Set(std::string_view name, const Vec2& value) const {
  glUniform2f(Find(name), value.x, value.y);
}

void Program::Set(std::string_view name, const Vec3& value) const {
  glUniform3f(Find(name), value.x, value.y, value.z);
}

void Program::Set(std::string_view name, const Vec4& value) const {
  glUniform4f(Find(name), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view name, const Mat3& value) const {
  // Nine consecutive floats, column by column as GL expects, so nothing is transposed.
  glUniformMatrix3fv(Find(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace Ostrel::gpu
