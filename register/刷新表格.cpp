#include <string>

#include "register/处理程序.h"

void 刷新表格(启动窗口& w) {
    // A run whose own open failed has no result to show, and a run nested inside its
    // error box may have filled the grid meanwhile: leave the grid as it is.
    if (!w.记录集1.Open("select * from Vornhal", 1)) return;

    const int n = w.记录集1.RecordCount();
    w.高级表格1.行数(n + 1);
    const int m = w.记录集1.RecordCount();
    std::string text;
    for (int i = 1; i <= m; ++i) {
        for (int j = 0; j <= 6; ++j) {
            w.记录集1.ReadField(j, text);
            w.高级表格1.SetCellData(i, j, 1, text);
        }
        w.记录集1.MoveNext();
    }
}
