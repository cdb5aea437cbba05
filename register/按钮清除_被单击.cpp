/*
 * Cuts the list back to its header row; no record is touched.
 */
#include "register/处理程序.h"

void 按钮清除_被单击(启动窗口& w) { w.高级表格1.行数(1); }
