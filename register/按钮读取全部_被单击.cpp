/*
 * Runs the same refresh that follows a save, an add or a delete.
 */
#include "register/处理程序.h"

void 按钮读取全部_被单击(启动窗口& w) { 刷新表格(w); }
