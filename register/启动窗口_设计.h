#pragma once

#include "platform/core/form_design.h"

// The design of the program's one window, 启动窗口, from which the platform builds it.
const platform::FormDesign& 启动窗口设计();
