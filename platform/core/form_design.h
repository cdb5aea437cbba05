#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class ControlKind { Grid, Button, Label, EditBox, GroupBox };

// Settings beyond the defaults of a control's kind.
enum ControlFlag : unsigned {
    NoFlags = 0,
    ReadOnly = 1u << 0,       // an edit box that refuses the user's typing
    CentredText = 1u << 1,    // an edit box whose text is centred
    ButtonFaceBase = 1u << 2  // an edit box painted on the button-face colour
};

struct ControlDesign {
    std::string name;
    ControlKind kind;
    std::string parent;            // empty: the window
    int left, top, width, height;  // relative to the parent's client area
    std::string caption;
    unsigned flags = NoFlags;
};

struct GridDesign {
    int columns, rows, rowHeight, columnWidth;
};

// The events a design can bind, by their names.
namespace event {
inline constexpr char kCreated[] = "创建";              // the window's, before it is shown
inline constexpr char kClicked[] = "被单击";            // a button's click
inline constexpr char kCursorMoved[] = "光标位置改变";  // the grid's cursor moved
inline constexpr char kWillEdit[] = "将被编辑";         // a grid cell is about to be edited
inline constexpr char kEditEnded[] = "结束编辑";        // a grid cell's edit has ended
}  // namespace event

// An event of a control bound to a handler by name. The control of "创建" is the window.
struct EventBinding {
    std::string control;
    std::string event;
    std::string handler;
};

// A window as data: what the platform builds it from.
struct FormDesign {
    std::string name;
    std::string caption;
    int outerWidth, outerHeight;
    // Every control; the platform creates each after its parent.
    std::vector<ControlDesign> controls;
    // For the window (empty name or the window's own) and for each container, its
    // children from the top of the stack down.
    std::vector<std::pair<std::string, std::vector<std::string>>> stacking;
    std::vector<std::string> tabOrder;
    GridDesign grid;
    std::vector<EventBinding> events;
};

}  // namespace platform
