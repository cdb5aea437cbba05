#pragma once

#include "register/启动窗口.h"

// The window's handlers and its one list routine.
void 启动窗口_已创建(启动窗口& w);
void 刷新表格(启动窗口& w);
void 按钮读取全部_被单击(启动窗口& w);
void 按钮清除_被单击(启动窗口& w);
void 高级表格1_光标位置改变(启动窗口& w);
void 按钮保存_被单击(启动窗口& w);
void 按钮添加_被单击(启动窗口& w);
void 按钮删除_被单击(启动窗口& w);
void 高级表格1_将被编辑(启动窗口& w);
void 高级表格1_结束编辑(启动窗口& w);
void 程序结束清理(启动窗口& w);
