-- A few made-up accounts for trying the program and for screenshots.
INSERT INTO Vornhal (用户名, 点数, 购买时间1, 购买时间2, 购买时间3, 备注, 手机编号, 邮箱账号, 邮箱密码, 密码, 支付密码) VALUES
  ('张三', '120', '2009-03-05', '2009-04-11', '', '老客户', '13800000001', 'zhangsan@example.com', 'mail-pw-1', 'pw-1', 'pay-1'),
  ('李四', '45', '2010-01-20', '', '', '', '13800000002', 'lisi@example.com', 'mail-pw-2', 'pw-2', 'pay-2'),
  ('wang.wu', '0', '2011-07-02', '2011-08-15', '2011-12-24', 'VIP', '13800000003', 'wangwu@example.com', 'mail-pw-3', 'pw-3', 'pay-3'),
  ('赵六', '300', '', '', '', '待确认', '13800000004', 'zhaoliu@example.com', 'mail-pw-4', 'pw-4', 'pay-4');
