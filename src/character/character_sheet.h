#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "form/form.h"

namespace varnok {

enum class SheetField { Name, Strength, Stamina, MaxHealth, Health, Experience, Kills, Money };

// The fields in their canonical order, which is also the order of a save slot, with
// the key each has there.
struct SheetFieldInfo {
    SheetField field;
    std::string_view key;
};
inline constexpr std::array<SheetFieldInfo, 8> kSheetFields = {{
    {SheetField::Name, "name"},
    {SheetField::Strength, "str"},
    {SheetField::Stamina, "hea1"},
    {SheetField::MaxHealth, "hea2"},
    {SheetField::Health, "heals"},
    {SheetField::Experience, "exp"},
    {SheetField::Kills, "kill"},
    {SheetField::Money, "money"},
}};

const SheetFieldInfo& fieldInfo(SheetField field);

// Which control of a screen shows each field; empty for a field the screen does not
// show.
struct SheetBinding {
    std::string_view name = {};
    std::string_view strength = {};
    std::string_view stamina = {};
    std::string_view maxHealth = {};
    std::string_view health = {};
    std::string_view experience = {};
    std::string_view kills = {};
    std::string_view money = {};

    std::string_view operator[](SheetField field) const;
};

// A screen that shows every field in a control named after its key, the name in the
// control given.
constexpr SheetBinding namedAfterFields(std::string_view nameControl) {
    return {.name = nameControl,
            .strength = "str",
            .stamina = "hea1",
            .maxHealth = "hea2",
            .health = "heals",
            .experience = "exp",
            .kills = "kill",
            .money = "money"};
}

// The hub's controls, named after the fields but for the name box.
inline constexpr SheetBinding kHubSheet = namedAfterFields("plname");

// The player's record as a screen shows it. It has no storage of its own: its fields
// are the texts of the screen's controls, so what the screen shows is the value itself.
class CharacterSheet {
public:
    CharacterSheet(Form& form, const SheetBinding& binding) : form_(form), binding_(binding) {}

    // Throws std::logic_error for a field the screen does not show.
    const std::string& text(SheetField field) const;
    void setText(SheetField field, std::string text);

    // A text that holds no number (only a hand-edited save can make one) reads as 0,
    // so every rule goes on without touching any other field.
    double number(SheetField field) const;
    void setNumber(SheetField field, double value);

    // The control that shows the field.
    std::string_view control(SheetField field) const;

private:
    Form& form_;
    SheetBinding binding_;
};

// Copies the texts of the fields, in the order given, verbatim.
void copyFields(const CharacterSheet& from, CharacterSheet& to, std::initializer_list<SheetField> fields);

}  // namespace varnok
