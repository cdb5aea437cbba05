/*
 * Adds a record with just field 1 written, as an empty text, and then refreshes the list.
 */
#include "register/处理程序.h"

void 按钮添加_被单击(启动窗口& w) {
    w.记录集1.AddNew();
    w.记录集1.WriteField(1, "");
    w.记录集1.Update();
    刷新表格(w);
}
