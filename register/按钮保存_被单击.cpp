#include "register/处理程序.h"
#include "register/字段框.h"

void 按钮保存_被单击(启动窗口& w) {
    // The number travels as the lookup's parameter, never as part of its text.
    if (w.记录集2.Open("select * from Vornhal where 编号 = ?", 1, {w.编辑框编号.text()})) {
        for (int field = 1; field <= 11; ++field) {
            const platform::EditBox& box = 字段框(w, field);
            if (w.未读字段[field] && !box.modified()) continue;
            w.记录集2.WriteField(field, box.text());
        }
        w.记录集2.Update();
    }
    刷新表格(w);
}
