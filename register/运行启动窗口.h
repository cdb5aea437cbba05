#pragma once

// Loads the window, starts it and runs the message loop until the window is gone. The
// program's exit code: 0 once the window has closed, -1 when it could not be loaded.
int 运行启动窗口();
