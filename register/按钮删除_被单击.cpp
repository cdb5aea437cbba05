/*
 * Deletes the record behind the cursor's row and then refreshes the list.
 */
#include "register/处理程序.h"

void 按钮删除_被单击(启动窗口& w) {
    const int r = w.高级表格1.取光标行号();
    // Row 0 holds the headers, so row r stands for position r - 1: row 3 moves to 2.
    if (r < 1 || r > w.高级表格1.行数() - 1) return;
    w.记录集1.MoveTo(r - 1);
    w.记录集1.Delete(1);
    刷新表格(w);
}
