/*
 * Tests the field while it is still signed, so a negative one throws instead of becoming a huge
 * index.
 */
#include "register/字段框.h"

#include <stdexcept>

platform::EditBox& 字段框(启动窗口& w, int field) {
    if (field < 0 || field >= static_cast<int>(w.各字段框.size()))
        throw std::out_of_range("no edit box for that field");
    return *w.各字段框[static_cast<std::size_t>(field)];
}
