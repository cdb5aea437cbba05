-- The account table of qd.mdb. Column order is the record's field order.
CREATE TABLE Vornhal (
  "编号" INTEGER PRIMARY KEY AUTOINCREMENT,
  "用户名" TEXT,
  "点数" TEXT,
  "购买时间1" TEXT,
  "购买时间2" TEXT,
  "购买时间3" TEXT,
  "备注" TEXT,
  "手机编号" TEXT,
  "邮箱账号" TEXT,
  "邮箱密码" TEXT,
  "密码" TEXT,
  "支付密码" TEXT
);
