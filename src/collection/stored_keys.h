#pragma once

#include "common/stored_keys.h"

// What only the collection stores.
namespace plovik::keys {

inline constexpr Stored<int> kLastPage{"ZUKAN_LAST_PAGE_NO"};
inline constexpr Stored<int> kLastSong{"ZUKAN_LAST_BGM_NO"};
inline constexpr Stored<bool> kCollectionReviewAsked{"REVIEW_ALLREADY_END_FLG", false, SetWhen::NotZero};

}  // namespace plovik::keys
