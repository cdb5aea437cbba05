/*
 * Looks up display-free edit boxes through the box table, whose field number is also the index
 * into the array.
 */
#include "tests/support/plain_form.h"

#include <stdexcept>

namespace kestrune_test {

platform::PlainEditBox* PlainForm::find(std::string_view name) {
    const int field = 框的字段(name);
    return field < 0 ? nullptr : &boxes_[static_cast<std::size_t>(field)];
}

platform::PlainEditBox& PlainForm::ofField(int field) {
    return boxes_.at(static_cast<std::size_t>(field));
}

std::function<platform::EditBox*(std::string_view name)> PlainForm::finder() {
    // Captures this, so the form must outlive the finder.
    return [this](std::string_view name) -> platform::EditBox* { return find(name); };
}

}  // namespace kestrune_test
