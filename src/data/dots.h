#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "data/enums.h"

namespace Ostrel {

enum class DotType { none, show, hide };

// A red dot that says something can be claimed or bought. It holds no state: it asks the records
// when it becomes active and whenever its key is raised. Put it on an object that stays active,
// such as the button, and not on the dot's own picture.
class DotBase : public Component {
 public:
  void OnActivated() override;
  void OnDeactivated() override;
  void OnShowDotNotifi(DotKeys key);
  // `none` for another dot's key.
  DotType Check(DotKeys key) const;

  std::vector<Ref<Object>> objDots;

 protected:
  explicit DotBase(DotKeys name) : name(name) {}

 private:
  virtual bool IsDue() const = 0;

  DotKeys name;
};

class DotQuest : public DotBase {
 public:
  DotQuest() : DotBase(DotKeys::Quest) {}

 private:
  bool IsDue() const override;
};

class Dot7DayMission : public DotBase {
 public:
  Dot7DayMission() : DotBase(DotKeys::Dot7DayMission) {}

 private:
  bool IsDue() const override;
};

// The shop's free coins are still to be taken.
class DotShop : public DotBase {
 public:
  DotShop() : DotBase(DotKeys::DotShop) {}

 private:
  bool IsDue() const override;
};

// The selected car has an upgrade or an evolution that the player can pay for.
class DotUpgrade : public DotBase {
 public:
  DotUpgrade() : DotBase(DotKeys::DotUpgrade) {}

 private:
  bool IsDue() const override;
};

// The same for the part of one stat.
class DotUpgradeEquipment : public DotBase {
 public:
  DotUpgradeEquipment() : DotBase(DotKeys::DotUpgradeEquipment) {}

  StatsType statsType = StatsType::Handling;

 private:
  bool IsDue() const override;
};

}  // namespace Ostrel
