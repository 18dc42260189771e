#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "form/form.h"

namespace varnok {

enum class SheetField { Name, Str, Hea1, Hea2, Heals, Exp, Kill, Money };

// The fields in their canonical order, which is also the order of a save slot, with
// the key each has there.
struct SheetFieldInfo {
    SheetField field;
    std::string_view key;
};
inline constexpr std::array<SheetFieldInfo, 8> kSheetFields = {{
    {SheetField::Name, "name"},
    {SheetField::Str, "str"},
    {SheetField::Hea1, "hea1"},
    {SheetField::Hea2, "hea2"},
    {SheetField::Heals, "heals"},
    {SheetField::Exp, "exp"},
    {SheetField::Kill, "kill"},
    {SheetField::Money, "money"},
}};

const SheetFieldInfo& fieldInfo(SheetField field);

// Which control of a screen shows each field; empty for a field the screen does not
// show.
struct SheetBinding {
    std::string_view name = {};
    std::string_view str = {};
    std::string_view hea1 = {};
    std::string_view hea2 = {};
    std::string_view heals = {};
    std::string_view exp = {};
    std::string_view kill = {};
    std::string_view money = {};

    std::string_view operator[](SheetField field) const;
};

// A screen that shows every field in a control named after its key, the name in the
// control given.
constexpr SheetBinding namedAfterFields(std::string_view nameControl) {
    return {.name = nameControl,
            .str = "str",
            .hea1 = "hea1",
            .hea2 = "hea2",
            .heals = "heals",
            .exp = "exp",
            .kill = "kill",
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
