/*
 * Turns an object's position and rotation into view and projection matrices, and converts points
 * between world and screen with them. Active cameras stand in the renderer's list, which Main and
 * IsCovered search by depth.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/renderer.h"

namespace Ostrel {

// A point is in view where -w <= x <= w, and likewise for y and z, so each plane is the w row plus
// or minus another, positive inwards.
Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    planes[axis * 2] = rows[3] + rows[axis];
    planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() / 2.0f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // Tests the corner farthest inward: for the plane x + 1 >= 0, a centre at -1.5 and a half size
    // of 1 give -0.5 + 1 = 0.5, which touches. Only the sign counts, so the planes need no unit
    // length.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : Renderer::Get().cameras) {
    // On equal depth the later one in the list wins.
    if (camera->isMain && !camera->target && (!main || camera->depth >= main->depth)) main = camera;
  }
  return main;
}

void Camera::KeepInSight(Ref<Object> target) {
  keptInSight = target;
  givenWay.clear();
}

bool Camera::IsCovered() const {
  return std::ranges::any_of(Renderer::Get().cameras, [this](const Camera* other) {
    return other->depth > depth && other->FillsScreen();
  });
}

Vec2i Camera::PixelSize() const {
  return target ? Vec2i(target->Width(), target->Height()) : World::ScreenSize();
}

Mat4 Camera::ViewMatrix() const {
  const Quat back = glm::conjugate(GetObject().Rotation());
  return Compose(back * -GetObject().Position(), back);
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 size = PixelSize();
  return glm::perspectiveLH_NO(Radians(std::clamp(fieldOfView, 1.0f, 179.0f)), size.x / size.y,
                               nearClip, farClip);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
  const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(point, 1);
  // In the camera's own plane w is 0, and the centre of the picture stands in for a division by
  // it.
  const Vec2 centered = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
  return {(centered + 1.0f) / 2.0f * Vec2(PixelSize()), clip.w};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
  const Mat4 projection = ProjectionMatrix();
  const Vec2 centered = Vec2(point) / Vec2(PixelSize()) * 2.0f - 1.0f;
  // With z at 1, point.z scales the depth along the forward axis, not the length of the ray, which
  // matches the z from WorldToScreen.
  const Vec3 direction(centered.x / projection[0][0], centered.y / projection[1][1], 1);
  return GetObject().Position() + GetObject().Rotation() * direction * point.z;
}

void Camera::OnActivated() { Renderer::Get().cameras.push_back(this); }
void Camera::OnDeactivated() { std::erase(Renderer::Get().cameras, this); }

}  // namespace Ostrel
