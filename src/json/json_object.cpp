/*
 * Writes an object's members one after another, each add putting the key first and then its value
 * through the same JsonText.
 */
#include "json/json_object.h"

namespace varnok::json {

// The comma goes before every key but the first, so none trails at the end. The caller must write
// exactly one value next.
JsonText& Object::key(std::string_view name) {
    if (!first_) out_.raw(',');
    first_ = false;
    out_.string(name);
    out_.raw(':');
    return out_;
}

Object& Object::add(std::string_view name, std::string_view text) {
    key(name).string(text);
    return *this;
}

Object& Object::add(std::string_view name, double value) {
    key(name).number(value);
    return *this;
}

Object& Object::add(std::string_view name, bool value) {
    key(name).raw(value ? "true" : "false");
    return *this;
}

Object& Object::addNull(std::string_view name) {
    key(name).raw("null");
    return *this;
}

}  // namespace varnok::json
