/*
 * Fills the form from the row under the cursor. Fields 0 to 5 come from the row's cells and 6 to
 * 11 from the record behind it, so a row whose record cannot be read still shows its first six.
 */
#include <string>

#include "register/处理程序.h"

void 高级表格1_光标位置改变(启动窗口& w) {
    const int r = w.高级表格1.取光标行号();
    // On the header row or outside the list the form keeps what it shows.
    if (r < 1 || r >= w.高级表格1.行数()) return;
    w.记录集1.MoveTo(r - 1);

    auto field = [&w](int position) {
        std::string text;
        // Each read sets or clears the field's flag; a save skips a flagged box until it is
        // modified.
        w.未读字段[position] = !w.记录集1.ReadField(position, text);
        return text;
    };
    auto cell = [&w, r](int column) { return w.高级表格1.GetCellData(r, column, 1); };

    w.编辑框备注.setText(field(6));
    w.编辑框用户名.setText(cell(1));
    w.编辑框密码.setText(field(10));
    w.编辑框手机号.setText(field(7));
    w.编辑框支付密码.setText(field(11));
    w.编辑框点数.setText(cell(2));
    w.编辑框时间1.setText(cell(3));
    w.编辑框时间2.setText(cell(4));
    w.编辑框时间3.setText(cell(5));
    w.编辑框邮箱账号.setText(field(8));
    w.编辑框邮箱密码.setText(field(9));
    w.编辑框编号.setText(cell(0));
}
