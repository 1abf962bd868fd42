#pragma once

#include "core/prelude.h"
#include "core/util/list_extension.h"
#include "engine/base/math.h"
#include "engine/storage/record.h"

namespace Harlune::Yumble {

struct YB_Skin {
  std::string id;  // the name of the theme that it is worn in
  std::string skinName;
  std::string mouthBone;
  Vec3 mouthOffset{0};  // world units

  RECORD_FIELDS(id, skinName, mouthBone, mouthOffset)
};

struct YB_SkinData {
  static constexpr char PATH[] = "Yumble/SkinData";

  // The first one for an unknown id.
  const YB_Skin& GetSkinByID(const std::string& id) const {
    const YB_Skin* skin = FindBy(skins, &YB_Skin::id, id);
    return skin ? *skin : skins.at(0);
  }

  std::vector<YB_Skin> skins;

  RECORD_FIELDS(skins)
};

}  // namespace Harlune::Yumble
