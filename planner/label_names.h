#pragma once

#include <QString>

#include "catalog/fields.h"

namespace planner {

// The name of the label that shows an attribute's caption: "Labels" for S.
QString attributeLabelName(int attribute);

// The name of the label that shows a field: "Labels3", "Labelfz", "Labelhp2".
QString fieldLabelName(catalog::Field field);

}  // namespace planner
