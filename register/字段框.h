#pragma once

#include "register/启动窗口.h"

// The edit box that the box table gives field f (0 to 11): it shows the field, and a save
// writes its text back into it.
platform::EditBox& 字段框(启动窗口& w, int field);
