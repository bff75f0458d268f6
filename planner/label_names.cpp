/*
 * Composes label object names from "Label", then a lowered attribute letter or a stat name, then a
 * one-based column number where the field has a column.
 */
#include "planner/label_names.h"

#include "catalog/attributes.h"

namespace planner {
namespace {

// Carry weight, hit points and action points, as their labels' names spell them.
constexpr const char* kStatNames[catalog::kStatCount] = {"fz", "hp", "ap"};

}  // namespace

QString attributeLabelName(int attribute) {
    return QString("Label") + QChar(catalog::kAttributes[attribute].letter).toLower();
}

QString fieldLabelName(catalog::Field field) {
    // Columns count from 0 in the catalog and from 1 in the names: column 2 gives "3".
    const QString column = QString::number(static_cast<int>(field.column) + 1);
    switch (field.kind) {
    case catalog::Field::Kind::AttributeBonus:
        return attributeLabelName(field.index) + column;
    case catalog::Field::Kind::DerivedValue:
        return QString("Label") + kStatNames[field.index];
    case catalog::Field::Kind::DerivedBonus:
        return QString("Label") + kStatNames[field.index] + column;
    }
    // Reached only for a kind outside the three cases, and gives an empty name.
    return {};
}

}  // namespace planner
