/*
 * Declares small plain records, each with default values and a RECORD_FIELDS list that needs an
 * entry for a new member.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/storage/record.h"

namespace Harlune {

enum class RewardType { None, Coin, Life, Song };

struct RewardDataModel {
  RewardType Type = RewardType::None;
  // Stored independently of Type: setting one leaves the other as it was.
  std::string TypeString;
  int Value = 0;

  RECORD_FIELDS(Type, TypeString, Value)
};

// What the rate-us popup collects.
struct RateDataModel {
  int Star = 0;
  std::string ContentReview;
  std::string DateString;

  RECORD_FIELDS(Star, ContentReview, DateString)
};

struct SongAlbumModel {
  int AlbumID = 0;
  int CountAdsWatched = 0;

  RECORD_FIELDS(AlbumID, CountAdsWatched)
};

// Wraps a bare list as a record with one named field.
struct ListStringData {
  std::vector<std::string> ListString;

  RECORD_FIELDS(ListString)
};

}  // namespace Harlune
