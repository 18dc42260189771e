#pragma once

#include <array>
#include <string>
#include <string_view>

#include "form/form.h"

namespace varnok {

enum class SheetField { Name, Str, Hea1, Hea2, Heals, Exp, Kill, Money };

struct SheetFieldInfo {
    SheetField field;
    std::string_view key;      // the save slot's key
    std::string_view control;  // the hub's control that shows it
};

// The fields in their canonical order, which is also the order of a save slot.
inline constexpr std::array<SheetFieldInfo, 8> kSheetFields = {{
    {SheetField::Name, "name", "plname"},
    {SheetField::Str, "str", "str"},
    {SheetField::Hea1, "hea1", "hea1"},
    {SheetField::Hea2, "hea2", "hea2"},
    {SheetField::Heals, "heals", "heals"},
    {SheetField::Exp, "exp", "exp"},
    {SheetField::Kill, "kill", "kill"},
    {SheetField::Money, "money", "money"},
}};

const SheetFieldInfo& fieldInfo(SheetField field);

// The player's record. It has no storage of its own: its fields are the texts of the
// hub's controls, so what the hub shows is the value itself.
class CharacterSheet {
public:
    explicit CharacterSheet(Form& hub) : hub_(hub) {}

    const std::string& text(SheetField field) const;
    void setText(SheetField field, std::string text);

    // A text that holds no number (only a hand-edited save can make one) reads as 0,
    // so every rule goes on without touching any other field.
    double number(SheetField field) const;
    void setNumber(SheetField field, double value);

private:
    Form& hub_;
};

}  // namespace varnok
