#include "register/启动窗口.h"

启动窗口::启动窗口(platform::grid::GridModel& grid, const 账户表单& boxes, platform::ErrorBox& box)
    : 高级表格1(grid),
      编辑框编号(*boxes.编辑框编号),
      编辑框用户名(*boxes.编辑框用户名),
      编辑框密码(*boxes.编辑框密码),
      编辑框支付密码(*boxes.编辑框支付密码),
      编辑框手机号(*boxes.编辑框手机号),
      编辑框点数(*boxes.编辑框点数),
      编辑框备注(*boxes.编辑框备注),
      编辑框时间1(*boxes.编辑框时间1),
      编辑框时间2(*boxes.编辑框时间2),
      编辑框时间3(*boxes.编辑框时间3),
      编辑框邮箱账号(*boxes.编辑框邮箱账号),
      编辑框邮箱密码(*boxes.编辑框邮箱密码),
      记录集1(box),
      记录集2(box) {}
