#pragma once

#include <string>

#include "core/value.h"

/// The table of random names. Rows of each kind are numbered from 0; a lookup that finds none gives null.
namespace jade::CreateRoleUtils {

int familyNameCount();
int boyPersonalNameCount();
int girlPersonalNameCount();

Ref<Row> GetFamilyNameBy(int index);
Ref<Row> GetBoyPersonalNameBy(int index);
Ref<Row> GetGirlPersonalNameBy(int index);

/// A family name, and a personal name for the profession's sex. It may be taken, or even unfit.
std::string getRandomNameBy(int profession);

}  // namespace jade::CreateRoleUtils
