#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/core/edit_box.h"
#include "register/框表.h"

namespace kestrune_test {

// The form's twelve edit boxes without a display, one for each box of the box table.
class PlainForm {
public:
    // The box of that name; null when the box table has no box of that name.
    platform::PlainEditBox* find(std::string_view name);
    // The box that the box table gives field f.
    platform::PlainEditBox& ofField(int field);
    // find, as the window asks for its boxes.
    std::function<platform::EditBox*(std::string_view name)> finder();

private:
    std::array<platform::PlainEditBox, 框表.size()> boxes_;  // by field
};

}  // namespace kestrune_test
