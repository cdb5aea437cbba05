#pragma once

#include "register/启动窗口.h"

// The box table: the edit box that shows field f (0 to 11) of an account, and whose
// text a save writes back into it.
platform::EditBox& 字段框(启动窗口& w, int field);
