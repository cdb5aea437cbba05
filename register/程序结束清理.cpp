#include "register/处理程序.h"

// Run once when the program ends normally.
void 程序结束清理(启动窗口& w) { w.editCellText.clear(); }
