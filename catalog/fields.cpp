/*
 * Builds the object name of the attribute panel label that shows a field, from the field's kind,
 * index and column.
 */
#include "catalog/fields.h"

#include "catalog/attributes.h"

namespace catalog {

std::string fieldName(Field field) {
    static constexpr const char* kStatNames[kStatCount] = {"fz", "hp", "ap"};
    // Columns are numbered from 1, so attributeBonus(0, Column::Day) gives "LabelS2" and
    // derivedBonus(Stat::HitPoints, Column::Grouped) gives "Labelhp4".
    const std::string column = std::to_string(static_cast<int>(field.column) + 1);
    switch (field.kind) {
    case Field::Kind::AttributeBonus:
        return std::string("Label") + kAttributes[field.index].letter + column;
    case Field::Kind::DerivedValue:
        return std::string("Label") + kStatNames[field.index];
    case Field::Kind::DerivedBonus:
        return std::string("Label") + kStatNames[field.index] + column;
    }
    return {};
}

}  // namespace catalog
