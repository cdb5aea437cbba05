#include "register/处理程序.h"

// The grid is not editable, so these never run; they write an edited cell back to the
// record that its row shows.

void 高级表格1_将被编辑(启动窗口& w) {
    w.editRow = w.高级表格1.取光标行号();
    w.editColumn = w.高级表格1.取光标列号();
    w.editCellText = w.高级表格1.GetCellData(w.editRow, w.editColumn, 1);
}

void 高级表格1_结束编辑(启动窗口& w) {
    const std::string text = w.高级表格1.GetCellData(w.editRow, w.editColumn, 1);
    if (text == w.editCellText) return;
    w.记录集1.MoveTo(w.editRow - 1);
    w.记录集1.WriteField(w.editColumn, text);
    w.记录集1.Update();
}
