#pragma once

#include <string>
#include <vector>

#include "assets/data/db_helper.h"

namespace jade {

/// The pet tables, each row cached for the life of the process. Every lookup gives null for a missing row.
namespace PetUtils {

Ref<Row> GetPetTypeData(int64_t petTypeID);
/// Every pet type, those looked up singly before the first full read coming first.
RowList GetPetTypeDatas();
/// Whether a pet type stands in one of the two lists, and so can be had: the tables also hold pets that other
/// screens only show, such as the welfare hall's.
bool IsListed(const Ref<Row>& petType);
/// id = type × 10000 + star. A missing star is remembered, so the last star is asked for once.
Ref<Row> GetPetStarData(int64_t id);
/// id = awakening level × 100 + star.
Ref<Row> GetPetAwakenData(int64_t id);
/// The breach that leads to this awakening level.
Ref<Row> GetPetBreachData(int64_t level);
/// The model nodes of a pet type that the awake panel lights, in order.
const std::vector<std::string>* GetPetAwakenUIData(int64_t petType);
/// id = talent type × 1000 + level; null for level 0.
Ref<Row> GetPetTalentData(int64_t id);
Ref<Row> GetPetTalentPosiData(int64_t talentType);
RowList GetAllPetTalentPosDatas();
/// The talent's place in the tree, 0 without a row.
int GetPetTalentPos(int64_t talentType);
/// The pet types of a list, by rank; null for a list without pets.
const std::vector<int32_t>* GET_PET_ARRAY(int listNumber);

}  // namespace PetUtils

}  // namespace jade
