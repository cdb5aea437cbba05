#pragma once

#include <functional>
#include <map>
#include <string>

#include "register/启动窗口.h"

// Every handler of the window by the name its design binds it under.
std::map<std::string, std::function<void()>> 处理程序表(启动窗口& w);
